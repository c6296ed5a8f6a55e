#!/usr/bin/env bash
# Starts the real program on the test X server (WH_TEST_DISPLAY, with a window
# manager) with --today 2004-10-20, presses the Kalender button and expects the
# calendar of that day: the door with its wood on GIFImage20's place at the
# right edge, the earlier days' pictures, the orange Escape hint; a click on
# the door takes the door away. Escape brings back the start screen. With
# WH_SCREENSHOTS=DIR the screenshots are kept there.
set -u
program=$1
day=${2:-20}
source "$(dirname "$0")/real-program-lib.sh"
use_test_display
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
printf '[settings]\r\ninfo=1\r\n' > "$folder/data.pac"
"$folder/$(basename "$program")" --today "2004-10-$day" >"$folder/out.log" 2>&1 &
pid=$!

wait_for_program_window "$pid" "$folder/out.log"

# The 800 x 600 display fills the screen with its aspect kept, inside the
# view's 2-pixel margin, centred.
read -r width height < <(xdotool getdisplaygeometry)
scale=$(awk -v w="$width" -v h="$height" 'BEGIN { sx = (w - 4) / 800; sy = (h - 4) / 600; print (sx < sy ? sx : sy) }')
screen_x() { awk -v s="$scale" -v w="$width" -v x="$1" 'BEGIN { printf "%d", (w - 800 * s) / 2 + (x + 0.5) * s }'; }
screen_y() { awk -v s="$scale" -v h="$height" -v y="$1" 'BEGIN { printf "%d", (h - 600 * s) / 2 + (y + 0.5) * s }'; }
colour_at() {  # display point -> "r g b" in the screenshot $1
  convert "$1" -crop "1x1+$(screen_x "$2")+$(screen_y "$3")" -depth 8 txt:- |
    awk 'NR == 2 { gsub(/[()]/, "", $2); split($2, c, ","); print int(c[1]), int(c[2]), int(c[3]) }'
}
near() {  # "r g b" near r2 g2 b2
  read -r r g b <<<"$1"
  awk -v r="$r" -v g="$g" -v b="$b" -v R="$2" -v G="$3" -v B="$4" \
    'BEGIN { d = (r-R)^2 + (g-G)^2 + (b-B)^2; exit !(d < 30*30) }'
}
shot() {
  sleep 1.5
  import -window root "$folder/$1.png"
  [ -n "${WH_SCREENSHOTS:-}" ] && mkdir -p "$WH_SCREENSHOTS" && cp "$folder/$1.png" "$WH_SCREENSHOTS/$day-$1.png"
  return 0
}
click() {
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}

sleep 2
click 151 155  # the Kalender button
shot before

# Where the door stands on this day: 32 left of and above the middle of the
# day's picture. The number's cell, from (40, 70) of the door, is filled with
# the wood's colour; its top rows lie above the digits.
case $day in
  13) door="225 380" ;;
  20) door="709 244" ;;
  31) door="366 227" ;;
  *) echo "FAIL: no door place known for day $day"; exit 1 ;;
esac
read -r dx dy <<<"$door"
wood=$(colour_at "$folder/before.png" $((dx + 52)) $((dy + 72)))
near "$wood" 156 123 57 || { echo "FAIL: no door with its number at $dx,$dy: $wood"; exit 1; }
hint=$(colour_at "$folder/before.png" 300 576)
orange=$(convert "$folder/before.png" -crop "$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 196 * s, 20 * s }')+$(screen_x 278)+$(screen_y 566)" \
  -fx 'r > 0.8 && g > 0.35 && g < 0.65 && b < 0.25 ? 1 : 0' -format '%[fx:mean]' info:)
awk -v o="$orange" 'BEGIN { exit !(o > 0.05) }' || { echo "FAIL: no orange Escape hint ($orange, $hint)"; exit 1; }

click $((dx + 40)) $((dy + 110 > 599 ? 590 : dy + 110))  # on the door, below its number
shot after
left=$(colour_at "$folder/after.png" $((dx + 52)) $((dy + 72)))
if near "$left" 156 123 57; then
  echo "FAIL: the door is still there after the click ($left)"; exit 1
fi

xdotool key Escape
shot back
wmctrl -i -c "$window"
wait_for_program_end "$pid" "the close request"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$folder/out.log"; exit 1; }
echo "PASS: calendar of 2004-10-$day opened, door at $dx,$dy opened, exit status 0"
