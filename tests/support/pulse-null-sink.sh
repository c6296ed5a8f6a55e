# Sourceable helpers that give a test run its own PulseAudio server with one
# null sink, so sound tests can record what the program plays without touching
# a user's real audio server or speakers.
#
#   source tests/support/pulse-null-sink.sh
#   start_pulse_null_sink || echo "no audio server, sound tests will skip"
#   ... run tests (children inherit PULSE_SERVER) ...
#   stop_pulse_null_sink
#
# The server lives in a private temporary folder (runtime, state, config and
# socket), runs as root as well, and listens only on its own unix socket.

WH_PULSE_SINK_NAME=wh_null

start_pulse_null_sink() {
    if ! command -v pulseaudio >/dev/null 2>&1 || ! command -v pactl >/dev/null 2>&1; then
        echo "pulse-null-sink: pulseaudio or pactl is not installed" >&2
        return 1
    fi
    WH_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/wh-pulse.XXXXXX") || return 1
    mkdir -p "$WH_PULSE_DIR/runtime" "$WH_PULSE_DIR/state" "$WH_PULSE_DIR/config" || return 1
    chmod 700 "$WH_PULSE_DIR/runtime"
    local socket="$WH_PULSE_DIR/runtime/native"

    # The server's own environment points every folder it may write into our
    # temporary one; the variables are set only for this child.
    XDG_RUNTIME_DIR="$WH_PULSE_DIR/runtime" \
    PULSE_RUNTIME_PATH="$WH_PULSE_DIR/runtime" \
    PULSE_STATE_PATH="$WH_PULSE_DIR/state" \
    XDG_CONFIG_HOME="$WH_PULSE_DIR/config" \
    HOME="$WH_PULSE_DIR" \
    pulseaudio --daemonize=no --system=false --exit-idle-time=-1 \
        --use-pid-file=false --disable-shm=true -n \
        --load="module-null-sink sink_name=$WH_PULSE_SINK_NAME rate=44100 channels=2" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
        >"$WH_PULSE_DIR/server.log" 2>&1 &
    WH_PULSE_PID=$!

    WH_PULSE_PREVIOUS_SERVER=${PULSE_SERVER-__unset__}
    export PULSE_SERVER="unix:$socket"
    local tries=0
    until pactl info >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ] || ! kill -0 "$WH_PULSE_PID" 2>/dev/null; then
            echo "pulse-null-sink: the server did not answer; its log:" >&2
            cat "$WH_PULSE_DIR/server.log" >&2
            stop_pulse_null_sink
            return 1
        fi
        sleep 0.1
    done
    pactl set-default-sink "$WH_PULSE_SINK_NAME" &&
        pactl set-default-source "$WH_PULSE_SINK_NAME.monitor"
}

stop_pulse_null_sink() {
    if [ -n "${WH_PULSE_PID:-}" ]; then
        kill "$WH_PULSE_PID" 2>/dev/null
        wait "$WH_PULSE_PID" 2>/dev/null
    fi
    if [ -n "${WH_PULSE_DIR:-}" ] && [ -d "$WH_PULSE_DIR" ]; then
        rm -rf "$WH_PULSE_DIR"
    fi
    if [ "${WH_PULSE_PREVIOUS_SERVER-__unset__}" = "__unset__" ]; then
        unset PULSE_SERVER
    else
        export PULSE_SERVER="$WH_PULSE_PREVIOUS_SERVER"
    fi
    unset WH_PULSE_PID WH_PULSE_DIR WH_PULSE_PREVIOUS_SERVER
}
