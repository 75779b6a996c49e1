#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs each for the given seconds (default 600) side by side
# over its seed corpus, and reports executions, coverage and crashes per target.
#   tools/fuzz.sh [seconds]
# What each run learns is kept in build/fuzz/corpus/<target>/ for the next run; a crash's
# input is written to build/fuzz/crashes/<target>/ and the script exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
build=build/fuzz
targets=(DataLoaderFuzzer ImageFuzzer InputScriptFuzzer RecordStoreFuzzer)

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz: clang++ is not installed" >&2
    exit 1
fi
# -O1 keeps the sanitizers' reports exact while running several times faster than -O0.
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS=-O1 \
    -DCMAKE_CXX_FLAGS=-O1 -DSTRATOBLAST_FUZZ=ON -DSTRATOBLAST_SANITIZE=ON \
    -DSTRATOBLAST_WERROR=ON -DSTRATOBLAST_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j "${JOBS:-$(nproc)}" >/dev/null

# The record store syncs every save; a memory-backed scratch folder keeps that quick.
# libFuzzer ends a timed run without the targets' clean-up, so the script removes it.
scratch="${TMPDIR:-/tmp}"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch=/dev/shm; fi
scratch="$(mktemp -d "$scratch/stratoblast-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

# corpus/data_loader for DataLoaderFuzzer, and so on.
seeds_of() {
    echo "tests/fuzz/corpus/$(sed -E 's/Fuzzer$//; s/([a-z])([A-Z])/\1_\2/g' <<<"$1" | tr A-Z a-z)"
}

# The words each target's inputs are made of: PNG chunk names for the image reader, JSON for
# the rest.
dict_of() {
    if [ "$1" = ImageFuzzer ]; then echo tests/fuzz/png.dict; else echo tests/fuzz/json.dict; fi
}

run() {
    local target="$1" work="$build/corpus/$1" crashes="$build/crashes/$1/"
    mkdir -p "$work" "$crashes"
    # The runtime's own warnings (a damaged store moved aside, ...), under its name since no
    # application names it here, would drown the fuzzer's lines.
    set +e
    TMPDIR="$scratch" "$build/tests/fuzz/$target" -max_total_time="$seconds" \
        -print_final_stats=1 -dict="$(dict_of "$target")" -artifact_prefix="$crashes" \
        -timeout=30 -rss_limit_mb=4096 "$work" "$(seeds_of "$target")" 2>&1 |
        grep -av '^runtime: ' >"$build/$target.log"
    echo "${PIPESTATUS[0]}" >"$build/$target.status"
}

echo "fuzz: running ${targets[*]} for ${seconds} s each"
for target in "${targets[@]}"; do run "$target" & done
wait

failed=0
for target in "${targets[@]}"; do
    log="$build/$target.log"
    status="$(cat "$build/$target.status")"
    runs="$(sed -nE 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    cov="$(grep -aoE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)"
    features="$(grep -aoE 'ft: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)"
    corpus="$(find "$build/corpus/$target" -type f | wc -l)"
    if [ "$status" = 0 ]; then
        verdict=clean
    else
        verdict="CRASH (exit $status): $(ls "$build/crashes/$target/" | tr '\n' ' ')"
        failed=1
    fi
    printf 'fuzz: %-18s %9s runs  cov %6s  ft %6s  corpus %5s  %s\n' "$target" "${runs:-?}" \
        "${cov:-?}" "${features:-?}" "$corpus" "$verdict"
    if [ "$status" != 0 ]; then grep -aE 'ERROR|SUMMARY|property|#[0-9]+ 0x' "$log" | head -20; fi
done
exit "$failed"
