#!/usr/bin/env bash
# Runs Qt Creator's form editor with the Vantrel plugin on a virtual X display: opens a
# form with two buttons and a marquee, shows the widget box's Vantrel group, places a
# new button from it, selects that button and the first one, opens "Select Button
# Style…" from the task menu, presses a style, saves the form and quits Creator, saving
# screenshots of each step.
#
#   tools/creator-screenshots.sh [BUILD-FOLDER] [OUTPUT-FOLDER]
#
# BUILD-FOLDER defaults to build/default (built with the vantrel_designer and
# vantrel_themes targets), OUTPUT-FOLDER to shots/creator. Creator takes the plugin from
# the build tree through QT_PLUGIN_PATH; with VANTREL_INSTALLED_PLUGIN=1 it takes the one
# that `cmake --install BUILD-FOLDER --component designer` put into Qt's plugin folder.
# Needs qtcreator, xvfb, xdotool, x11-utils and imagemagick. Fails when the page does not
# open, when the saved form does not carry the installed style on both selected buttons,
# or when Creator does not quit cleanly. A run takes about 15 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

build=$(realpath "${1:-build/default}")
out=$(realpath -m "${2:-shots/creator}")
mkdir -p "$out"
scratch=$(mktemp -d)

. "$repo/tools/virtualscreen.sh"
start_virtual_screen "${VANTREL_DISPLAY:-93}" 1280 800
fail() { echo "FAIL: $*" >&2; exit 1; }

. "$repo/tools/formeditor.sh"
prepare_form

plugin_path=()
[ "${VANTREL_INSTALLED_PLUGIN:-0}" = 1 ] || plugin_path=(QT_PLUGIN_PATH="$build/plugins")

# Creator's own settings start empty; of its plugins only the form editor and what it
# needs are loaded.
env "${plugin_path[@]}" QT_QPA_PLATFORM=xcb qtcreator -settingspath "$scratch/settings" \
  -noload all -load Designer "$form" &
app_pid=$!
main=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" --name "Qt Creator" |
  head -n 1) || fail "Creator's window did not open"
xdotool windowmove "$main" 0 0 windowsize --sync "$main" 1280 800
sleep 1
# Creator's first-start bar about linking a Qt installation, at the bottom: closed.
xdotool mousemove 1265 760 click 1
sleep 0.3

# Where the form's widgets are with Creator's default layout at 1280 × 800: the form's
# client area starts at (339, 56); the first button sits at (10, 10) in it, 96 × 28
# pixels large.
button1=(397 80)
shot 1-form

# The widget box's Vantrel group comes last: scroll it into view and drag its ctlButton
# onto the free place right of the marquee.
xdotool mousemove 190 400 click --repeat 40 --delay 20 5
sleep 0.3
shot 2-widget-box
new_button=(609 148)
xdotool mousemove 130 737 mousedown 1 mousemove 150 720 mousemove 400 300 \
  mousemove 560 150 mousemove 570 145 mouseup 1
sleep 0.5
shot 3-button-placed

# "Select Button Style…" is the menu's first entry.
style_two_buttons "${button1[@]}" "${new_button[@]}" 90 10 4

# Save and quit: Creator ends by itself, and without a crash.
xdotool mousemove 800 300 click 1 key ctrl+s
sleep 0.5
xdotool key ctrl+q
status=0
timeout 30 tail --pid="$app_pid" -f /dev/null || fail "Creator did not quit"
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || fail "Creator ended with status $status"

check_saved_form 4
