#!/usr/bin/env bash
# Runs screen_cpu_bench on a private X server of 1920 x 1080 with a window
# manager, so that the program is full screen as on a common monitor.
#   bench/picture/screen-cpu.sh [--seconds S] [--rounds R] PROGRAM...
# e.g. bench/picture/screen-cpu.sh --seconds 60 --rounds 5 build/bin/wiebolds-halloween
set -u
bench=${WH_SCREEN_CPU_BENCH:-$(dirname "$0")/../../build/bin/screen_cpu_bench}
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)"; exit 1; }
done
display=":$((500 + RANDOM % 400))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
ready=$(mktemp -u)
trap 'kill "${wm:-}" "$xserver" 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
DISPLAY=$display openbox --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
  [ -e "$ready" ] && break
  sleep 0.1
done
DISPLAY=$display "$bench" --xserver "$xserver" "$@"
