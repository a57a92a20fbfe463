#!/usr/bin/env bash
# The Windows packages as a Windows user meets them, under Wine on a virtual X display, in
# a fresh Wine prefix:
#   - the installer installs silently (/S /D=DIR) into a folder with a space in its name,
#     and no DLL the programs load is missing;
#   - "vantrel.exe --lookup 6230" prints what the Linux build prints, byte for byte, and the
#     three programs' --help the same;
#   - the finder opens at 443 x 568, shows the right IC picture for a model typed right
#     after start, opens and closes the about card, and ends with one quick click on Exit,
#     then, started again, on X;
#   - vantrel-styles shows the shipped themes from a folder whose path has spaces and
#     non-ASCII letters, and keeps that folder as its setting;
#   - installing the same version again (an upgrade) keeps the setting and the user's theme
#     folder, and the uninstaller removes the installation but not those.
# Screenshots of each step go into the output folder.
#
#   tools/windows/wine-trials.sh [BUILD-FOLDER] [OUTPUT-FOLDER] [DISPLAY-NUMBER]
#
# BUILD-FOLDER defaults to build/windows (packed with cpack --preset windows), the output
# folder to shots/windows. The Linux programs of build/default give the expected answers to
# --lookup and --help. Needs wine, xvfb, xdotool, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=$(realpath "${1:-build/windows}")
out=${2:-shots/windows}
linux_program=build/default/app/vantrel
screen_w=1024
screen_h=768
mkdir -p "$out"
out=$(realpath "$out")
scratch=$(mktemp -d)
status=0

installer=$(ls "$build"/packages/vantrel-*-win64.exe | head -n 1)
artwork=$build/resources/artwork
[ -x "$linux_program" ] || { echo "$linux_program is missing: build the default preset" >&2; exit 1; }

