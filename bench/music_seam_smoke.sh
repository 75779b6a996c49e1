#!/bin/sh
# The title piece's intro/loop seam on --audio-out: a bounded form of the seam check that
# tools/bench.sh runs for every piece.
#   music_seam_smoke.sh GAME SEAM_TOOL SOURCE_DIR
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1" --headless --data "$3/data" --scene TitleScene --frames 480 --save-dir "$work/save" \
    --audio-out "$work/title.wav" 2>/dev/null
"$2" "$work/title.wav" "$3/assets/sounds/game/bgm_title_intro.ogg" \
    "$3/assets/sounds/game/bgm_title_loop.ogg"
