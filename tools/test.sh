#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the web version and the game with
# the sanitizers and runs every test (the benchmarks in a short bounded form, the browser
# tests against the web version).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh web
tools/check-format.sh
tools/web.sh
# The browser tests' driver at the version the lockfile pins, into the build folder; it
# downloads no browser of its own.
if ! cmp -s tests/web/package-lock.json build/web-tests/package-lock.json \
    || [ ! -d build/web-tests/node_modules/playwright-core ]; then
    mkdir -p build/web-tests
    cp tests/web/package.json tests/web/package-lock.json build/web-tests/
    (cd build/web-tests && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
# The libFuzzer targets for a short while each, where clang is installed.
if command -v clang++ >/dev/null 2>&1; then
    tools/fuzz.sh 20
fi
