#!/usr/bin/env bash
# The shipped game in a real window (run under xvfb-run), played with the mouse and the keys
# as a player would: START on the title once it has faded in, HARD on the select screen,
# START, and in the game the pause button and RESUME with the mouse, then Escape and the
# arrow keys down to QUIT TO TITLE, back on the title. The clicks wait for each screen in
# the state dump, so a slow machine only makes the run longer.
set -euo pipefail
binary=$1
data=$2
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

"$binary" --data "$data" --save-dir "$work/save" --seed 5 --frames 36000 \
    --dump "$work/dump.jsonl" --dump-every 5 2>"$work/err" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stratoblast$' | head -n 1)

# Waits until the last dumped line matches `$1`.
wait_for() {
    for _ in $(seq 200); do
        tail -n 1 "$work/dump.jsonl" 2>/dev/null | grep -q "$1" && return
        sleep 0.1
    done
    echo "never saw $1" >&2
    cat "$work/err" >&2
    exit 1
}
# Waits until the dump shows `scene`, then for its fade-in of one second.
wait_for_scene() {
    wait_for "\"scene\":\"$1\""
    sleep 1.5
}
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.3
}
keys() {
    xdotool mousemove --window "$window" 270 480 key --delay 150 "$@"
}
menu='"path":"Canvas/PausePanel","name":"PausePanel","tag":"Untagged","active"'

wait_for_scene TitleScene
click 270 600
wait_for_scene SelectScene
click 440 360
# On Hard no pods drop, and the select screen hides both pictures.
sleep 0.3
tail -n 1 "$work/dump.jsonl" | grep -q '"path":"Canvas/ItemSlantShotBack","name":"ItemSlantShotBack","tag":"Untagged","active":false' ||
    { echo "HARD was not chosen" >&2; exit 1; }
click 270 860
wait_for_scene GameScene

# The pause button at the top freezes the game behind the menu, RESUME runs it on.
click 270 36
wait_for "\"timeScale\":0.*$menu:true"
click 270 420
wait_for "\"timeScale\":1.*$menu:false"
# Escape, then down to QUIT TO TITLE and Enter.
keys Escape
wait_for "$menu:true"
keys Down Down Return
wait_for '"scene":"TitleScene"'
kill -TERM "$game"
wait "$game" || { cat "$work/err" >&2; exit 1; }
game=
echo "flow window: title -> select (HARD) -> game -> pause, resume -> pause -> title"
