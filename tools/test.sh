#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the sanitizers and runs every
# test (the benchmarks in a short bounded form).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/check-format.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
# The libFuzzer targets for a short while each, where clang is installed.
if command -v clang++ >/dev/null 2>&1; then
    tools/fuzz.sh 20
fi
