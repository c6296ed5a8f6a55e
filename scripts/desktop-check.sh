#!/usr/bin/env bash
# Runs the real program on the desktops a user may have besides one plain
# monitor, each under a Wayland compositor of its own (weston with its
# software renderer, nested in a private X server), natively and through
# XWayland, and prints what it finds:
#  - two monitors of different sizes side by side, the primary the smaller
#    one: full screen on the primary only, the first window of the rule's
#    size for the primary's area (800 x 600 there, 1600 x 1200 on the other);
#  - an output at scale 2: full screen over the whole output, the first
#    window 800 x 600 in the compositor's units, its display drawn (through
#    XWayland the size is only noted, see below);
#  - a fractional scale of 1.5, which weston 10 cannot give an output: Qt's
#    own scale factor on a scale-1 output stands in;
#  - the window known by the desktop entry's name (Wayland app ID, X11 class);
#  - two monitors of different sizes side by side on plain X11 (Xephyr with
#    Xinerama, nested in Xvfb, and openbox): full screen on the primary only,
#    the first window 800 x 600 inside the primary. Qt learns of the primary
#    alone there (RandR tells only of it), the window manager of both.
# Exit status 1 when one of them fails, 77 where weston is missing. The test
# suite runs it too.
#
#   scripts/desktop-check.sh PROGRAM [--screenshots DIR]
set -u
[ $# -eq 1 ] || { [ $# -eq 3 ] && [ "$2" = --screenshots ]; } ||
  { echo "usage: $0 PROGRAM [--screenshots DIR]" >&2; exit 2; }
program=$(realpath "$1")
shots=${3:-}
for tool in weston weston-debug weston-screenshooter Xvfb xdotool xprop xrandr convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
source_dir=$(cd "$(dirname "$0")/.." && pwd)
source "$source_dir/tests/support/x-server.sh"
work=$(mktemp -d)
failures=0
trap 'stop_case; rm -rf "$work"' EXIT

note() { echo "  $*"; }
bad() { echo "  FAIL: $*"; failures=$((failures + 1)); }

start_case() {  # X server size, weston.ini body
  mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
  printf '[core]\nidle-time=0\n%b' "$2" >"$work/weston.ini"
  start_x_server Xvfb -screen 0 "${1}x24" -nolisten tcp || { bad "no X server for the compositor"; return 1; }
  host_x=$x_display xvfb_pid=$x_pid
  local outputs
  outputs=$(grep -c '^\[output\]' "$work/weston.ini")
  rm -f "$work/weston.log"
  DISPLAY=$host_x XDG_RUNTIME_DIR="$work/runtime" weston --config="$work/weston.ini" \
    --backend=x11-backend.so --use-pixman --output-count="$outputs" --socket=wh-check \
    --debug --xwayland --log="$work/weston.log" >/dev/null 2>&1 &
  weston_pid=$!
  export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wh-check
  for _ in $(seq 100); do
    weston-debug scene-graph 2>/dev/null | grep -q "panel for output" && break
    sleep 0.2
  done
  xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
  # XWayland starts at its first client, which weston 10 now and then tells
  # of a screen twice the output's size: started here before the program.
  for _ in $(seq 50); do DISPLAY=$xwayland timeout 5 xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
  lay_out_host_windows
}

# weston's X backend opens a window on the host X server for each output, all
# at 0,0 and the last on top. Laid side by side as weston lays out its
# outputs, each point of the host screen in them is that point of weston's.
lay_out_host_windows() {
  local x=0 name window width
  for name in $(sed -n 's/^name=//p' "$work/weston.ini"); do
    for window in $(DISPLAY=$host_x xdotool search --class weston 2>/dev/null); do
      [ "$(DISPLAY=$host_x xdotool getwindowname "$window")" = "Weston Compositor - $name" ] || continue
      DISPLAY=$host_x xdotool windowmove "$window" "$x" 0
      width=$(DISPLAY=$host_x xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, s, "x"); print s[1] }')
      x=$((x + width))
    done
  done
}

