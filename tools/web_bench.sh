#!/usr/bin/env bash
# The web version's figures (docs/QUALITY.md): builds the web version and the desktop binary,
# installs the browser tests' driver, then measures in headless Chromium on a phone's
# viewport (tools/web/bench.mjs). Takes a few minutes; run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target stratoblast
tools/web/install_driver.sh
node tools/web/bench.mjs build/release/src/stratoblast
