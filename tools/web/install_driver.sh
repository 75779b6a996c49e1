#!/usr/bin/env bash
# Installs the browser tests' driver (playwright-core, at the version tests/web's lockfile
# pins) into build/web-tests/, once for each lockfile. It downloads no browser of its own:
# the tests use Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
if ! cmp -s tests/web/package-lock.json build/web-tests/package-lock.json ||
    [ ! -d build/web-tests/node_modules/playwright-core ]; then
    mkdir -p build/web-tests
    cp tests/web/package.json tests/web/package-lock.json build/web-tests/
    (cd build/web-tests && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
