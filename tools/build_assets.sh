#!/usr/bin/env bash
# Rebuilds the sprite atlases from our own sources: draws the sprites, draws the font,
# and packs each sprites folder into the atlas.png and atlas.json beside it.
#   tools/build_assets.sh            (builds the tools in build/release)
#   BUILD_DIR=build/mine tools/build_assets.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build/release}"
[[ "$build" = /* ]] || build="$top/$build"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(atlas_packer sprite_maker)
font=0
# Read the target list whole: grep -q stopping early would fail the pipe.
if grep -qw font_maker <<<"$(cmake --build "$build" --target help)"; then
    targets+=(font_maker)
    font=1
fi
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

tool() { find "$build/tools" -type f -name "$1" -perm -u+x | head -n 1; }
sprite_maker="$(tool sprite_maker)"
atlas_packer="$(tool atlas_packer)"

# The game's atlas: the demo and game sprites, then the font glyphs and the blank square.
# Each set's folder is cleared first so a sprite taken out of the set leaves the atlas too.
sprites="$top/assets/sprites"
for set in demo game; do
    rm -rf "${sprites:?}/$set"
    "$sprite_maker" "$sprites" --set "$set"
done
if [ "$font" -eq 1 ]; then
    "$(tool font_maker)" "$sprites"
else
    echo "build_assets: no font_maker target; the font glyphs already in $sprites stay as they are"
fi
"$atlas_packer" "$sprites" "$top/assets"

# The test fixture's own atlas from its two sprites.
fixture="$top/tests/fixture/assets"
rm -rf "$fixture/sprites"
"$sprite_maker" "$fixture/sprites" --set fixture
"$atlas_packer" "$fixture/sprites" "$fixture"
