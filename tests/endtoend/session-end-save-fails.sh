#!/usr/bin/env bash
# The end of a session while the game screen is open and data.pac cannot be
# written. With "once" (one SIGTERM): no box waits, the failed save is one
# line on stderr, the closing goes on and the program ends with status 1.
# With "twice" (a second signal arrives while the first is being handled):
# the program ends at once, by that signal, instead of finishing its closing.
set -u
program=$1
how=${2:-once}
source "$(dirname "$0")/real-program-lib.sh"
use_test_display

folder=$(mktemp -d)
trap 'kill -KILL "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
printf '[settings]\r\ninfo=1\r\n[highscores]\r\nHexe=70\r\n' > "$folder/data.pac"
cp "$folder/data.pac" "$folder/data.pac.before"
"$folder/$(basename "$program")" >"$folder/out.log" 2>"$folder/err.log" &
pid=$!

wait_for_program_window "$pid" "$folder/err.log"
wait_for_full_screen

# The Shooter button lies at 547,133 of the 800x600 display, which the
# window shows scaled to fit (1280x960, centred).
sleep 1
xdotool mousemove --window "$window" $((580 * 1280 / 800)) $((32 + 160 * 1280 / 800)) click 1
sleep 2
chmod 0444 "$folder/data.pac"

if [ "$how" = twice ]; then
  kill -STOP "$pid"
  kill -TERM "$pid"
  kill -HUP "$pid"
  kill -CONT "$pid"
else
  kill -TERM "$pid"
fi
wait_for_program_end "$pid" "the session's signal"
cmp -s "$folder/data.pac" "$folder/data.pac.before" || { echo "FAIL: data.pac changed"; exit 1; }
expected_line="Wiebold's Halloween: Unable to write to $folder/data.pac."
if [ "$how" = twice ]; then
  # Whichever of the two is handled second ends the program, by its own signal,
  # instead of the closing's status 1. Both arrive at once here, and the kernel
  # may hand them to two threads: the closing may have begun (its line on
  # stderr) before the second is taken, so only how the program ended tells.
  [ "$status" -eq $((128 + 1)) ] || [ "$status" -eq $((128 + 15)) ] ||
    { echo "FAIL: exit status $status, not ended by a signal of the session"; cat "$folder/err.log"; exit 1; }
  echo "PASS: a second signal ended the program at once"
else
  [ "$status" -eq 1 ] || { echo "FAIL: exit status $status, not 1"; cat "$folder/err.log"; exit 1; }
  grep -qxF "$expected_line" "$folder/err.log" || { echo "FAIL: no line '$expected_line' on stderr"; cat "$folder/err.log"; exit 1; }
  echo "PASS: the failed save is one line on stderr, exit status 1"
fi
