#!/usr/bin/env bash
# Runs the finder and the theme picker host on a headless Wayland desktop (sway, Qt on its
# Wayland platform) and drives them as a person would: a virtual pointer moves, presses
# and releases, wtype types, grim takes the screenshots and sway tells where the windows
# are. Checks that
#   - typing "6230i" at start shows the group 4 picture, pixel for pixel;
#   - the hover face of Exit and of Select Model clears within a poll or two after the
#     pointer jumps off the window;
#   - the about card is the blend of card and window at 200/255, and a click closes it;
#   - a drag on the title strip carries the window along the drag;
#   - one quick click on Exit, and on X, ends the program;
#   - the theme picker's sample buttons clear their hover face;
#   - at scale factor 2 the window is drawn with the screen's own pixels;
# and that Qt prints no warning about window opacity. Screenshots go to OUTPUT-FOLDER.
#
#   tools/wayland.sh [BUILD-FOLDER] [OUTPUT-FOLDER]
#
# BUILD-FOLDER defaults to build/default, OUTPUT-FOLDER to shots/wayland. Needs sway,
# grim, wtype, jq, imagemagick, libwayland-dev (wayland-scanner) and qt6-wayland. Sway
# refuses to run as root: as root the desktop and the programs run as the user nobody.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
out=${2:-shots/wayland}
started=$SECONDS
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
chmod 755 "$scratch"
status=0
pids=()

finish() {
  if [ "$status" != 0 ] && [ -f "$scratch/programs.log" ]; then
    echo "--- what the programs printed" >&2
    tail -n 20 "$scratch/programs.log" >&2
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  status=1
}

# --- the desktop -----------------------------------------------------------------------

if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  owner=nobody:nogroup
else
  as_user=()
  owner=$(id -u):$(id -g)
fi
runtime=$scratch/runtime
mkdir -p "$runtime" "$scratch/home" "$scratch/shots" "$scratch/bin"
chown "$owner" "$runtime" "$scratch/home" "$scratch/shots"
chmod 700 "$runtime"

# The programs run from a copy that the desktop's user can read wherever the build is.
cp "$build/app/vantrel" "$build/app/vantrel-styles" "$scratch/bin/"
cp -r "$build/app/themes" "$scratch/themes"
artwork=$build/resources/artwork

protocol=tools/wayland/wlr-virtual-pointer-unstable-v1.xml
wayland-scanner client-header "$protocol" "$scratch/wlr-virtual-pointer-unstable-v1-client-protocol.h"
wayland-scanner private-code "$protocol" "$scratch/virtual-pointer-protocol.c"
cc -O2 -I"$scratch" tools/wayland/virtualpointer.c "$scratch/virtual-pointer-protocol.c" \
  -lwayland-client -o "$scratch/bin/virtualpointer"
chmod -R a+rX "$scratch/bin" "$scratch/themes"

cat >"$scratch/sway.config" <<'EOF'
output HEADLESS-1 resolution 1024x768 position 0 0
xwayland disable
EOF

# The environment of a Wayland session; Qt picks its Wayland platform from it.
desktop_env=(env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$runtime"
             XDG_SESSION_TYPE=wayland LANG=C.UTF-8)
"${as_user[@]}" "${desktop_env[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
  WLR_LIBINPUT_NO_DEVICES=1 sway -c "$scratch/sway.config" >"$scratch/sway.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$runtime/wayland-1" ] && ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1 && break
  sleep 0.05
done
session=("${desktop_env[@]}" WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock)")
# Programs run on the desktop as its user; started in the background, $! is their own id.
on_desktop=("${as_user[@]}" "${session[@]}")
on_desktop() { "${on_desktop[@]}" "$@"; }

# A keyboard for the seat for as long as the desktop runs; each wtype types through its own.
"${on_desktop[@]}" wtype -s 3600000 &
pids+=($!)

mkfifo "$scratch/pointer.in" "$scratch/pointer.out"
"${on_desktop[@]}" "$scratch/bin/virtualpointer" 1024 768 <"$scratch/pointer.in" >"$scratch/pointer.out" &
pids+=($!)
exec 3>"$scratch/pointer.in" 4<"$scratch/pointer.out"
pointer() {
  local answer
  echo "$*" >&3
  read -r -u 4 answer
}
type_text() { on_desktop wtype "$1"; }
shot() { on_desktop grim "$scratch/shots/$1.png" && cp "$scratch/shots/$1.png" "$out/$1.png"; }
shotfile() { echo "$out/$1.png"; }
tree() { on_desktop swaymsg -t get_tree; }

# --- the program's windows ---------------------------------------------------------------

app_pid=
# Starts a program on the desktop and waits up to 20 s for its window; its place on the
# screen in x and y, its size in w and h.
open_window() {
  "${on_desktop[@]}" "$@" 2>>"$scratch/programs.log" &
  app_pid=$!
  for _ in $(seq 200); do
    locate_window "$app_pid" '!Form2' && return 0
    sleep 0.1
  done
  fail "no window of $1 appeared"
  return 1
}

