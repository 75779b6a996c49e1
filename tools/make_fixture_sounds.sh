#!/usr/bin/env bash
# Makes the test fixture's two clips: a short blip and a humming loop.
set -euo pipefail
out="$(dirname "$0")/../tests/fixture/assets/sounds"
mkdir -p "$out"
sox -n -r 48000 -c 1 -b 16 "$out/blip.wav" synth 0.08 sine 880 fade 0 0.08 0.04
sox -n -r 48000 -c 2 -b 16 "$out/hum.wav" synth 0.5 sine 110 vol 0.3
