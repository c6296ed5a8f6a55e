#!/usr/bin/env bash
# Starts the real program on the test X server (WH_TEST_DISPLAY, with a window
# manager), waits for its window, checks that it covers the screen, sends the
# window system's close request (or, with "term", the session's SIGTERM) and
# expects the program to end with status 0.
set -u
program=$1
how=${2:-close}
if [ -z "${WH_TEST_DISPLAY:-}" ]; then
  echo "SKIP: no test X server (run the suite through test.sh)"
  exit 77
fi
export DISPLAY=$WH_TEST_DISPLAY
unset QT_QPA_PLATFORM

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
printf '[settings]\r\ninfo=1\r\n' > "$folder/data.pac"
"$folder/$(basename "$program")" >"$folder/out.log" 2>&1 &
pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^Wiebold's Halloween$" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$folder/out.log"; exit 1; }

size=""
for _ in $(seq 50); do
  size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
  [ "$size" = "1280x1024" ] && break
  sleep 0.1
done
[ "$size" = "1280x1024" ] || { echo "FAIL: window is $size, not full screen"; exit 1; }

if [ "$how" = term ]; then
  kill -TERM "$pid"
else
  wmctrl -i -c "$window"
fi
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program did not end after the close request"
  exit 1
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$folder/out.log"; exit 1; }
grep -q "info=1" "$folder/data.pac" || { echo "FAIL: data.pac lost its content"; exit 1; }
echo "PASS: full screen window, closed on request, exit status 0"
