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
