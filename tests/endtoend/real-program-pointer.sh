#!/usr/bin/env bash
# Starts the real program full screen on the test X server (WH_TEST_DISPLAY,
# with a window manager), moves the pointer with xdotool and reads the shape
# the X server shows with the probe: the hand over the start screen's buttons
# and the game screen's, the arrow over black and over pictures, and a new
# shape under a still pointer when a screen opens or closes over it. Then F11
# gives the first window at 800 x 600, centred, and a second F11 pair keeps
# the size and place the user gave it.
set -u
program=$1
probe=$2
source "$(dirname "$0")/real-program-lib.sh"
use_test_display

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
printf '[settings]\r\ninfo=1\r\n' > "$folder/data.pac"
"$folder/$(basename "$program")" >"$folder/out.log" 2>&1 &
pid=$!

fail() {
  echo "FAIL: $*"
  cat "$folder/out.log"
  exit 1
}

wait_for_program_window "$pid" "$folder/out.log"

screen_size=$(xdpyinfo | awk '/dimensions:/ {print $2}')
screen_width=${screen_size%x*}
screen_height=${screen_size#*x}
for _ in $(seq 50); do
  [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')" = "$screen_size" ] && break
  sleep 0.1
done
sleep 0.5  # the first frames are drawn

# The 800 x 600 display scaled to fit the screen with its aspect kept, centred.
read -r scale offset_x offset_y < <(awk -v w="$screen_width" -v h="$screen_height" 'BEGIN {
  s = w / 800; if (h / 600 < s) s = h / 600
  printf "%f %d %d\n", s, (w - 800 * s) / 2, (h - 600 * s) / 2 }')

move_to() {  # display coordinates
  local x y
  x=$(awk -v v="$1" -v s="$scale" -v o="$offset_x" 'BEGIN { printf "%d", o + v * s }')
  y=$(awk -v v="$2" -v s="$scale" -v o="$offset_y" 'BEGIN { printf "%d", o + v * s }')
  xdotool mousemove --sync "$x" "$y"
}

# The shape, once it has settled after a move or a change under the pointer.
shape() {
  sleep 0.3
  "$probe"
}

expect_shape() {  # what, expected kind (hand|arrow), the probe's line
  local kind=other
  case "$3" in
    *name=hand2*|*name=pointing_hand*|*name=pointer\ *|*name=hand1*) kind=hand ;;
    *name=left_ptr*|*name=default*|*name=arrow*|*name=top_left_arrow*) kind=arrow ;;
  esac
  [ "$kind" = "$2" ] || fail "$1: expected the $2, the X server shows $3"
  echo "ok: $1: $3"
}

# Start screen: black, the eyes, the Shooter button (x 547..735, y 133..176).
move_to 20 580;  expect_shape "start screen, black" arrow "$(shape)"
move_to 394 332; expect_shape "start screen, the eyes" arrow "$(shape)"
move_to 641 155; expect_shape "start screen, Shooter button" hand "$(shape)"

# The game screen opens under the still pointer: its background picture.
xdotool click 1
expect_shape "game screen opened under the pointer" arrow "$(shape)"
move_to 393 536; expect_shape "game screen, Spiel Starten" hand "$(shape)"
move_to 157 538; expect_shape "game screen, Ende" hand "$(shape)"

# Ende closes it: the start screen is back, black under the pointer.
xdotool click 1
expect_shape "start screen back under the pointer" arrow "$(shape)"
move_to 396 458; expect_shape "start screen, Info button" hand "$(shape)"

# Leaving full screen: the first window is the largest whole multiple of
# 800 x 600 that fits the screen with its frame, centred.
xdotool key F11
sleep 1
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ "$width" = 800 ] && [ "$height" = 600 ] || fail "first window is ${width}x${height}, not 800x600"
read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
centre_x=$((left + width / 2))
[ $((centre_x - screen_width / 2)) -le 8 ] && [ $((screen_width / 2 - centre_x)) -le 8 ] \
  || fail "first window at x $left is not centred"
echo "ok: first window ${width}x${height} at $left,$top"

# The user makes it larger and moves it; full screen and back keep that.
xdotool windowsize "$window" 1000 750
xdotool windowmove "$window" 50 60
sleep 0.5
read -r placed_left placed_top < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
xdotool key F11
sleep 1
[ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')" = "$screen_size" ] \
  || fail "F11 did not return to full screen"
xdotool key F11
sleep 1
read -r width height < <(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
[ "$width" = 1000 ] && [ "$height" = 750 ] || fail "the window came back at ${width}x${height}, not 1000x750"
[ "$left" = "$placed_left" ] && [ "$top" = "$placed_top" ] \
  || fail "the window came back at $left,$top, not at $placed_left,$placed_top"
echo "ok: the user's window ${width}x${height} at $left,$top came back"

wmctrl -i -c "$window"
wait_for_program_end "$pid" "the close request"
[ "$status" -eq 0 ] || fail "exit status $status"
echo "PASS: pointer shapes and windowed sizes as a player meets them"
