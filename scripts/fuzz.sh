#!/usr/bin/env bash
# Fuzzes each fuzz target for SECONDS, one after the other, in a clang build
# of its own (build-fuzz). New inputs found go to build-fuzz/corpus/TARGET;
# inputs that crash go to build-fuzz/crashes and are listed at the end (copy
# one into fuzz/corpus/TARGET once its fault is mended, so the test suite
# replays it from then on). Exit status 1 when any target found a crash.
#   scripts/fuzz.sh SECONDS [TARGET...]     TARGET: gif bmp profile (default all)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(gif bmp profile)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DWH_FUZZ=ON -DWH_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz --target "${targets[@]/%/_fuzz}"

# The settings target saves a file on every run; a memory file system keeps
# that from wearing on the disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

found=0
for target in "${targets[@]}"; do
  work=build-fuzz/corpus/$target
  crashes=build-fuzz/crashes/$target
  mkdir -p "$work" "$crashes"
  log=build-fuzz/$target.log
  echo "== $target: fuzzing for $seconds s (log: $log)"
  # One process on one core; new inputs go to the first folder, the seeds stay as they are.
  status=0
  build-fuzz/bin/${target}_fuzz -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true
  grep -E '^stat::(number_of_executed_units|peak_rss_mb|new_units_added)' "$log" || true
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$crashes")" ]; then
    found=1
    echo "   found a fault (exit status $status):"
    grep -E '^==[0-9]+==ERROR|^SUMMARY|runtime error|deadly signal|Test unit written' "$log" | head -5 || true
  fi
done
exit $found
