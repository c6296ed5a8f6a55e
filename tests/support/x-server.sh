# Sourceable: starts an X server (Xvfb, Xephyr) on a display number that the
# server picks itself. A number drawn at random here could be one another
# run's server already holds: the new server then fails to start and its
# clients quietly talk to the other one.
#
#   source tests/support/x-server.sh
#   start_x_server Xvfb -screen 0 1280x1024x24 -nolisten tcp || echo "no X server"
#   DISPLAY=$x_display ...; kill "$x_pid"
#
# Sets x_display (":N") and x_pid. The server names its number once it
# accepts connections; a server that has not done so in ten seconds is
# stopped and the call fails.

start_x_server() {
  local answer
  answer=$(mktemp "${TMPDIR:-/tmp}/wh-x-server.XXXXXX") || return 1
  "$@" -displayfd 3 3>"$answer" >/dev/null 2>&1 &
  x_pid=$!
  x_display=""
  for _ in $(seq 100); do
    if grep -q '^[0-9][0-9]*$' "$answer"; then
      x_display=":$(head -n 1 "$answer")"
      break
    fi
    kill -0 "$x_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$answer"
  if [ -z "$x_display" ]; then
    kill "$x_pid" 2>/dev/null
    echo "x-server: $1 did not start" >&2
    return 1
  fi
}
