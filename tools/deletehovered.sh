#!/usr/bin/env bash
# Deletes a skinned button while the real pointer rests on it, once by each way a program
# lets go of a button: delete, deleteLater, a timer, and the handlers of pressed, released,
# clicked and Click after a click. xdotool moves the X server's pointer onto the button (and
# clicks), and the program deletes the button as soon as it shows its hover face; Qt's own
# destructor then tells the button that the pointer left. Fails when the program does not
# end by itself with status 0 (a crash, a sanitizer's report, or no deletion in 20 s).
#
#   tools/deletehovered.sh [PROGRAM] [DISPLAY-NUMBER]
#
# PROGRAM defaults to build/default/tools/deletehovered/deletehovered; the sanitizer build's
# (build/sanitize/tools/deletehovered/deletehovered) reports any touch of the freed button.
# Needs xvfb, xdotool and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/default/tools/deletehovered/deletehovered}
display=${2:-99}
# What this looks for is a touch of the freed button; the X and D-Bus libraries keep
# allocations to the end, which the leak checker would report instead.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

. "$(dirname "$0")/virtualscreen.sh"
start_virtual_screen "$display" 640 480

failures=0
for route in delete deleteLater timer pressed released clicked Click; do
  QT_QPA_PLATFORM=xcb open_window "$program" "$route"
  # From the window's corner onto the button (20, 20, 200 × 60 in the window).
  xdotool mousemove --window "$window" 5 5
  xdotool mousemove --window "$window" 120 50
  case $route in
    pressed | released | clicked | Click) xdotool click 1 ;;
  esac
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  echo "$route: exit status $status"
  if [ "$status" != 0 ]; then failures=$((failures + 1)); fi
done

echo "$((7 - failures)) of 7 deletions of a hovered button passed"
[ "$failures" = 0 ]