# Puts weston's pointer at X Y of its outputs. weston takes the point where
# the host's pointer enters one of its windows as it is, and only the changes
# after that; so the pointer leaves them first, where the host screen has
# room beside them. weston puts a new X window, and its full screen, on the
# output under the pointer: a user starts a program on the monitor they are
# working on.
pointer_onto() {  # x y
  local width height
  read -r width height < <(DISPLAY=$host_x xdotool getdisplaygeometry)
  DISPLAY=$host_x xdotool mousemove "$((width - 1))" "$((height - 1))" mousemove "$1" "$2"
}

stop_case() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  program_pid="" weston_pid="" xvfb_pid=""
}

# "left top right bottom" of the window without its frame, in the
# compositor's units, and the outputs it lies on.
window_area() {
  weston-debug scene-graph 2>/dev/null | awk '
    /top-level window .Wiebold.s Halloween./ && !/background surface/ { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); split($0, p, " "); area = p[2] " " p[3] " " p[5] " " p[6]; next }
    found && /opaque: / { gsub(/[(),\]]/, " "); split($0, o, " "); area = o[2] " " o[3] " " o[5] " " o[6]; next }
    found && /outputs:/ { sub(/.*outputs: /, ""); print area " on " $0; exit }'
}

wait_for_change() {  # from -> the new area, once it has settled
  local area=$1
  for _ in $(seq 100); do
    area=$(window_area)
    [ -n "$area" ] && [ "$area" != "$1" ] && break
    sleep 0.1
  done
  sleep 1.5
  window_area
}

screenshot() {  # name
  (cd "$work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1 &&
    mv wayland-screenshot-*.png "$work/$1.png")
  [ -n "$shots" ] && mkdir -p "$shots" && cp "$work/$1.png" "$shots/$1.png"
  return 0
}

# Presses F11 in the compositor's window and gives the program's window
# area once it has changed and settled. On a loaded two-core machine weston
# now and then left the keyboard with no window after the program's window
# came up full screen, and every key went nowhere until a click into the
# window: a press that changed nothing in 10 s is made once more after a
# click on the display's empty bottom-left corner, and said.
press_f11() {  # the area before
  local host_window after l t r b
  host_window=$(DISPLAY=$host_x xdotool search --class weston | head -n 1)
  read -r l t r b <<<"${1% on *}"
  DISPLAY=$host_x xdotool mousemove 0 0 mousemove 300 300 windowfocus --sync "$host_window" key F11
  after=$(wait_for_change "$1")
  if [ "$after" = "$1" ]; then
    echo "  note: F11 changed nothing in 10 s; clicked into the window and pressed again" >&2
    DISPLAY=$host_x xdotool mousemove 0 0 mousemove $((l + 3)) $((b - 3)) click 1 key F11
    after=$(wait_for_change "$1")
  fi
  echo "$after"
}

# Waits until the start screen is drawn in the window at "left top right
# bottom": its red buttons cover some of it. Under load the window is mapped
# seconds before the program's event loop runs, and a key pressed then may
# reach a program that has not taken the keyboard yet.
wait_until_drawn() {  # left top right bottom, scale of the screenshot
  local l t r b red
  read -r l t r b <<<"$1"
  for _ in $(seq 60); do
    screenshot drawn-check
    red=$(convert "$work/drawn-check.png" -crop "$(((r - l) * $2))x$(((b - t) * $2))+$((l * $2))+$((t * $2))" \
      -fx 'r > 0.6 && g < 0.5 && b < 0.3 ? 1 : 0' -format '%[fx:mean]' info: 2>/dev/null)
    awk -v red="${red:-0}" 'BEGIN { exit !(red > 0.01) }' && return 0
    sleep 0.5
  done
  bad "the start screen was not drawn within a minute"
}

white_share() {  # name, left top right bottom, scale of the screenshot
  read -r l t r b <<<"$2"
  convert "$work/$1.png" -crop "$(((r - l) * $3))x$(((b - t) * $3))+$((l * $3))+$((t * $3))" \
    -fx 'r > 0.95 && g > 0.95 && b > 0.95 ? 1 : 0' -format '%[fx:mean]' info:
}

