#!/usr/bin/env bash
# Shows the finder of two builds on a virtual X display, in English at Qt scale factors 1
# and 2, and counts the pixels in which their windows at rest differ, leaving out the
# marquee's well, whose LED rows scroll with time. For a change that must not alter the
# window's look (e.g. drawing a part of it another way), against a build from before it:
#
#   tools/sameshots.sh BASELINE-BUILD-FOLDER [BUILD-FOLDER] [OUTPUT-FOLDER]
#
# BUILD-FOLDER defaults to build/default, OUTPUT-FOLDER to shots/same/, where both shots
# and a picture of the differing pixels are kept for each factor. The display number is
# the first free one from XVFB_DISPLAY (default 57). Needs xvfb, xdotool, x11-utils and
# imagemagick. Fails when a window differs.
set -euo pipefail
cd "$(dirname "$0")/.."

baseline=$1/app/vantrel
finder=${2:-build/default}/app/vantrel
out=${3:-shots/same}
mkdir -p "$out"
scratch=$(mktemp -d)
status=0
export LANG=C.UTF-8 XDG_CONFIG_HOME="$scratch/config"
unset LANGUAGE LC_ALL LC_MESSAGES

. "$(dirname "$0")/virtualscreen.sh"
start_virtual_screen "${XVFB_DISPLAY:-57}" 1280 1280

device() { awk -v v="$1" -v f="$factor" 'BEGIN { printf "%d", v * f + 0.5 }'; }

# The window at rest, with the marquee's well (16, 512, 416 × 22 and its frame) blacked out.
still_shot() {
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor open_window "$1"
  sleep 1.5
  import -window "$window" "$2.png"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  convert "$2.png" -fill black \
    -draw "rectangle $(device 14),$(device 510) $(device 434),$(device 536)" "$2-still.png"
}

for factor in 1 2; do
  still_shot "$baseline" "$out/baseline-${factor}x"
  still_shot "$finder" "$out/finder-${factor}x"
  differing=$(compare -metric AE "$out/baseline-${factor}x-still.png" \
    "$out/finder-${factor}x-still.png" "$out/differing-${factor}x.png" 2>&1 || true)
  echo "factor $factor: $differing pixels differ outside the marquee's well"
  [ "$differing" = 0 ] || status=1
done
exit $status
