#!/usr/bin/env bash
# Rebuilds the sprite atlases from our own sources: draws the sprites, draws the font,
# and packs each sprites folder into the atlas.png and atlas.json beside it; then draws the
# desktop icon in its sizes into dist/icons.
#   tools/build_assets.sh            (builds the tools in build/release)
#   BUILD_DIR=build/mine tools/build_assets.sh
#   tools/build_assets.sh OUT        (writes under OUT instead of the repository)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$top}"
build="${BUILD_DIR:-$top/build/release}"
[[ "$build" = /* ]] || build="$top/$build"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target atlas_packer sprite_maker font_maker -j "$(nproc)"

tool() { find "$build/tools" -type f -name "$1" -perm -u+x | head -n 1; }
sprite_maker="$(tool sprite_maker)"
atlas_packer="$(tool atlas_packer)"

# The game's atlas: the demo and game sprites, then the font glyphs and the blank square.
# Each set's folder is cleared first so a sprite taken out of the set leaves the atlas too.
sprites="$out/assets/sprites"
mkdir -p "$sprites"
for set in demo game; do
    rm -rf "${sprites:?}/$set"
    "$sprite_maker" "$sprites" --set "$set"
done
"$(tool font_maker)" "$sprites"
"$atlas_packer" "$sprites" "$out/assets"

# The test fixture's own atlas from its two sprites.
fixture="$out/tests/fixture/assets"
rm -rf "$fixture/sprites"
mkdir -p "$fixture"
"$sprite_maker" "$fixture/sprites" --set fixture
"$atlas_packer" "$fixture/sprites" "$fixture"

# The desktop icon, from the ship's own recipe.
rm -rf "$out/dist/icons"
"$sprite_maker" "$out/dist/icons" --set icon
