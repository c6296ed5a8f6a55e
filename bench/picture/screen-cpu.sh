#!/usr/bin/env bash
# Runs screen_cpu_bench on a private X server of 1920 x 1080 with a window
# manager, so that the program is full screen as on a common monitor, and with
# a private audio server, so that its sounds cost what they cost a user.
#   bench/picture/screen-cpu.sh [--size WxH] [--seconds S] [--rounds R] PROGRAM...
# e.g. bench/picture/screen-cpu.sh --seconds 60 --rounds 5 build/bin/wiebolds-halloween
# (--size, given first, takes another screen size, e.g. 3840x2160)
set -u
bench=${WH_SCREEN_CPU_BENCH:-$(dirname "$0")/../../build/bin/screen_cpu_bench}
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
size=1920x1080
if [ "${1:-}" = --size ]; then
  size=$2
  shift 2
fi
source "$(dirname "$0")/../../scripts/test-servers.sh"
start_test_display "$size"
trap stop_test_servers EXIT
audio=()
if start_pulse_null_sink; then
  audio=(--audio-server "$WH_PULSE_PID")
else
  echo "No audio server: the program plays no sound in these runs."
fi
DISPLAY=$WH_TEST_DISPLAY "$bench" --xserver "$WH_XVFB_PID" "${audio[@]}" "$@"
