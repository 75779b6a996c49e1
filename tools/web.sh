#!/usr/bin/env bash
# Installs what is missing and builds the web version into build/web/: our own page, the
# game compiled with Emscripten, its data and assets, the manifest, the service worker and
# the icons. The libraries (SDL2, SQLite, stb) are built from Debian's sources once, into
# build/emscripten/deps/. With --serve [PORT] it then serves the page at
# http://127.0.0.1:PORT/ (default 8000) until stopped.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
port=8000
if [ "${1:-}" = --serve ]; then
    serve=true
    port=${2:-8000}
elif [ $# -gt 0 ]; then
    echo "usage: tools/web.sh [--serve [PORT]]" >&2
    exit 2
fi

tools/setup.sh web
# Debian's Emscripten finds its JavaScript tools through Debian's node modules, whichever
# node is on PATH.
export NODE_PATH=/usr/share/nodejs
tools/web/build_deps.sh build/emscripten/deps
cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-$(nproc)}"

if $serve; then
    echo "web: serving build/web at http://127.0.0.1:$port/" >&2
    exec node tools/web/serve.mjs build/web "$port"
fi
