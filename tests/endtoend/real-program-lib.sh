# Sourced by the end-to-end scripts: the test X server and the real program's window.

# Points the run at the test X server (WH_TEST_DISPLAY, with a window manager),
# or skips the test when there is none.
use_test_display() {
  if [ -z "${WH_TEST_DISPLAY:-}" ]; then
    echo "SKIP: no test X server (run the suite through test.sh)"
    exit 77
  fi
  export DISPLAY=$WH_TEST_DISPLAY
  unset QT_QPA_PLATFORM
}

# The waits below are generous: on a loaded two-core machine a step that
# takes a tenth of a second alone can take many; they only tell a program
# that hangs from one that is slow.

# Sets `window` to the window of the program PID once it has appeared; fails
# showing LOG otherwise, with what became of the program: how it ended, or
# where each of its threads waits, so that a start that hung tells why.
wait_for_program_window() {
  local pid=$1 log=$2
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name "^Wiebold's Halloween$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "FAIL: no window appeared"
  cat "$log"
  describe_program_state "$pid"
  exit 1
}

describe_program_state() {
  local pid=$1
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "The program had ended, with status $?."
    return
  fi
  echo "The program still runs; its windows:"
  for found in $(xdotool search --pid "$pid" 2>/dev/null); do
    echo "  $found \"$(xdotool getwindowname "$found" 2>/dev/null)\""
  done
  if command -v gdb >/dev/null; then
    gdb -p "$pid" -batch -ex "thread apply all bt 30" 2>/dev/null | grep -E '^(Thread|#)'
  fi
}

# Waits until `window` covers the 1280 x 1024 test screen; fails otherwise.
wait_for_full_screen() {
  local size=""
  for _ in $(seq 150); do
    size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    [ "$size" = "1280x1024" ] && return 0
    sleep 0.1
  done
  echo "FAIL: window is $size, not full screen"
  exit 1
}

# Waits up to thirty seconds for the program PID to end and sets `status` to its
# exit status; fails naming WHAT it was asked to end by otherwise.
wait_for_program_end() {
  local pid=$1 what=$2
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the program did not end after $what"
    exit 1
  fi
  wait "$pid"
  status=$?
}
