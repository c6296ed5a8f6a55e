#!/usr/bin/env bash
# Runs the real program under GNOME's compositor (mutter, headless, one
# virtual 1280 x 1024 monitor) and prints what it finds:
#  - through XWayland (Qt's X plugin on mutter's X display; mutter is the X
#    window manager there, so the X geometry is the real one): full screen
#    over the output, a click on "Info" opening the info box from the first
#    and Escape closing it, then ROUNDS windowed rounds (F11 and F11 back),
#    each window 800 x 600 inside the output, at the first round's place,
#    its display drawn; a click in the last window reaches it too. RUNS runs
#    of it, since lost clicks came in some runs only;
#  - natively on Wayland: the same rounds, a click where "Ende" lay in full
#    screen missing the first window, then a click on "Ende" ending the
#    program with status 0 (mutter offers no look at a native window from
#    outside, so only what the program does is checked).
# Keys and clicks go through mutter's own input (its remote desktop
# interface, scripts/mutter-input.py), as a user's would, not made up inside
# XWayland. Exit status 1 when one of them fails, 77 where mutter or a tool
# it needs is missing. A manual check: mutter is not part of the test suite.
#
#   scripts/mutter-check.sh PROGRAM [--screenshots DIR] [--rounds N] [--runs N]
set -u
usage() { echo "usage: $0 PROGRAM [--screenshots DIR] [--rounds N] [--runs N]" >&2; exit 2; }
[ $# -ge 1 ] || usage
program=$(realpath "$1")
shift
shots="" rounds=4 runs=3
while [ $# -ge 2 ]; do
  case $1 in
    --screenshots) shots=$2 ;;
    --rounds) rounds=$2 ;;
    --runs) runs=$2 ;;
    *) usage ;;
  esac
  shift 2
done
[ $# -eq 0 ] || usage
for tool in mutter Xwayland dbus-daemon xdotool xwininfo xprop xdpyinfo import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (apt-get install mutter xdotool x11-utils imagemagick)"; exit 77; }
done
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
  { echo "SKIP: Python's GObject bindings are missing (apt-get install python3-gi)"; exit 77; }
script_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
failures=0
output_w=1280 output_h=1024
trap 'stop_all; rm -rf "$work"' EXIT

note() { echo "  $*"; }
bad() { echo "  FAIL: $*"; failures=$((failures + 1)); }

start_mutter() {
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wh-mutter-$$
  eval "$(dbus-daemon --session --fork --print-address=1 --print-pid=1 |
    { read -r address; read -r pid; echo "export DBUS_SESSION_BUS_ADDRESS=$address; dbus_pid=$pid"; })"
  mutter --headless --wayland --virtual-monitor "${output_w}x$output_h" \
    --wayland-display="$WAYLAND_DISPLAY" >"$work/mutter.log" 2>&1 &
  mutter_pid=$!
  for _ in $(seq 100); do
    xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter.log")
    [ -n "$xwayland" ] && break
    sleep 0.2
  done
  export XAUTHORITY
  XAUTHORITY=$(ls "$work"/runtime/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
  # XWayland starts on the first X connection.
  for _ in $(seq 100); do DISPLAY=$xwayland xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
  DISPLAY=$xwayland xdpyinfo >/dev/null 2>&1 || { echo "FAIL: mutter gave no X display"; cat "$work/mutter.log"; exit 1; }
  # One input session for the whole check: mutter's keyboard exists only
  # while a session holds it, and a client learns of a new one late.
  mkfifo "$work/input"
  sleep 1000000 >"$work/input" &
  holder_pid=$!
  /usr/bin/python3 "$script_dir/mutter-input.py" <"$work/input" >"$work/input.log" 2>&1 &
  input_pid=$!
  exec 7>"$work/input"
  # XWayland loses the first key of a keyboard new to it (mutter makes one
  # for the session): a Shift before any program runs takes that loss.
  input key Shift_L
  sleep 1
}

stop_all() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  exec 7>&-
  for pid in ${holder_pid:-} ${input_pid:-} ${mutter_pid:-} ${dbus_pid:-}; do kill "$pid" 2>/dev/null; done
  program_pid="" holder_pid="" input_pid="" mutter_pid="" dbus_pid=""
  wait 2>/dev/null
}

input() { echo "$*" >&7; sleep 0.5; }

