#!/usr/bin/env bash
# Sets up what is missing, builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DWH_TESTS=OFF
cmake --build build-release
exec build-release/bin/wiebolds-halloween "$@"
