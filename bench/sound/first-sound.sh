#!/usr/bin/env bash
# Runs first_sound_bench on a private 800 x 600 X server with a window
# manager and a private audio server whose null sink it listens to.
#   bench/sound/first-sound.sh [--rounds R] [PROGRAM [PLAYER]]
# e.g. bench/sound/first-sound.sh --rounds 10 build-release/bin/wiebolds-halloween
set -u
bench=${WH_FIRST_SOUND_BENCH:-$(dirname "$0")/../../build-release/bin/first_sound_bench}
for tool in Xvfb openbox xdotool parec; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
source "$(dirname "$0")/../../scripts/test-servers.sh"
start_test_display 800x600
trap stop_test_servers EXIT
start_pulse_null_sink || { echo "No audio server could be started."; exit 1; }
DISPLAY=$WH_TEST_DISPLAY "$bench" --monitor "$WH_PULSE_SINK_NAME.monitor" "$@"
