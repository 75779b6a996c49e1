#!/usr/bin/env bash
# Makes the clips of the test fixture and the demo scene with sox.
#   tools/make_sounds.sh             (writes into the repository)
#   tools/make_sounds.sh OUT         (writes under OUT instead)
set -euo pipefail
top="${1:-$(dirname "$0")/..}"
fixture="$top/tests/fixture/assets/sounds"
demo="$top/assets/sounds/demo"
# Repeatable: any dither starts from the same seed each time, so the files come out the same.
sox() { command sox -R "$@"; }
mkdir -p "$fixture" "$demo"
# A short blip and a humming loop of exactly 55 cycles, so it loops without a click.
sox -n -r 48000 -c 1 -b 16 "$fixture/blip.wav" synth 0.08 sine 880 fade 0 0.08 0.04
sox -n -r 48000 -c 2 -b 16 "$fixture/hum.wav" synth 0.5 sine 110 vol 0.3
# Two steady levels, an intro of 4801 samples and a loop, to find the exact sample where
# the loop takes over from its intro.
sox -D -n -r 48000 -c 1 -b 16 "$fixture/intro_quarter.wav" synth 4801s sine 0 dcshift 0.25
sox -D -n -r 48000 -c 1 -b 16 "$fixture/loop_half.wav" synth 2400s sine 0 dcshift 0.5
# A bright tap: two short tones a fifth apart.
sox -n -r 48000 -c 1 -b 16 "$demo/tap.wav" synth 0.06 square 660 synth 0.06 sine fmod 990 \
    fade 0 0.06 0.05 vol 0.5
