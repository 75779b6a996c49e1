#!/usr/bin/env bash
# The shipped game in a real window (run under xvfb-run), played with the mouse as a player
# would: START on the title once it has faded in, HARD on the select screen, Escape to
# pause and a click to resume, START, and the game scene loads. The clicks wait for each screen in the
# state dump, so a slow machine only makes the run longer.
set -euo pipefail
binary=$1
data=$2
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

"$binary" --data "$data" --save-dir "$work/save" --seed 5 --exit-on-scene GameScene \
    --frames 36000 --dump "$work/dump.jsonl" --dump-every 5 2>"$work/err" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stratoblast$' | head -n 1)

# Waits until the dump shows `scene`, then for its fade-in of one second.
wait_for_scene() {
    for _ in $(seq 200); do
        if tail -n 1 "$work/dump.jsonl" 2>/dev/null | grep -q "\"scene\":\"$1\""; then
            sleep 1.5
            return
        fi
        sleep 0.1
    done
    echo "never reached $1" >&2
    cat "$work/err" >&2
    exit 1
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}

wait_for_scene TitleScene
click 270 600
wait_for_scene SelectScene
click 440 360
# On Hard no pods drop, and the select screen hides both pictures.
sleep 0.3
tail -n 1 "$work/dump.jsonl" | grep -q '"path":"Canvas/ItemSlantShotBack","name":"ItemSlantShotBack","tag":"Untagged","active":false' ||
    { echo "HARD was not chosen" >&2; exit 1; }
# Escape pauses: no frame goes by, and the first click only resumes, pressing nothing.
xdotool key --window "$window" Escape
sleep 0.3
before=$(wc -l <"$work/dump.jsonl")
sleep 1
after=$(wc -l <"$work/dump.jsonl")
[ "$before" = "$after" ] || { echo "frames went by while paused ($before, then $after)" >&2; exit 1; }
click 270 860
sleep 1.5
tail -n 1 "$work/dump.jsonl" | grep -q '"scene":"SelectScene"' &&
    tail -n 1 "$work/dump.jsonl" | grep -q '"FadePanelController":{"_status":"Wait"' ||
    { echo "the click that resumed pressed START" >&2; exit 1; }
click 270 860
wait "$game" || { cat "$work/err" >&2; exit 1; }
game=

last=$(tail -n 1 "$work/dump.jsonl")
grep -q '"scene":"GameScene"' <<<"$last" || { echo "the game scene never loaded" >&2; exit 1; }
echo "flow window: title -> select (HARD) -> game"