# The process's visible window whose title starts with the given text (Qt adds the
# program's name), or with any other title when the text is "!" followed by it.
window_node() {
  tree | jq -c --argjson pid "$1" --arg name "$2" \
    '[recurse(.nodes[]?, .floating_nodes[]?) | select(.pid == $pid and .visible == true
      and (if ($name | startswith("!")) then ((.name // "") | startswith($name[1:]) | not)
           else ((.name // "") | startswith($name)) end))] | first // empty'
}

locate_window() {
  local node
  node=$(window_node "$@")
  [ -n "$node" ] || return 1
  read -r x y w h shell < <(jq -r '"\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.shell)"' <<<"$node")
}

ended_within() {
  local pid=$1 tenths=$2
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

close_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

# The number of pixels in which two regions (WxH+X+Y) of two shots differ beyond fuzz.
differing() {
  local first=$1 second=$2 region=$3 fuzz=${4:-0}
  convert "$(shotfile "$first")" -crop "$region" +repage "$scratch/a.png"
  convert "$(shotfile "$second")" -crop "$region" +repage "$scratch/b.png"
  compare -metric AE -fuzz "$fuzz%" "$scratch/a.png" "$scratch/b.png" null: 2>&1 || true
}

# Waits up to 1 s for a region of the screen to look as it does in a shot taken before;
# prints the milliseconds it took.
wait_until_like() {
  local before=$1 region=$2 name=$3 from=$EPOCHREALTIME
  for _ in $(seq 20); do
    shot "$name"
    if [ "$(differing "$before" "$name" "$region")" = 0 ]; then
      awk -v a="$from" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d\n", (b - a) * 1000 }'
      return 0
    fi
  done
  return 1
}

# A hover face that clears after a jump off the window: the pointer goes onto the button
# at (bx, by) in the window, then in one motion to (ox, oy) on the screen, off the window.
hover_clears() {
  local what=$1 bx=$2 by=$3 bw=$4 bh=$5 ox=$6 oy=$7 prefix=$8 region millis
  region="${bw}x${bh}+$((x + bx))+$((y + by))"
  shot "$prefix-rest"
  pointer to $((x + bx + bw / 2)) $((y + by + bh / 2))
  sleep 0.3
  shot "$prefix-hovered"
  if [ "$(differing "$prefix-rest" "$prefix-hovered" "$region")" = 0 ]; then
    fail "$what shows no hover face"
    return
  fi
  pointer to "$ox" "$oy"
  if millis=$(wait_until_like "$prefix-rest" "$region" "$prefix-left"); then
    echo "$what: hover face cleared ${millis} ms after the pointer left the window"
  else
    fail "$what keeps its hover face after the pointer left the window"
  fi
}

# --- the finder ----------------------------------------------------------------------------

ic4=$scratch/ic4.png
convert "$artwork/ic4.png" -crop 416x153+0+0 +repage "$ic4"

open_window "$scratch/bin/vantrel"
echo "finder window ${w}x${h} at ${x},${y} (${shell})"
[ "$shell" = xdg_shell ] || fail "the finder runs through $shell, not natively on Wayland"
type_text 6230i
pictured=no
for _ in $(seq 20); do
  shot 1-typed-6230i
  convert "$(shotfile 1-typed-6230i)" -crop "416x153+$((x + 16))+$((y + 216))" +repage "$scratch/shown.png"
  if [ "$(compare -metric AE "$scratch/shown.png" "$ic4" null: 2>&1 || true)" = 0 ]; then
    pictured=yes
    break
  fi
done
echo "typing 6230i at start shows the group 4 picture pixel for pixel: $pictured"
[ "$pictured" = yes ] || fail "typing 6230i at start does not show the group 4 picture"

# Exit lies 18 px from the right edge, Select Model 16 px from the left one.
hover_clears "Exit" 344 379 81 33 1000 395 2-exit
hover_clears "Select Model" 16 152 129 25 5 $((y + 160)) 3-select-model

# The card over the window: each pixel is card × 200/255 + beneath × 55/255, and the
# card's pure black pixels show what lies beneath. The screenshots show the pointer, so
# it waits in a corner of the desktop.
pointer to 5 5
sleep 0.3
shot 4-before-card
pointer to $((x + 296)) $((y + 395))
pointer click
pointer to 5 5
card_node=
for _ in $(seq 50); do
  card_node=$(window_node "$app_pid" Form2)
  [ -n "$card_node" ] && break
  sleep 0.1
done
if [ -z "$card_node" ]; then
  fail "the about card did not open"
else
  read -r cx cy < <(jq -r '"\(.rect.x) \(.rect.y)"' <<<"$card_node")
  sleep 0.3
  shot 5-card
  card_region="400x280+${cx}+${cy}"
  convert "$(shotfile 4-before-card)" -crop "$card_region" +repage "$scratch/beneath.png"
  convert "$artwork/aboutcard.png" -crop 400x280+0+0 +repage "$scratch/card.png"
  convert "$scratch/card.png" -fill white -opaque black -fill black +opaque white "$scratch/key.png"
  convert "$scratch/beneath.png" "$scratch/card.png" -compose blend \
    -define compose:args=78.43,21.57 -composite "$scratch/blended.png"
  convert "$scratch/blended.png" "$scratch/beneath.png" "$scratch/key.png" -composite \
    "$out/5-card-expected.png"
  # The model box beneath draws its frame and selection otherwise once its window has
  # lost the focus to the card: its band is left out.
  band="rectangle 0,$((y + 180 - cy)) 399,$((y + 212 - cy))"
  # The title and credit lines are drawn on the card in the user's language as it opens
  # (the stored card has none); their room is left out, the offscreen tests look at them.
  texts="rectangle 140,114 399,232"
  for picture in shown expected; do
    case $picture in
      shown) convert "$(shotfile 5-card)" -crop "$card_region" +repage "$scratch/$picture.png" ;;
      expected) cp "$out/5-card-expected.png" "$scratch/$picture.png" ;;
    esac
    mogrify -fill black -draw "$band" -draw "$texts" "$scratch/$picture.png"
  done
  off=$(compare -metric AE -fuzz 1.5% "$scratch/shown.png" "$scratch/expected.png" null: 2>&1 || true)
  echo "about card at ${cx},${cy}: ${off} pixels differ from the 200/255 blend by more than 1.5 %"
  [ "${off%%.*}" -le 20 ] || fail "the about card is not the blend of card and window at 200/255"

  pointer to $((cx + 200)) $((cy + 140))
  pointer click
  closed=no
  for _ in $(seq 30); do
    [ -z "$(window_node "$app_pid" Form2)" ] && { closed=yes; break; }
    sleep 0.1
  done
  echo "a click on the card closes it: $closed"
  [ "$closed" = yes ] || fail "a click on the card did not close it"
fi

# A drag on the title strip, in steps as a hand moves.
x0=$x y0=$y
pointer to $((x + 150)) $((y + 12))
pointer down
for _ in $(seq 10); do pointer by 12 8; done
pointer up
sleep 0.3
locate_window "$app_pid" '!Form2'
shot 6-moved
echo "a drag of 120,80 on the title strip moved the window by $((x - x0)),$((y - y0))"
# The desktop's move starts once the drag passes the drag distance and the window's request
# reaches the desktop: the steps it has handled by then move the pointer, not the window,
# as with any window that starts the desktop's move itself. The rest carry the window.
dx=$((x - x0)) dy=$((y - y0))
if [ $dx -lt 12 ] || [ $dx -gt 120 ] || [ $((dx * 2)) -ne $((dy * 3)) ]; then
  fail "the drag did not carry the window along the drag"
fi

# One quick click on X of the moved window ends the program.
pointer to $((x + 420)) $((y + 16))
pointer click
if ended_within "$app_pid" 50; then echo "one click on X ends the program"; else fail "X did not end the program"; fi
close_program

open_window "$scratch/bin/vantrel"
pointer to $((x + 384)) $((y + 395))
pointer click
if ended_within "$app_pid" 50; then echo "one click on Exit ends the program"; else fail "Exit did not end the program"; fi
close_program

# --- the theme picker's sample buttons -------------------------------------------------------

open_window "$scratch/bin/vantrel-styles" "$scratch/themes"
echo "theme picker window ${w}x${h} at ${x},${y} (${shell})"
sleep 1
for sample in "486 28" "486 69" "486 124"; do
  set -- $sample
  # The sample button's middle part, entered from its left and left through the right edge.
  hover_clears "sample button at $1,$2" $(($1 - 10)) $(($2 - 4)) 20 8 $((x + w + 40)) $((y + $2)) \
    "7-sample-$2"
done
close_program

# --- scale factor 2 ------------------------------------------------------------------------

on_desktop swaymsg output HEADLESS-1 scale 2 >/dev/null
open_window "$scratch/bin/vantrel"
sleep 1
shot 8-scale-2
# Logical pixels are 2 × 2 screen pixels: a window drawn with the screen's pixels has
# detail inside those blocks, one enlarged from logical pixels has none.
window_region="$((w * 2))x$((h * 2))+$((x * 2))+$((y * 2))"
convert "$(shotfile 8-scale-2)" -crop "$window_region" +repage "$scratch/scaled.png"
convert "$scratch/scaled.png" -sample 50% -sample 200% "$scratch/blocky.png"
crisp=$(compare -metric AE "$scratch/scaled.png" "$scratch/blocky.png" null: 2>&1 || true)
echo "at scale 2: ${crisp} screen pixels carry detail finer than a logical pixel"
[ "${crisp%%.*}" -gt 10000 ] || fail "at scale 2 the window is enlarged from logical pixels"
close_program

if grep -i "opacity" "$scratch/programs.log"; then fail "Qt warned about window opacity"; fi
echo "Wayland checks took $((SECONDS - started)) s; screenshots in $out"
exit $status
