#!/usr/bin/env bash
# Installs what is missing, builds the game (and nothing else: no tests, benchmarks or
# asset makers) in build/release and starts it in a window. Options are passed on: for
# example --fullscreen, --difficulty hard --stage 3, or --headless --frames 600 --dump -.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target stratoblast -j "$(nproc)"
exec build/release/src/stratoblast "$@"
