#!/usr/bin/env bash
# Starts the real program on the test X server (WH_TEST_DISPLAY, with a window
# manager), waits for its window, checks that it covers the screen, sends the
# window system's close request (or, with "term", the session's SIGTERM) and
# expects the program to end with status 0.
set -u
program=$1
how=${2:-close}
source "$(dirname "$0")/real-program-lib.sh"
use_test_display

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
printf '[settings]\r\ninfo=1\r\n' > "$folder/data.pac"
"$folder/$(basename "$program")" >"$folder/out.log" 2>&1 &
pid=$!

wait_for_program_window "$pid" "$folder/out.log"

wait_for_full_screen

if [ "$how" = term ]; then
  kill -TERM "$pid"
else
  wmctrl -i -c "$window"
fi
wait_for_program_end "$pid" "the close request"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$folder/out.log"; exit 1; }
grep -q "info=1" "$folder/data.pac" || { echo "FAIL: data.pac lost its content"; exit 1; }
echo "PASS: full screen window, closed on request, exit status 0"