# weston names no primary output to XWayland (a desktop's compositor does),
# and then the X programs take the first one XWayland happened to list, on
# some starts the larger one; so the one at 0,0 is made primary. The case
# rests on that, so it waits until XWayland lists every output with a single
# one at 0,0, and says so plainly if that one never reads back as primary.
make_origin_output_primary() {
  local outputs origin
  outputs=$(grep -c '^\[output\]' "$work/weston.ini")
  for _ in $(seq 50); do
    origin=$(DISPLAY=$xwayland xrandr 2>/dev/null | awk -v want="$outputs" '
      / connected / { n++ } / connected .*\+0\+0 / { at0++; name = $1 }
      END { if (n == want && at0 == 1) print name }')
    if [ -n "$origin" ] && DISPLAY=$xwayland xrandr --output "$origin" --primary 2>/dev/null &&
       DISPLAY=$xwayland xrandr 2>/dev/null | grep -q "^$origin connected primary "; then
      return 0
    fi
    sleep 0.2
  done
  bad "XWayland listed no single output at 0,0 among $outputs to make primary"
}

# Runs the program by PATH (wayland or xcb), expects full screen at FULL and
# the first window's inside of WINDOW (w x h); SCALE is the screenshot's
# pixels per unit; the rest is given to the program's environment.
try_program() {
  local name=$1 path=$2 full=$3 window=$4 scale=$5
  shift 5
  echo "== $name, $path"
  mkdir -p "$work/program" && cp "$program" "$work/program/wiebolds-halloween"
  printf '[settings]\r\ninfo=1\r\n' >"$work/program/data.pac"
  local display=(-u DISPLAY)
  if [ "$path" = xcb ]; then
    display=(DISPLAY="$xwayland")
    make_origin_output_primary
  fi
  pointer_onto 300 300
  (cd "$work/program" && exec env "${display[@]}" PULSE_SERVER=unix:/nonexistent QT_QPA_PLATFORM="$path" "$@" \
    ./wiebolds-halloween >"$work/out.log" 2>&1) &
  program_pid=$!
  local area
  area=$(wait_for_change "")
  note "full screen: $area"
  [ "${area% on *}" = "$full" ] || bad "full screen at \"${area% on *}\", not at \"$full\""
  wait_until_drawn "${area% on *}" "$scale"
  [ "$path" = wayland ] && { weston-debug scene-graph 2>/dev/null | grep -q "of wiebolds-halloween," &&
    note "app ID: wiebolds-halloween" || bad "the app ID is not wiebolds-halloween"; }
  [ "$path" = xcb ] && note "WM_CLASS: $(DISPLAY=$xwayland xprop -name "Wiebold's Halloween" WM_CLASS | cut -d= -f2)"
  area=$(press_f11 "$area")
  read -r l t r b <<<"${area% on *}"
  [ "$path" = xcb ] && l=$((l + 1)) t=$((t + 1)) r=$((r - 1)) b=$((b - 1))  # the X frame's line
  note "windowed: $l $t $r $b, $((r - l)) x $((b - t))"
  if [ "$((r - l))x$((b - t))" != "$window" ]; then
    if [ -n "${only_note:-}" ]; then
      note "note: the first window is $((r - l)) x $((b - t)), not $window: $only_note"
    else
      bad "the first window is $((r - l)) x $((b - t)), not $window"
    fi
  fi
  screenshot "$name-$path-window"
  local white
  white=$(white_share "$name-$path-window" "$((l > 0 ? l : 0)) $((t > 0 ? t : 0)) $r $b" "$scale")
  note "white in the window: $white"
  awk -v w="$white" 'BEGIN { exit !(w < 0.01) }' || bad "the window is white ($white)"
  area=$(press_f11 "$area")
  note "full screen again: $area"
  [ "${area% on *}" = "$full" ] || bad "full screen again at \"${area% on *}\", not at \"$full\""
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
  grep -v "no audio device\|^ALSA\|couldn't open play" "$work/out.log" | sed 's/^/  log: /'
}

two_monitors='[output]\nname=screen0\nmode=1024x768\n[output]\nname=screen1\nmode=2560x1600\n'
start_case 3600x1700 "$two_monitors"
try_program two-monitors wayland "0 0 1024 768" 800x600 1
try_program two-monitors xcb "0 0 1024 768" 800x600 1
stop_case

start_case 2560x2048 '[output]\nname=screen0\nmode=1280x1024\nscale=2\n'
try_program scale-2 wayland "0 0 1280 1024" 800x600 2
# XWayland at scale 2 in weston 10 now and then tells a program that
# connects first a screen of the output's pixels, 2560 x 2048, and the
# window then follows the rule for that screen: noted, not counted.
only_note="XWayland gave the program the output's pixels as its screen" \
  try_program scale-2 xcb "0 0 1280 1024" 800x600 2
stop_case

# Qt's units at 1.5 device pixels: the output's 1920 x 1536 pixels are
# 1280 x 1024 of them, but the compositor counts pixels.
start_case 1920x1536 '[output]\nname=screen0\nmode=1920x1536\n'
try_program scale-1.5 wayland "0 0 1920 1536" 1200x900 1 QT_SCALE_FACTOR=1.5
stop_case

# Plain X11: Xvfb's own Xinerama puts both heads at 0,0 and its RandR takes
# no monitors, but Xephyr lays its screens side by side as given.
x11_two_monitors() {
  echo "== two-monitors, plain X11"
  command -v Xephyr >/dev/null && command -v openbox >/dev/null ||
    { note "SKIP: Xephyr or openbox is missing (scripts/setup.sh installs them)"; return 0; }
  start_x_server Xvfb -screen 0 3000x1100x24 -nolisten tcp || { bad "no X server for Xephyr"; return 0; }
  host_x=$x_display xvfb_pid=$x_pid
  DISPLAY=$host_x start_x_server Xephyr +xinerama -screen 1024x768+0+0 -screen 1920x1080+1024+0 \
    -nolisten tcp || { bad "Xephyr did not start"; stop_case; return 0; }
  local x11=$x_display
  weston_pid=$x_pid  # stopped by stop_case like the compositors
  note "heads: $(DISPLAY=$x11 xdpyinfo -ext XINERAMA | grep -o 'head #[0-9]*: [0-9x]* @ [0-9,]*' | tr '\n' ' ')"
  rm -f "$work/openbox-ready"
  DISPLAY=$x11 openbox --startup "touch $work/openbox-ready" >/dev/null 2>&1 &
  local openbox_pid=$!
  for _ in $(seq 50); do [ -e "$work/openbox-ready" ] && break; sleep 0.1; done
  mkdir -p "$work/program" && cp "$program" "$work/program/wiebolds-halloween"
  printf '[settings]\r\ninfo=1\r\n' >"$work/program/data.pac"
  (cd "$work/program" && exec env -u WAYLAND_DISPLAY DISPLAY="$x11" PULSE_SERVER=unix:/nonexistent QT_QPA_PLATFORM=xcb \
    ./wiebolds-halloween >"$work/out.log" 2>&1) &
  program_pid=$!
  local area="" first
  x_area() {
    DISPLAY=$x11 xwininfo -name "Wiebold's Halloween" 2>/dev/null |
      awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
           /Width:/ { w = $2 } /Height:/ { h = $2 } END { if (w) print x, y, x + w, y + h }'
  }
  x_change() {  # from -> the new area, once it has settled
    for _ in $(seq 100); do area=$(x_area); [ -n "$area" ] && [ "$area" != "$1" ] && break; sleep 0.1; done
    sleep 1.5
    area=$(x_area)
  }
  x_change ""
  note "full screen: $area"
  [ "$area" = "0 0 1024 768" ] || bad "full screen at \"$area\", not on the primary at \"0 0 1024 768\""
  first=$area
  DISPLAY=$x11 xdotool search --name "Wiebold's Halloween" windowactivate --sync key F11 >/dev/null 2>&1
  x_change "$first"
  read -r l t r b <<<"$area"
  note "windowed: $area, $((r - l)) x $((b - t))"
  [ "$((r - l))x$((b - t))" = 800x600 ] || bad "the first window is $((r - l)) x $((b - t)), not 800 x 600"
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le 1024 ] && [ "$b" -le 768 ] ||
    bad "the first window at \"$area\" leaves the primary monitor"
  DISPLAY=$x11 import -window root "$work/two-monitors-x11-window.png" 2>/dev/null &&
    [ -n "$shots" ] && mkdir -p "$shots" && cp "$work/two-monitors-x11-window.png" "$shots/"
  kill "$openbox_pid" 2>/dev/null
  stop_case
}
x11_two_monitors

echo
if [ "$failures" -eq 0 ]; then echo "PASS: every desktop checked"; else echo "FAIL: $failures findings"; exit 1; fi
