#!/usr/bin/env bash
# Runs the sound tests (or, with --suite, the whole test suite) N times in a
# row on the test run's own X and audio servers, and tells how many runs
# failed and how many of them aborted (killed by a signal, or an assertion of
# a library on stderr). A flaky abort at exit shows up here, not in one run.
#
#   scripts/soak-sound-tests.sh 30            # build/bin/sound_tests, 30 times
#   scripts/soak-sound-tests.sh --suite 5     # ctest on build, 5 times
#   BUILD=build-sanitize scripts/soak-sound-tests.sh 10
set -u
cd "$(dirname "$0")/.."
suite=0
if [ "${1:-}" = --suite ]; then
  suite=1
  shift
fi
runs=${1:-30}
build=${BUILD:-build}
logs=$(mktemp -d "${TMPDIR:-/tmp}/wh-soak.XXXXXX")

source scripts/test-servers.sh
start_test_servers
trap stop_test_servers EXIT

failed=0
aborted=0
for run in $(seq "$runs"); do
  log="$logs/run-$run.log"
  if [ "$suite" -eq 1 ]; then
    ctest --test-dir "$build" --output-on-failure --timeout 600 -j "$(nproc)" >"$log" 2>&1
  else
    "$build/bin/sound_tests" >"$log" 2>&1
  fi
  status=$?
  verdict=passed
  if [ "$status" -gt 128 ] || grep -qE "Assertion .* failed|Aborted|Segmentation fault|\(Subprocess aborted\)|\(SEGFAULT\)|Exception: " "$log"; then
    aborted=$((aborted + 1))
    failed=$((failed + 1))
    verdict="ABORTED (status $status)"
  elif [ "$status" -ne 0 ]; then
    failed=$((failed + 1))
    verdict="FAILED (status $status)"
  fi
  echo "run $run of $runs: $verdict"
  [ "$verdict" = passed ] && rm -f "$log"
done

echo "$runs runs: $((runs - failed)) passed, $failed failed, $aborted of them aborted."
[ "$failed" -eq 0 ] && rm -rf "$logs" || echo "Logs of the failed runs: $logs"
[ "$failed" -eq 0 ]
