#!/usr/bin/env bash
# The shipped game in a real window on a laptop's 1366 x 768 display, under a window manager
# (run under xvfb-run with that screen): the window opens fitted to the display in the
# game's shape, its frame whole on the screen; F11 takes it to full screen and the game
# keeps that in its records; the next start opens in full screen, and F11 there brings the
# window back, which is kept as well.
set -euo pipefail
binary=$1
data=$2
work=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$game" "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
game=
sleep 1

# Starts the game on the shared save folder; sets `game` and `window`.
start() {
    "$binary" --data "$data" --save-dir "$work/save" --seed 5 --frames 36000 \
        --dump "$work/dump.jsonl" --dump-every 5 2>"$work/err" &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stratoblast$' | head -n 1)
}
stop() {
    # SDL turns the signal into the player closing the window.
    kill -TERM "$game"
    wait "$game" || { cat "$work/err" >&2; exit 1; }
    game=
}
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "${WIDTH}x${HEIGHT}"
}
# Waits until the window has the size `$1`.
wait_for_size() {
    for _ in $(seq 100); do
        [ "$(geometry)" = "$1" ] && return
        sleep 0.1
    done
    echo "the window is $(geometry), not $1" >&2
    exit 1
}
# Waits until the last dumped line's records hold `$1`.
wait_for_record() {
    for _ in $(seq 100); do
        tail -n 1 "$work/dump.jsonl" 2>/dev/null | grep -q "\"records\":{[^}]*$1" && return
        sleep 0.1
    done
    echo "the records never held $1: $(tail -n 1 "$work/dump.jsonl" | grep -o '"records":{[^}]*}')" >&2
    exit 1
}
press_f11() {
    xdotool mousemove --window "$window" 10 10 key F11
}

start
# 960 pixels and a title bar do not fit 768: the window is as tall as fits, in 9:16, and
# its frame, title bar and all, lies on the screen.
wait_for_size 405x720
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
# The frame's left, right, top and bottom edges, as the window manager gives them.
read -r _ _ above below < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d , | awk '{print $3, $4, $5, $6}')
top=$((Y - above))
bottom=$((Y + HEIGHT + below))
[ "$top" -ge 0 ] && [ "$bottom" -le 768 ] ||
    { echo "the window runs off the screen: frame top $top, bottom $bottom" >&2; exit 1; }
press_f11
wait_for_size 1366x768
wait_for_record '"Fullscreen":1'
stop

start
wait_for_size 1366x768
press_f11
wait_for_size 405x720
wait_for_record '"Fullscreen":0'
stop
echo "full screen window: fitted 405x720 (frame $top to $bottom), full screen kept and undone"
