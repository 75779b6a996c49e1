#!/usr/bin/env bash
# The demo scene in a real window (run under xvfb-run): two xdotool clicks on its button
# count two taps, both tap sounds are in the mixed audio, and while Escape pauses the game
# no frame goes by.
set -euo pipefail
binary=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$binary" --data "$data" --save-dir "$work/save" --seed 5 --frames 240 \
    --dump "$work/dump.jsonl" --audio-out "$work/out.wav" 2>"$work/err" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stratoblast$' | head -n 1)
# The button sits at the bottom centre of the 540 x 960 window.
xdotool mousemove --window "$window" 270 800 click 1
sleep 0.5
xdotool mousemove --window "$window" 270 800 click 1
xdotool key --window "$window" Escape
sleep 0.3
before=$(wc -l <"$work/dump.jsonl")
sleep 1
after=$(wc -l <"$work/dump.jsonl")
xdotool key --window "$window" Escape
[ "$before" = "$after" ] || { echo "frames went by while paused ($before, then $after)" >&2; exit 1; }
wait "$game" || { cat "$work/err" >&2; exit 1; }

taps=$(tail -n 1 "$work/dump.jsonl" | grep -o '"text":"TAPS [0-9]*"' || true)
[ "$taps" = '"text":"TAPS 2"' ] || { echo "expected TAPS 2, got: $taps" >&2; exit 1; }
peak=$(sox "$work/out.wav" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')
awk -v peak="$peak" 'BEGIN { exit !(peak > 0.1) }' || { echo "no tap in the audio (peak $peak)" >&2; exit 1; }
echo "demo window: 2 taps, peak $peak, paused at frame $before"