start_program() {  # Qt platform, then the environment's changes
  local platform=$1
  shift
  mkdir -p "$work/program" && cp "$program" "$work/program/wiebolds-halloween"
  printf '[settings]\r\ninfo=1\r\n' >"$work/program/data.pac"
  (cd "$work/program" && exec env "$@" PULSE_SERVER=unix:/nonexistent QT_QPA_PLATFORM="$platform" \
    ./wiebolds-halloween >"$work/out.log" 2>&1) &
  program_pid=$!
}

# "x y w h" of the program's X window without its frame, and "left right
# top bottom" of the frame mutter draws around it.
x_window() { DISPLAY=$xwayland xdotool search --name "^Wiebold's Halloween$" 2>/dev/null | head -n 1; }
x_area() {
  DISPLAY=$xwayland xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
         /Width:/ { w = $2 } /Height:/ { h = $2 } END { if (w) print x, y, w, h }'
}
x_frame() {
  DISPLAY=$xwayland xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,
}

wait_for_change() {  # window, from -> the new area, once it has settled
  local area=$2
  for _ in $(seq 100); do
    area=$(x_area "$1")
    [ -n "$area" ] && [ "$area" != "$2" ] && break
    sleep 0.1
  done
  sleep 1.5
  x_area "$1"
}

screenshot() {  # window, name
  DISPLAY=$xwayland import -window "$1" "$work/$2.png" 2>/dev/null
  [ -n "$shots" ] && mkdir -p "$shots" && cp "$work/$2.png" "$shots/$2.png"
  return 0
}

# The share of a screenshot's points within "x y w h" that FX finds.
share() {  # name, x y w h, fx
  local x y w h
  read -r x y w h <<<"$2"
  convert "$work/$1.png" -crop "${w}x$h+$x+$y" -fx "$3" -format '%[fx:mean]' info: 2>/dev/null
}
red='r > 0.6 && g < 0.5 && b < 0.3 ? 1 : 0'
white='r > 0.95 && g > 0.95 && b > 0.95 ? 1 : 0'
grey='abs(r - 0.83) < 0.06 && abs(g - 0.82) < 0.06 && abs(b - 0.79) < 0.06 ? 1 : 0'
more() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Where a point of the 800 x 600 display lies inside a window of W x H: the
# display is scaled to fit with its aspect kept, and centred.
display_point() {  # w h x y -> x y within the window
  awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" 'BEGIN {
    s = w / 800 < h / 600 ? w / 800 : h / 600
    printf "%d %d\n", (w - 800 * s) / 2 + x * s, (h - 600 * s) / 2 + y * s }'
}
display_rect() {  # w h x y rw rh -> x y w h within the window
  local a b
  a=$(display_point "$1" "$2" "$3" "$4")
  b=$(display_point "$1" "$2" "$(($3 + $5))" "$(($4 + $6))")
  read -r ax ay <<<"$a"
  read -r bx by <<<"$b"
  echo "$ax $ay $((bx - ax)) $((by - ay))"
}
info_button='400 460'   # the middle of "Info" on the start screen
end_button='400 506'    # and of "Ende"
info_box='230 230 340 150'  # inside the info box

wait_until_drawn() {  # window, name
  local x y w h
  read -r x y w h <<<"$(x_area "$1")"
  for _ in $(seq 60); do
    screenshot "$1" "$2"
    more "$(share "$2" "0 0 $w $h" "$red")" 0.01 && return 0
    sleep 0.5
  done
  bad "the start screen was not drawn within half a minute"
}

click_at() {  # x y of the output
  input "move $1 $2"
  input click
}

# Clicks "Info" in the window, finds the info box, closes it with Escape.
check_info_box() {  # window, name
  local x y w h point box
  read -r x y w h <<<"$(x_area "$1")"
  point=$(display_point "$w" "$h" $info_button)
  read -r px py <<<"$point"
  click_at $((x + px)) $((y + py))
  sleep 1.5
  screenshot "$1" "$2-info"
  box=$(display_rect "$w" "$h" $info_box)
  local shown
  shown=$(share "$2-info" "$box" "$grey")
  more "$shown" 0.5 && note "a click on Info opens the info box" ||
    bad "a click on Info opened no info box (its grey covers $shown)"
  input key Escape
  sleep 1.5
  screenshot "$1" "$2-closed"
  shown=$(share "$2-closed" "$box" "$grey")
  more "$shown" 0.05 && bad "Escape left the info box open" || note "Escape closes it"
}

