# Sourced by the end-to-end scripts that run the real program under the test
# run's Wayland compositor (tests/support/weston-session.sh): where its window
# lies, what the output shows, and the pointer and keys.

# Points the run at the test compositor, or skips the test when there is none.
use_test_wayland() {
  if [ -z "${WH_WAYLAND_RUNTIME:-}" ]; then
    echo "SKIP: no test Wayland compositor (run the suite through test.sh)"
    exit 77
  fi
  for tool in weston-debug weston-screenshooter xdotool convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
  done
  export XDG_RUNTIME_DIR=$WH_WAYLAND_RUNTIME WAYLAND_DISPLAY=$WH_WAYLAND_DISPLAY
  # The sounds stay silent: the run's audio sink is for the tests that listen.
  export PULSE_SERVER=unix:/nonexistent AUDIODEVICE=/nonexistent
  unset QT_QPA_PLATFORM
  read -r output_width output_height < <(DISPLAY=$WH_WAYLAND_HOST_X xdotool getdisplaygeometry)
  # The run before on the same compositor may still be on its way out: its
  # window would be taken for this run's.
  for _ in $(seq 100); do
    [ -z "$(window_area)" ] && return 0
    sleep 0.1
  done
  echo "FAIL: a window of an earlier run stays on the test compositor"
  exit 1
}

# "left top right bottom" of the program's window as the compositor shows it,
# without the frame around it; empty while it has none.
window_area() {
  weston-debug scene-graph 2>/dev/null | awk '
    /top-level window .Wiebold.s Halloween./ && !/background surface/ { found = 1; next }
    found && /position:/ { gsub(/[(),]/, " "); split($0, p, " "); area = p[2] " " p[3] " " p[5] " " p[6]; next }
    found && /opaque: / { gsub(/[(),\]]/, " "); split($0, o, " "); area = o[2] " " o[3] " " o[5] " " o[6] }
    found && (/outputs:/ || /^\tView/) { print area; exit }'
}

# Waits until the window's area is AREA ("left top right bottom", or a
# pattern for grep -E); fails naming WHAT otherwise.
wait_for_area() {
  local expected=$1 what=$2 area=""
  for _ in $(seq 100); do
    area=$(window_area)
    grep -qxE "$expected" <<<"$area" && return 0
    sleep 0.1
  done
  fail "$what: the window lies at \"$area\", not \"$expected\""
}

# Takes a picture of the output into FILE once what changed has been drawn.
screenshot() {
  local file=$1 shots
  shots=$(mktemp -d)
  sleep 1
  (cd "$shots" && weston-screenshooter >/dev/null 2>&1)
  mv "$shots"/*.png "$file" 2>/dev/null || fail "weston-screenshooter gave no picture"
  rmdir "$shots" 2>/dev/null
  [ -n "${WH_SCREENSHOTS:-}" ] && mkdir -p "$WH_SCREENSHOTS" && cp "$file" "$WH_SCREENSHOTS/"
  return 0
}

# Weston moves its pointer by the nested server's pointer motion, so the
# pointer goes to the corner first and then to the output point X Y.
click_output() {
  DISPLAY=$WH_WAYLAND_HOST_X xdotool mousemove 0 0 mousemove "$1" "$2" click 1
}

press_keys() {
  local window
  window=$(DISPLAY=$WH_WAYLAND_HOST_X xdotool search --class weston | head -n 1)
  DISPLAY=$WH_WAYLAND_HOST_X xdotool windowfocus --sync "$window" key "$@"
}

# Where the display shows in AREA ("left top right bottom"): sets `scale`,
# `origin_x` and `origin_y`, scaled to fit with its aspect kept, centred.
display_in() {
  read -r l t r b <<<"$1"
  read -r scale origin_x origin_y < <(awk -v l="$l" -v t="$t" -v w=$((r - l)) -v h=$((b - t)) 'BEGIN {
    s = w / 800; if (h / 600 < s) s = h / 600
    printf "%f %f %f\n", s, l + (w - 800 * s) / 2, t + (h - 600 * s) / 2 }')
}
output_x() { awk -v s="$scale" -v o="$origin_x" -v x="$1" 'BEGIN { printf "%d", o + (x + 0.5) * s }'; }
output_y() { awk -v s="$scale" -v o="$origin_y" -v y="$1" 'BEGIN { printf "%d", o + (y + 0.5) * s }'; }

colour_at() {  # screenshot, display x, y -> "r g b"
  convert "$1" -crop "1x1+$(output_x "$2")+$(output_y "$3")" -depth 8 txt:- |
    awk 'NR == 2 { gsub(/[()]/, "", $2); split($2, c, ","); print int(c[1]), int(c[2]), int(c[3]) }'
}

# How much of the display's rectangle X Y W H (display coordinates) in the
# screenshot is near the colour R G B, from 0 to 1.
share_of_colour() {
  local file=$1 x=$2 y=$3 w=$4 h=$5
  convert "$file" -crop "$(awk -v s="$scale" -v w="$w" -v h="$h" 'BEGIN { printf "%dx%d", w * s, h * s }')+$(output_x "$x")+$(output_y "$y")" \
    -fx "abs(r - $6 / 255) < 0.06 && abs(g - $7 / 255) < 0.06 && abs(b - $8 / 255) < 0.06 ? 1 : 0" \
    -format '%[fx:mean]' info:
}

at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
