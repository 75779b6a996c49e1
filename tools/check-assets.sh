#!/usr/bin/env bash
# Rebuilds every generated asset into a scratch folder with the makers in tools/ and fails
# on any byte that differs from the repository's files: the atlases with their sprites and
# glyphs, the desktop icons, the sound effects, the demo and test clips, the music, and the scenery and stage
# templates. A file the makers no longer make counts as a difference too.
#   tools/check-assets.sh            (builds the makers in build/release)
#   BUILD_DIR=build/ci tools/check-assets.sh
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
out="$scratch/out"
log="$scratch/log"

quietly() {  # quietly MAKER ARGUMENT... : runs one maker quietly, showing its output if it fails
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "check-assets: $* failed" >&2
        exit 1
    fi
}
quietly "$top/tools/build_assets.sh" "$out"
quietly "$top/tools/make_game_sounds.sh" "$out"
quietly "$top/tools/make_sounds.sh" "$out"
quietly "$top/tools/make_music.sh" "$out"
quietly python3 "$top/tools/make_grounds.py" "$out"
quietly python3 "$top/tools/make_stages.py" "$out"

# The makers own assets/ (but for the music's scores), the fixture's assets and the icons
# whole; among the templates they write only some, beside the hand-made ones.
status=0
diff -rq --exclude=music "$top/assets" "$out/assets" || status=1
diff -rq "$top/tests/fixture/assets" "$out/tests/fixture/assets" || status=1
diff -rq "$top/dist/icons" "$out/dist/icons" || status=1
for template in "$out"/data/templates/*.json; do
    cmp -s "$template" "$top/data/templates/$(basename "$template")" ||
        { echo "data/templates/$(basename "$template") differs" && status=1; }
done
if [ "$status" -ne 0 ]; then
    echo "check-assets: the generated assets above differ from what their makers make now;" \
        "rerun the makers (see README) and commit what they write" >&2
    exit 1
fi
echo "check-assets: every generated asset is the same as its maker makes it"
