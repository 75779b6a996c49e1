#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the release with warnings as
# errors (the ci preset), checks with its asset makers that every generated asset is what
# its maker makes and that the game ends cleanly however little memory it is given, builds
# the web version, then builds with the sanitizers and runs every test (the benchmarks in a
# short bounded form, the browser tests against the web version). JOBS sets how many jobs
# build and test at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
tools/setup.sh web
tools/check-format.sh
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
BUILD_DIR=build/ci tools/check-assets.sh
tools/memory_limits.sh build/ci/src/stratoblast
tools/web.sh
tools/web/install_driver.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
# The libFuzzer targets for a short while each, where clang is installed.
if command -v clang++ >/dev/null 2>&1; then
    tools/fuzz.sh 20
fi
