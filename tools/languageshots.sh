#!/usr/bin/env bash
# Runs the finder on a virtual X display in each language of its catalogues and in the
# pseudo-locale en_XA, at Qt scale factors 1 and 2, with Exit hovered so that a hover face
# shows its caption too, then with its about card open; then vantrel-styles in German and
# Russian. The language comes from LANG, as on a user's desktop:
#
#   tools/languageshots.sh [BUILD-FOLDER] [OUTPUT-FOLDER]
#
# BUILD-FOLDER defaults to build/default, OUTPUT-FOLDER to shots/i18n/. The same by hand:
#   LANG=de_DE.UTF-8 build/default/app/vantrel
#   LANG=en_XA.UTF-8 build/default/app/vantrel     (the pseudo-locale)
# Needs xvfb, xdotool, x11-utils, imagemagick and a font with Chinese glyphs
# (fonts-wqy-microhei). Fails when a window is not 443 × 568 logical pixels.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
out=${2:-shots/i18n}
mkdir -p "$out"
scratch=$(mktemp -d)
status=0
export XDG_CONFIG_HOME="$scratch/config"
unset LANGUAGE LC_ALL LC_MESSAGES

. "$(dirname "$0")/virtualscreen.sh"
start_virtual_screen "${XVFB_DISPLAY:-93}" 1280 1280

device() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }'; }

for language in de_DE es_ES fr_FR pt_BR ru_RU zh_CN en_XA; do
  for factor in 1 2; do
    LANG=$language.UTF-8 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor open_window "$build/app/vantrel"
    sleep 1
    locate_window
    if [ "$w" != "$(device 443)" ] || [ "$h" != "$(device 568)" ]; then
      echo "$language at $factor: window ${w}x${h}, not $(device 443)x$(device 568)" >&2; status=1
    fi
    xdotool mousemove --window "$window" "$(device 384)" "$(device 395)"
    sleep 0.5
    import -window "$window" "$out/finder-$language-${factor}x.png"
    echo "saved $out/finder-$language-${factor}x.png"
    # The about card over the window, its texts in the language too.
    xdotool mousemove --window "$window" "$(device 296)" "$(device 395)" click 1
    card=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2' | head -n 1 || true)
    if [ -n "$card" ]; then
      import -window "$card" "$out/about-$language-${factor}x.png"
      echo "saved $out/about-$language-${factor}x.png"
    else
      echo "$language at $factor: the about card did not open" >&2; status=1
    fi
    kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
    app_pid=
  done
done

for language in de_DE ru_RU; do
  LANG=$language.UTF-8 QT_QPA_PLATFORM=xcb open_window "$build/app/vantrel-styles" "$build/app/themes"
  sleep 1.5
  import -window "$window" "$out/styles-$language.png"
  echo "saved $out/styles-$language.png"
  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true
  app_pid=
done
exit $status