check_xwayland_run() {  # run number
  local name=xwayland-$1
  echo "== through XWayland, run $1"
  start_program xcb -u WAYLAND_DISPLAY DISPLAY="$xwayland"
  local window=""
  for _ in $(seq 100); do window=$(x_window); [ -n "$window" ] && break; sleep 0.2; done
  [ -n "$window" ] || { bad "no window"; return; }
  local full area first_place=""
  full=$(wait_for_change "$window" "")
  note "full screen: $full"
  [ "$full" = "0 0 $output_w $output_h" ] || bad "full screen at \"$full\", not over the output"
  wait_until_drawn "$window" "$name-full"
  check_info_box "$window" "$name-full"
  area=$full
  for round in $(seq "$rounds"); do
    input key F11
    area=$(wait_for_change "$window" "$area")
    check_window "$window" "$name-round-$round" "$area"
    [ -z "$first_place" ] && first_place=${area% * *}
    [ "${area% * *}" = "$first_place" ] || bad "round $round: the window moved from $first_place to ${area% * *}"
    [ "$round" -eq "$rounds" ] && check_info_box "$window" "$name-round-$round"
    input key F11
    area=$(wait_for_change "$window" "$area")
    [ "$area" = "$full" ] || bad "round $round: full screen again at \"$area\", not \"$full\""
  done
  note "full screen again: $area"
  stop_program
}

check_window() {  # window, name, x y w h
  local x y w h left right top bottom
  read -r x y w h <<<"$3"
  read -r left right top bottom <<<"$(x_frame "$1")"
  left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
  note "windowed: at $x,$y, $w x $h, frame (left right top bottom) $left $right $top $bottom"
  [ "${w}x$h" = 800x600 ] || bad "the window is $w x $h, not 800 x 600"
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le "$output_w" ] && [ $((y + h + bottom)) -le "$output_h" ] ||
    bad "the window with its frame leaves the output"
  screenshot "$1" "$2"
  local whites
  whites=$(share "$2" "0 0 $w $h" "$white")
  more "$whites" 0.01 && bad "the window is white ($whites)"
  more "$(share "$2" "0 0 $w $h" "$red")" 0.01 || bad "the window shows no start screen"
}

stop_program() {
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
  grep -v "no audio device\|^ALSA\|couldn't open play\|XDG_RUNTIME_DIR" "$work/out.log" | sed 's/^/  log: /'
}

# Natively the program's window cannot be seen from outside, so the rounds
# are only pressed, and a click on Ende in full screen at their end must end
# the program: that shows keys and clicks reached it and it lived through them.
check_wayland() {
  echo "== natively on Wayland"
  start_program wayland -u DISPLAY
  sleep 5
  local point status=""
  point=$(display_point "$output_w" "$output_h" $end_button)
  for round in $(seq "$rounds"); do
    input key F11
    sleep 2
    # An 800 x 600 window on this output leaves the full screen's Ende
    # place bare, so a click there must not end the program.
    if [ "$round" -eq 1 ]; then
      click_at $point
      sleep 2
      kill -0 "$program_pid" 2>/dev/null ||
        { bad "a click where Ende was in full screen ended the program: F11 gave no window"; program_pid=""; return; }
      note "after F11 a click where Ende was in full screen misses the window"
    fi
    input key F11
    sleep 2
  done
  click_at $point
  for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$program_pid" 2>/dev/null; then
    bad "a click on Ende after $rounds windowed rounds did not end the program"
    stop_program
    return
  fi
  wait "$program_pid"
  status=$?
  program_pid=""
  [ "$status" -eq 0 ] && note "$rounds windowed rounds, then a click on Ende ends it with status 0" ||
    bad "the program ended with status $status"
}

start_mutter
note "mutter $(mutter --version | head -n 1 | awk '{ print $2 }'), XWayland on $xwayland, output ${output_w} x $output_h"
for run in $(seq "$runs"); do check_xwayland_run "$run"; done
check_wayland
grep -q '^ok' "$work/input.log" || bad "mutter took no input: $(cat "$work/input.log")"

echo
if [ "$failures" -eq 0 ]; then echo "PASS: the program stays on the output under mutter"; else echo "FAIL: $failures findings"; exit 1; fi
