#!/usr/bin/env bash
# A contributor's quick round: builds what changed in `build` (setting it up on
# the first run, warnings stopping the build as in ./test.sh) and runs every
# test that needs neither the test X server nor the audio sink, side by side.
# Those that do (labels `endtoend` and `sound`) are left to ./test.sh. The run
# sees no display, so a test that wanted one fails here instead of opening
# windows on the desktop. Other arguments go to ctest (`-R Hunt`, for one).
#
#   scripts/quick-test.sh
#   BUILD=build-other scripts/quick-test.sh -R Calendar
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
fi
cmake --build "$build"
env -u DISPLAY -u WAYLAND_DISPLAY -u WH_TEST_DISPLAY \
  ctest --test-dir "$build" --label-exclude 'endtoend|sound' --output-on-failure -j "$(nproc)" "$@"
