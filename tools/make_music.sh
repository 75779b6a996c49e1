#!/usr/bin/env bash
# Renders the game's music from its text scores: every assets/music/NAME.score becomes
# assets/sounds/game/NAME_intro.ogg (when the score has an intro) and NAME_loop.ogg, mono
# Ogg Vorbis at 48 kHz. The scores' format is described in assets/music/README.md.
#   tools/make_music.sh            (builds music_maker in build/release)
#   BUILD_DIR=build/mine tools/make_music.sh
#   tools/make_music.sh OUT        (writes OUT/assets/sounds/game instead)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$top/build/release}"
[[ "$build" = /* ]] || build="$top/$build"
out="${1:-$top}/assets/sounds/game"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target music_maker -j "$(nproc)"
maker="$(find "$build/tools" -type f -name music_maker -perm -u+x | head -n 1)"

mkdir -p "$out"
for score in "$top"/assets/music/*.score; do
    name="$(basename "$score" .score)"
    # A score that has lost its intro must not leave the old one behind.
    rm -f "$out/${name}_intro.ogg" "$out/${name}_loop.ogg"
    "$maker" "$score" "$work/$name"
    for wav in "$work/$name"_*.wav; do
        # Repeatable, so each stream keeps the same serial number from one run to the next.
        sox -R -q "$wav" -C 4 "$out/$(basename "$wav" .wav).ogg"
    done
done
