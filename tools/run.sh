#!/usr/bin/env bash
# Installs what is missing, builds the release binaries and starts the game. Until the game's
# own scenes exist this plays the fixture game headless and prints its state every second.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/tests/stratoblast_fixture --headless --data tests/fixture/data \
    --frames 600 --dump - --dump-every 60 "$@"
