#!/usr/bin/env bash
# The soak: whole-game runs of the sanitizer build (AddressSanitizer and
# UndefinedBehaviorSanitizer), seeded, on every difficulty, with and without the invincible
# option, every game over continued. Each run must reach the ending with exit code 0 and no
# sanitizer report, and hold as many objects at each stage's start as at the first's
# (tests/scenario/SoakTest.cpp). The runs are shared out over parallel processes.
#
#   tools/soak.sh [runs] [processes]     (defaults: 50 runs, half the processors)
#
# STRATOBLAST_SOAK_BUILD names the build folder (default build/asan, configured with
# `cmake --preset asan` when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-50}
processes=${2:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}
build=${STRATOBLAST_SOAK_BUILD:-build/asan}
if [ ! -f "$build/CMakeCache.txt" ]; then
    if [ "$build" != build/asan ]; then
        echo "soak: $build is not configured" >&2
        exit 2
    fi
    cmake --preset asan >/dev/null
fi
cmake --build "$build" --target scenario_tests -j "$(nproc)" | tail -n 1

export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export STRATOBLAST_SOAK_RUNS=$runs
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
started=$(date +%s)
pids=()
for ((shard = 0; shard < processes; shard++)); do
    GTEST_TOTAL_SHARDS=$processes GTEST_SHARD_INDEX=$shard \
        "$build/tests/scenario_tests" --gtest_filter='Runs/Soak.*' >"$logs/$shard.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

grep -h '^soak run' "$logs"/*.log | sort -k3,3n
passed=$(cat "$logs"/*.log | grep -c '^\[       OK \] Runs/Soak' || true)
echo "soak: $passed of $runs runs clean in $(( $(date +%s) - started )) s ($processes processes)"
if [ "$status" -ne 0 ] || [ "$passed" -ne "$runs" ]; then
    grep -h -B2 -A20 'Failure\|FAILED \]' "$logs"/*.log >&2 || true
    exit 1
fi
