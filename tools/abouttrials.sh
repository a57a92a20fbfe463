#!/usr/bin/env bash
# Starts the program 20 times on a virtual X display under the xcompmgr compositor, with one
# core kept busy at the lowest priority as a build in the background does, opens the about
# card with one click on About and checks that the screen shows the card blended over the
# main window at 200/255 rather than opaque. Fails when a start does not show it blended
# within 3 s of the card appearing; the screen with the card open is saved for each start.
#
#   tools/abouttrials.sh [PROGRAM] [OUTPUT-FOLDER] [DISPLAY-NUMBER]
#
# PROGRAM defaults to build/default/app/vantrel, OUTPUT-FOLDER to shots/about-trials. Needs
# xvfb, xcompmgr, xdotool, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/default/app/vantrel}
out=${2:-shots/about-trials}
display=${3:-99}
starts=20
alpha=200
mkdir -p "$out"
scratch=$(mktemp -d)

. "$(dirname "$0")/virtualscreen.sh"
start_virtual_screen "$display" 1024 768

# It reports the regions of windows that are gone as X errors, which say nothing here.
xcompmgr 2>/dev/null &
compositor_pid=$!
nice -n 19 bash -c 'while :; do :; done' &
busy_pid=$!
trap 'kill "$busy_pid" "$compositor_pid" 2>/dev/null; end_virtual_screen' EXIT
# The compositor names the window it announces itself with.
for _ in $(seq 50); do
  xwininfo -root -children | grep -q '"xcompmgr"' && break
  sleep 0.1
done
echo "xcompmgr composes the screen; one core kept busy at the lowest priority"

# A band of the card over a part of the main window that stays as it was once the card is
# up: below the model box, whose selection fades when the main window loses the focus, and
# above the About button under the pointer.
band_y=140
band_h=90

# Whether the screen shows the card at $1 blended over what $2 showed there before: the
# card's own pixels are read from its window, and each shown pixel must be the blend of the
# two at alpha/255, give or take rounding. A few pixels may differ: the card's pure black
# ones let the window beneath show through whole.
blended() {
  local card_x=$1 card_y=$2 card_w=$3 before=$4 shot=$5 differing
  import -window root "$shot"
  import -window "$about" "$scratch/card.png"
  convert "$scratch/card.png" -crop "${card_w}x${band_h}+0+${band_y}" +repage "$scratch/own.png"
  convert "$before" -crop "${card_w}x${band_h}+${card_x}+$((card_y + band_y))" +repage \
    "$scratch/beneath.png"
  convert "$shot" -crop "${card_w}x${band_h}+${card_x}+$((card_y + band_y))" +repage \
    "$scratch/shown.png"
  convert "$scratch/own.png" "$scratch/beneath.png" \
    -fx "u * $alpha / 255 + v * (255 - $alpha) / 255" "$scratch/expected.png"
  differing=$(compare -metric AE -fuzz 1% "$scratch/shown.png" "$scratch/expected.png" null: \
              2>&1 || true)
  [ "${differing%%.*}" -le $((card_w * band_h / 100)) ]
}

failures=0
for start in $(seq "$starts"); do
  QT_QPA_PLATFORM=xcb open_window "$program"
  locate_window
  sleep 0.3
  before="$scratch/before.png"
  import -window root "$before"
  xdotool mousemove --window "$window" 296 395 click 1
  about=$(timeout 10 xdotool search --sync --onlyvisible --name '^Form2' | head -n 1 || true)
  shot=$(printf '%s/start-%02d-about.png' "$out" "$start")
  result=no
  if [ -n "$about" ]; then
    geometry=$(xwininfo -id "$about")
    card_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    card_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    card_w=$(awk '/Width:/ {print $2}' <<<"$geometry")
    for _ in $(seq 15); do
      if blended "$card_x" "$card_y" "$card_w" "$before" "$shot"; then result=yes; break; fi
      sleep 0.2
    done
  else
    result="no, the card did not open"
  fi
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  echo "start $start: the about card shows blended at $alpha/255: $result"
  if [ "$result" != yes ]; then failures=$((failures + 1)); fi
done

echo "$((starts - failures)) of $starts starts showed the card blended"
[ "$failures" = 0 ]
