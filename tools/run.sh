#!/usr/bin/env bash
# Installs what is missing, builds the release binaries and starts the game in a window.
# Until the game's own scenes exist this opens the demo scene; options are passed on
# (for example --fullscreen, or --headless --frames 600 --dump -).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/tests/stratoblast_fixture --data tests/demo/data "$@"
