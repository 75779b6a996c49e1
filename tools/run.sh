#!/usr/bin/env bash
# Installs what is missing, builds the release binaries and starts the game in a window.
# Options are passed on: for example --fullscreen, --difficulty hard --stage 3, or
# --headless --frames 600 --dump -. The runtime's demo scene opens with
# build/release/tests/stratoblast_fixture --data tests/demo/data.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/src/stratoblast "$@"
