#!/usr/bin/env bash
# The real program in a session without a D-Bus session bus (no address in
# the environment, no runtime folder): it must show its window without the
# D-Bus library starting a bus of its own, whose helper it would fork from
# the running program. A stand-in helper early in PATH tells whether one was
# started; the window must show and the program end on a close request.
set -u
program=$1
source "$(dirname "$0")/real-program-lib.sh"
use_test_display
if [ -e /usr/bin/dbus-launch ]; then
  # The library tries that one before it searches PATH.
  echo "SKIP: /usr/bin/dbus-launch is installed and would be run instead of the stand-in"
  exit 77
fi

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/"
printf '[settings]\r\ninfo=1\r\n' > "$folder/data.pac"
mkdir "$folder/bin"
printf '#!/bin/sh\ntouch "%s/helper-started"\nexit 1\n' "$folder" > "$folder/bin/dbus-launch"
chmod +x "$folder/bin/dbus-launch"
env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR PATH="$folder/bin:$PATH" \
  "$folder/$(basename "$program")" >"$folder/out.log" 2>&1 &
pid=$!

wait_for_program_window "$pid" "$folder/out.log"
wait_for_full_screen
# The toolkit asks for the bus as the window first shows, and on a thread
# of the program's at start-up.
sleep 1
[ -e "$folder/helper-started" ] && { echo "FAIL: the program started a session bus helper"; exit 1; }
wmctrl -i -c "$window"
wait_for_program_end "$pid" "the close request"
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$folder/out.log"; exit 1; }
echo "PASS: the window showed and no session bus helper was started"
