#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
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

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

install=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "setup: installing ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${install[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"
else
    echo "setup: cannot install packages without root; run:" >&2
    echo "  sudo apt-get update && sudo ${install[*]}" >&2
    exit 1
fi
