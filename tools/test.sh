#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the web version and the game with
# the sanitizers and runs every test (the benchmarks in a short bounded form, the browser
# tests against the web version).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh web
tools/check-format.sh
tools/web.sh
tools/web/install_driver.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
# The libFuzzer targets for a short while each, where clang is installed.
if command -v clang++ >/dev/null 2>&1; then
    tools/fuzz.sh 20
fi
