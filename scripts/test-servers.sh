# Sourceable: an X server with a window manager for the end-to-end runs of the
# real program, a Wayland compositor (weston, nested in an X server of its own)
# for its runs on Wayland, and a private audio server with a null sink for the
# sound tests.

source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/pulse-null-sink.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/weston-session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../tests/support/x-server.sh"

# An X server of the given size (1280x1024 unless told) with a window manager,
# as WH_TEST_DISPLAY; its processes are WH_XVFB_PID and WH_OPENBOX_PID.
start_test_display() {
  local size=${1:-1280x1024}
  start_x_server Xvfb -screen 0 "${size}x24" -nolisten tcp || return 1
  WH_XVFB_DISPLAY=$x_display WH_XVFB_PID=$x_pid
  export WH_TEST_DISPLAY=$WH_XVFB_DISPLAY
  # Full screen needs a window manager; openbox tells when it is ready.
  DISPLAY=$WH_XVFB_DISPLAY openbox --startup "touch /tmp/wh-openbox-ready.$$" >/dev/null 2>&1 &
  WH_OPENBOX_PID=$!
  for _ in $(seq 50); do
    [ -e "/tmp/wh-openbox-ready.$$" ] && break
    sleep 0.1
  done
  rm -f "/tmp/wh-openbox-ready.$$"
}

stop_test_display() {
  kill "${WH_OPENBOX_PID:-}" "${WH_XVFB_PID:-}" 2>/dev/null || true
}

start_test_servers() {
  start_test_display
  start_weston_session || echo "No Wayland compositor: the tests on Wayland will skip."
  start_pulse_null_sink || echo "No audio server: the sound tests that listen will skip."
}

stop_test_servers() {
  stop_pulse_null_sink 2>/dev/null || true
  stop_weston_session
  stop_test_display
}
