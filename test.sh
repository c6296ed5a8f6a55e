#!/usr/bin/env bash
# Sets up what is missing, builds the program with its tests, and runs the whole
# suite twice: an ordinary build, then one under the address and undefined-
# behaviour sanitizers. The run brings its own X server (with a small window
# manager), its own Wayland compositor and its own audio server, and stops
# them again.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
source scripts/test-servers.sh
start_test_servers
trap stop_test_servers EXIT

run_suite() {
  local dir=$1; shift
  # Warnings stay at zero: here they stop the build. A user's Release build
  # with a newer compiler only shows them.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
  cmake --build "$dir"
  # Tests that share the display or the audio sink hold a lock; the rest run
  # side by side.
  ctest --test-dir "$dir" --output-on-failure --timeout 600 -j "$(nproc)"
}

run_suite build-test
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DWH_SANITIZE=ON
