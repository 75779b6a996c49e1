#!/usr/bin/env bash
# Runs the game under every address-space limit from the least it starts in up to enough to
# load and play, a megabyte apart: each run must play, or end with exit code 1 and a last line that
# says what failed, never an abort. The sanitizers' builds cannot run under such a limit,
# so this takes a build without them.
#
#   tools/memory_limits.sh [BINARY]     (default: build/ci/src/stratoblast)
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/ci/src/stratoblast}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
checked=0
# The least the program starts in at all: below it the C++ runtime cannot even throw.
least=16
until (ulimit -v $((least * 1024)) && exec "$binary" --help) >/dev/null 2>&1; do
    least=$((least + 1))
done
for args in "--check-data" "--headless --scene GameScene --seed 1 --frames 60"; do
    for megabytes in $(seq $((least + 1)) 80); do
        set +e
        # shellcheck disable=SC2086  # the options are words
        (ulimit -v $((megabytes * 1024)) && exec "$binary" $args --save-dir "$scratch/save") \
            >/dev/null 2>"$scratch/err"
        code=$?
        set -e
        last=$(tail -n 1 "$scratch/err")
        if [ "$code" = 0 ]; then continue; fi
        checked=$((checked + 1))
        if [ "$code" != 1 ] || [[ "$last" != "stratoblast: error: "* ]]; then
            echo "memory_limits: $args under $megabytes MB: exit $code: $last" >&2
            failures=$((failures + 1))
        fi
    done
done
echo "memory_limits: from $least MB, $checked runs out of memory, $failures without a clean ending"
[ "$failures" = 0 ]
