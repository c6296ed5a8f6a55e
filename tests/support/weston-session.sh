# Sourceable helpers that give a test run its own Wayland compositor: weston
# with its software renderer, nested in a private X server (Xvfb), with
# XWayland for programs that take the X path. xdotool on the private X server
# drives weston's pointer and keyboard; weston-screenshooter and weston-debug
# read what it shows. Nothing needs a GPU or touches a user's session.
#
#   source tests/support/weston-session.sh
#   start_weston_session [WIDTHxHEIGHT] || echo "no compositor, the Wayland tests will skip"
#   ... run tests (they read WH_WAYLAND_*) ...
#   stop_weston_session
#
# For the tests: WH_WAYLAND_RUNTIME (its XDG_RUNTIME_DIR), WH_WAYLAND_DISPLAY
# (its socket's name), WH_WAYLAND_XWAYLAND (XWayland's DISPLAY) and
# WH_WAYLAND_HOST_X (the X server weston's window lies on, for xdotool).

source "$(dirname "${BASH_SOURCE[0]}")/x-server.sh"

start_weston_session() {
    local size=${1:-1280x1024}
    if ! command -v weston >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
        echo "weston-session: weston or Xvfb is not installed" >&2
        return 1
    fi
    WH_WESTON_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wh-weston.XXXXXX") || return 1
    mkdir -p "$WH_WESTON_DIR/runtime" && chmod 700 "$WH_WESTON_DIR/runtime"
    start_x_server Xvfb -screen 0 "${size}x24" -nolisten tcp || { stop_weston_session; return 1; }
    WH_WAYLAND_HOST_X=$x_display WH_WESTON_XVFB_PID=$x_pid
    local tries
    WH_WAYLAND_DISPLAY=wh-wayland-$$-$RANDOM
    # --debug offers the screenshooter and the scene graph to any client.
    DISPLAY=$WH_WAYLAND_HOST_X XDG_RUNTIME_DIR="$WH_WESTON_DIR/runtime" \
        weston --backend=x11-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
        --socket="$WH_WAYLAND_DISPLAY" --idle-time=0 --debug --xwayland \
        --log="$WH_WESTON_DIR/weston.log" >/dev/null 2>&1 &
    WH_WESTON_PID=$!
    tries=0
    # Ready once its shell has put up the panel, and XWayland listens.
    until grep -q "xserver listening on display" "$WH_WESTON_DIR/weston.log" 2>/dev/null &&
          XDG_RUNTIME_DIR="$WH_WESTON_DIR/runtime" WAYLAND_DISPLAY=$WH_WAYLAND_DISPLAY \
          timeout 5 weston-debug scene-graph 2>/dev/null | grep -q "panel for output"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 150 ] || ! kill -0 "$WH_WESTON_PID" 2>/dev/null; then
            echo "weston-session: weston did not come up; its log:" >&2
            cat "$WH_WESTON_DIR/weston.log" >&2
            stop_weston_session
            return 1
        fi
        sleep 0.2
    done
    WH_WAYLAND_XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$WH_WESTON_DIR/weston.log" | head -n 1)
    # weston starts XWayland only when an X client first connects, and here
    # that first client was now and then told of a screen twice the output's
    # size and lost its first clicks; the runs are not about XWayland's start,
    # so one connection starts it before any of them.
    tries=0
    until DISPLAY=$WH_WAYLAND_XWAYLAND timeout 5 xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -gt 50 ] && { echo "weston-session: XWayland did not start" >&2; stop_weston_session; return 1; }
        sleep 0.2
    done
    export WH_WAYLAND_RUNTIME="$WH_WESTON_DIR/runtime" WH_WAYLAND_DISPLAY WH_WAYLAND_XWAYLAND WH_WAYLAND_HOST_X
}

stop_weston_session() {
    [ -n "${WH_WESTON_PID:-}" ] && kill "$WH_WESTON_PID" 2>/dev/null && wait "$WH_WESTON_PID" 2>/dev/null
    [ -n "${WH_WESTON_XVFB_PID:-}" ] && kill "$WH_WESTON_XVFB_PID" 2>/dev/null && wait "$WH_WESTON_XVFB_PID" 2>/dev/null
    [ -n "${WH_WESTON_DIR:-}" ] && rm -rf "$WH_WESTON_DIR"
    unset WH_WESTON_PID WH_WESTON_XVFB_PID WH_WESTON_DIR
    unset WH_WAYLAND_RUNTIME WH_WAYLAND_DISPLAY WH_WAYLAND_XWAYLAND WH_WAYLAND_HOST_X
    return 0
}