export WINEPREFIX=$build/wine-trials
export WINEDEBUG=-all
# No Mono or Gecko dialogs, and the installer's Start-menu entries stay inside the prefix
# instead of reaching the host's menus through winemenubuilder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine hands arguments and paths to Windows programs in the locale's character set.
export LC_ALL=C.UTF-8
# The installed programs must find everything they load in their own folder.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
wine=$(command -v wine || command -v wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

fail() { echo "FAILED: $*" >&2; status=1; }

. tools/virtualscreen.sh
start_virtual_screen "${3:-${XVFB_DISPLAY:-90}}" "$screen_w" "$screen_h"
trap 'end_virtual_screen; "$wineserver" -k 2>/dev/null || true' EXIT

rm -rf "$WINEPREFIX"
from=$SECONDS
"$wine" wineboot -i >/dev/null 2>&1
# Wine hands the windows it shows to the X window manager and, when one closes, waits for
# the manager to take it off the screen before going on. The virtual screen runs no
# manager, so each wait ran to Wine's timeout (2 s) with the closed window still on the
# screen, taking the clicks meant for the window under it. Wine is told that nothing
# manages its windows here, so it maps and unmaps them itself, as Windows does.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
"$wineserver" -w
echo "a fresh Wine prefix in $((SECONDS - from)) s"
drive_c=$WINEPREFIX/drive_c
install_dir='C:\Program Files\Vantrel Trial'
installed=$drive_c/Program\ Files/Vantrel\ Trial
bin='C:\Program Files\Vantrel Trial\bin'

install_silently() {
  # NSIS takes /D= unquoted and last; Wine would quote an argument with spaces, so the
  # command line goes through cmd as it is.
  "$wine" cmd /c "$("$wine" winepath -w "$installer") /S /D=$install_dir"
  # The installer returns once it has finished; wineserver ends with the last program.
  "$wineserver" -w
  [ -x "$installed/bin/vantrel.exe" ] || fail "$1: no vantrel.exe in $installed/bin"
}

install_silently "silent install"
echo "installed: $(cd "$installed" && find . -type f | sort | tr '\n' ' ')"
# The resources Windows reads without running the program: the manifest's per-monitor DPI
# awareness and the version (UTF-16 in the version resource).
exe=$installed/bin/vantrel.exe
grep -qa PerMonitorV2 "$exe" || fail "vantrel.exe declares no per-monitor DPI awareness"
version=$(strings -el -n 3 "$exe" | grep -x -m1 '[0-9][0-9.]*' || true)
echo "vantrel.exe: per-monitor DPI aware, version resource $version"
[ -n "$version" ] || fail "vantrel.exe has no version resource"
start_menu_entry() { find "$drive_c" -path '*Start Menu*' -name 'Vantrel.lnk' | head -n 1; }
entry=$(start_menu_entry)
if [ -n "$entry" ]; then echo "Start-menu entry: ${entry#"$drive_c"/}"; else fail "no Start-menu entry"; fi

# A missing DLL shows as an error of Wine's loader.
# The answers are compared as files, byte for byte, line ends and the last one included.
WINEDEBUG=err+module "$wine" "$bin\\vantrel.exe" --lookup 6230 >"$scratch/lookup.txt" 2>"$scratch/loader.txt"
if grep -q "err:module" "$scratch/loader.txt"; then
  fail "missing DLLs: $(grep err:module "$scratch/loader.txt" | head -n 3)"
fi
"$linux_program" --lookup 6230 >"$scratch/expected.txt"
if cmp -s "$scratch/lookup.txt" "$scratch/expected.txt"; then
  echo "vantrel.exe --lookup 6230 prints the $(wc -c <"$scratch/expected.txt") bytes the Linux build prints"
else
  fail "vantrel.exe --lookup 6230 printed $(od -c "$scratch/lookup.txt" | head -n 3), Linux prints $(od -c "$scratch/expected.txt" | head -n 3)"
fi

# Each program answers --help as on Linux, and the other two load their DLLs too.
for program in vantrel:app/vantrel vantrel-styles:app/vantrel-styles xbn:programs/xbn/xbn; do
  name=${program%%:*}
  WINEDEBUG=err+module "$wine" "$bin\\$name.exe" --help >"$scratch/help.txt" 2>"$scratch/loader.txt" || true
  if grep -q "err:module" "$scratch/loader.txt"; then
    fail "$name.exe misses DLLs: $(grep err:module "$scratch/loader.txt" | head -n 3)"
  fi
  if cmp -s "$scratch/help.txt" <("build/default/${program#*:}" --help); then
    echo "$name.exe --help prints what the Linux build prints"
  else
    fail "$name.exe --help differs from the Linux build's: $(diff <("build/default/${program#*:}" --help) "$scratch/help.txt" | head -n 4)"
  fi
done

# The IC picture area (16, 216 in the window, 416 x 153) against the build's own picture.
shows_picture() {
  local group=$1 shot=$2
  import -window root "$shot"
  convert "$shot" -crop "416x153+$((x + 16))+$((y + 216))" +repage "$scratch/shown.png"
  convert "$artwork/ic$group.png" -crop 416x153+0+0 +repage "$scratch/expected.png"
  [ "$(compare -metric AE "$scratch/shown.png" "$scratch/expected.png" null: 2>&1 || true)" = 0 ]
}

start_finder() {
  "$wine" "$bin\\vantrel.exe" &
  app_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantrel$' | head -n 1)
  [ -n "$window" ] || { fail "the finder's window did not appear"; return 1; }
  locate_window
}

# Waits up to 5 s for the group's picture; WHAT names the input that should show it.
expect_picture() {
  local what=$1 group=$2 shot=$3 _
  for _ in $(seq 50); do
    if shows_picture "$group" "$shot"; then echo "$what shows the group $group picture"; return; fi
    sleep 0.1
  done
  fail "$what does not show the group $group picture"
}

# Types the model at once and expects the group's picture.
type_and_expect() {
  xdotool windowfocus --sync "$window"
  xdotool type "$1"
  expect_picture "typing $1" "$2" "$3"
}

card_shown() { xdotool search --onlyvisible --name '^Form2' >/dev/null; }

# One quick click (press and release with no pause); the program must end within 5 s.
click_ends() {
  local name=$1 _
  xdotool mousemove --window "$window" "$2" "$3" click 1
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then
    fail "one click on $name did not end the finder"
    kill "$app_pid"
  else
    wait "$app_pid" || fail "the finder ended with status $? after a click on $name"
    echo "one click on $name ends the finder"
  fi
  app_pid=
}

if start_finder; then
  echo "finder window ${w}x${h} at ${x},${y}"
  [ "$w" = 443 ] && [ "$h" = 568 ] || fail "the window is ${w}x${h}, not 443x568"
  type_and_expect 6230i 4 "$out/1-typed-6230i.png"
  xdotool key --window "$window" BackSpace
  expect_picture "a backspace to 6230" 1 "$out/2-6230.png"

  xdotool mousemove --window "$window" 296 395 click 1
  card=$(timeout 10 xdotool search --sync --onlyvisible --name '^Form2' | head -n 1 || true)
  sleep 0.5
  import -window root "$out/3-about.png"
  if [ -n "$card" ]; then
    echo "the about card opens"
    xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
    for _ in $(seq 50); do card_shown || break; sleep 0.1; done
    import -window root "$out/4-about-closed.png"
    if card_shown; then
      fail "a click on the about card does not close it"
    else
      echo "a click on the about card closes it"
    fi
  else
    fail "the about card did not open"
  fi
  click_ends Exit 384 395
fi

if start_finder; then
  type_and_expect 6220c 2 "$out/5-typed-6220c.png"
  click_ends X 420 16
fi

# The theme picker on a folder of the user's with spaces and non-ASCII letters.
themes_dir=$drive_c/users/Jörg\ Müller/Documents/Themes
mkdir -p "$themes_dir"
cp "$installed"/bin/themes/*.xbn "$themes_dir/"
"$wine" "$bin\\vantrel-styles.exe" 'C:\users\Jörg Müller\Documents\Themes' &
app_pid=$!
styles=$(timeout 60 xdotool search --sync --onlyvisible --class 'vantrel-styles' | head -n 1 || true)
sleep 2
import -window root "$out/6-styles.png"
if [ -n "$styles" ]; then echo "vantrel-styles shows its window"; else fail "vantrel-styles showed no window"; fi
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=
"$wineserver" -w

# Where Windows programs keep a user's settings: the registry.
settings_key='HKCU\Software\Vantrel\Plexora\Button Themes'
theme_setting() { "$wine" reg query "$settings_key" /v Path 2>/dev/null | tr -d '\r' | grep -a Path || true; }
kept=$(theme_setting)
# reg prints the value in the console's code page, so only its ASCII tail is compared.
if grep -qa 'Documents\\Themes' <<<"$kept"; then
  echo "the picker keeps the folder in $settings_key: $kept"
else
  fail "the picker kept no theme folder in $settings_key ($kept)"
fi

# The same installer again, as an upgrade: the older installation goes first, silently.
install_silently "upgrade"
[ -f "$themes_dir/Classic.xbn" ] || fail "the upgrade removed the user's theme folder"
[ "$(theme_setting)" = "$kept" ] || fail "the upgrade lost the theme folder setting"
echo "the upgrade keeps the user's theme folder and settings"

"$wine" "$installed/Uninstall.exe" /S
"$wineserver" -w
for _ in $(seq 100); do [ -e "$installed/bin/vantrel.exe" ] || break; sleep 0.1; done
if [ -e "$installed/bin/vantrel.exe" ]; then
  fail "the uninstaller left $(cd "$installed" && find . -type f | head -n 5 | tr '\n' ' ')"
else
  echo "the uninstaller removes the installation"
fi
[ -z "$(start_menu_entry)" ] || fail "the uninstaller left the Start-menu entry"
[ -f "$themes_dir/Classic.xbn" ] || fail "the uninstaller removed the user's theme folder"
[ "$(theme_setting)" = "$kept" ] || fail "the uninstaller removed the theme folder setting"

ls "$out"
exit $status
