#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need; with `web`,
# also those of the web version (Emscripten, Chromium and npm for its tests, and what unpacks
# and prepares the Debian sources that SDL2 and SQLite are built from), and a deb-src entry for
# the archive the machine already uses, so that `apt-get source` finds them.
# Installs as root directly, through sudo otherwise, and failing both prints the exact
# command to run and exits 1.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git clang-format
    libsdl2-dev libsdl2-image-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
    sox python3
    xvfb xauth xdotool x11-utils openbox imagemagick xdg-utils
    desktop-file-utils appstream groff-base
)
web=false
if [ "${1:-}" = web ]; then
    web=true
    packages+=(emscripten dpkg-dev xz-utils tcl chromium)
    # npm installs the browser tests' driver; a Node.js from elsewhere brings its own.
    command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

# Runs a command as root: directly, through sudo, or not at all (printing it, exit 1).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo "$@"
    else
        echo "setup: cannot change the system without root; run:" >&2
        printf '  sudo' >&2
        printf ' %q' "$@" >&2
        printf '\n' >&2
        exit 1
    fi
}

apt_updated=false

# The web version's libraries are built from Debian's own sources of the archive in use.
# A deb822 list gets a twin whose entries say deb-src; a one-line list gets deb-src lines.
if $web && ! grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list \
    /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        make_twin="sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
> /etc/apt/sources.list.d/stratoblast-deb-src.sources"
    else
        make_twin="cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | \
sed -n 's/^deb /deb-src /p' > /etc/apt/sources.list.d/stratoblast-deb-src.list"
    fi
    echo "setup: adding deb-src entries for the archive in use" >&2
    as_root sh -c "$make_twin"
    as_root apt-get update -qq
    apt_updated=true
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "setup: installing ${missing[*]}" >&2
$apt_updated || as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
