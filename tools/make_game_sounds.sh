#!/usr/bin/env bash
# Makes the game's sound effects with sox, from nothing but its synthesiser: short mono
# 16-bit WAV files in assets/sounds/game/. The music comes from tools/make_music.sh.
#   tools/make_game_sounds.sh        (writes into the repository)
#   tools/make_game_sounds.sh OUT    (writes OUT/assets/sounds/game instead)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$top}/assets/sounds/game"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Every sox here runs repeatable: its noise and its dither start from the same seed each
# time, so the same script makes the same files byte for byte.
sox() { command sox -R "$@"; }

rate=48000
make=(sox -q -n -r "$rate" -c 1 -b 16)

effect() {  # effect NAME SOX-ARGUMENTS... : a mono 16-bit effect from the synthesiser
    local name="$1"
    shift
    "${make[@]}" "$out/$name.wav" "$@"
}
mixed() {  # mixed NAME PEAK-DB FILE... : several layers mixed and levelled to a peak
    local name="$1" peak="$2"
    shift 2
    sox -q -m "$@" -b 16 "$out/$name.wav" norm "$peak"
}

# The shot plays many times a second, so it stays quiet: a falling blip with a click of
# noise at its front. The tap is a short bright tick of two partials.
"${make[@]}" "$work/shot_tone.wav" synth 0.07 square 1400-500 fade 0 0.07 0.06 vol 0.8
"${make[@]}" "$work/shot_click.wav" synth 0.012 whitenoise vol 0.6 highpass 3000 fade 0 0.012 0.01 \
    pad 0 0.058
mixed se_shot -9 "$work/shot_tone.wav" "$work/shot_click.wav"
"${make[@]}" "$work/tap_low.wav" synth 0.05 sine 1250 fade 0 0.05 0.045 vol 0.8
"${make[@]}" "$work/tap_high.wav" synth 0.05 triangle 2500 fade 0 0.05 0.03 vol 0.4
mixed se_tap -6 "$work/tap_low.wav" "$work/tap_high.wav"
for f in 523.25 659.25 783.99 1046.5; do
    "${make[@]}" "$work/up_$f.wav" synth 0.055 triangle "$f" fade 0 0.055 0.03 vol 0.6
done
sox -q "$work"/up_523.25.wav "$work"/up_659.25.wav "$work"/up_783.99.wav "$work"/up_1046.5.wav \
    -b 16 "$out/se_powerup.wav" norm -3
"${make[@]}" "$work/sel_a.wav" synth 0.05 triangle 880 fade 0 0.05 0.02 vol 0.8
"${make[@]}" "$work/sel_b.wav" synth 0.08 triangle 1318.5 fade 0 0.08 0.07 vol 0.8
sox -q "$work/sel_a.wav" "$work/sel_b.wav" -b 16 "$out/se_select.wav" norm -5
"${make[@]}" "$work/go_a.wav" synth 0.12 square 587.33 fade 0 0.12 0.03 vol 0.5
"${make[@]}" "$work/go_b.wav" synth 0.35 square 880 fade 0 0.35 0.3 vol 0.5
sox -q "$work/go_a.wav" "$work/go_b.wav" -b 16 "$out/se_go.wav" vol 0.5 lowpass 4000 norm -3
# Explosions: a crackling burst and rumbling noise over a falling thump, the loudest
# effects of all so that they break through the music.
"${make[@]}" "$work/ex_noise.wav" synth 0.7 brownnoise vol 0.7 lowpass 1500 fade l 0 0.7 0.65
"${make[@]}" "$work/ex_crackle.wav" synth 0.3 whitenoise vol 0.7 lowpass 5000 tremolo 37 90 \
    fade l 0 0.3 0.28 vol 0.5 pad 0 0.4
"${make[@]}" "$work/ex_thump.wav" synth 0.7 sine 110-30 fade 0 0.7 0.6 vol 0.9
mixed se_explosion -1 "$work/ex_noise.wav" "$work/ex_crackle.wav" "$work/ex_thump.wav"
"${make[@]}" "$work/gx_noise.wav" synth 0.9 brownnoise vol 0.7 lowpass 600 tremolo 11 40 \
    fade l 0 0.9 0.85
"${make[@]}" "$work/gx_crackle.wav" synth 0.4 whitenoise vol 0.7 lowpass 2500 tremolo 23 90 \
    fade l 0 0.4 0.38 vol 0.5 pad 0 0.5
"${make[@]}" "$work/gx_thump.wav" synth 0.9 sine 80-22 fade 0 0.9 0.8 vol 0.9
mixed se_groundexplosion -1 "$work/gx_noise.wav" "$work/gx_crackle.wav" "$work/gx_thump.wav"
# Boss weapons: a rising charge that breaks into a roar; a wobbling plasma hum.
"${make[@]}" "$work/wc_charge.wav" synth 0.45 sawtooth 180-1400 fade 0.05 0.45 0.05 vol 0.5
"${make[@]}" "$work/wc_roar.wav" synth 0.5 pinknoise vol 0.7 lowpass 2500 fade 0 0.5 0.45
sox -q "$work/wc_charge.wav" "$work/wc_roar.wav" -b 16 "$out/se_wavecannon.wav" norm -3
"${make[@]}" "$work/pc_body.wav" synth 0.55 sine 320-900 synth sine amod 28 fade 0 0.55 0.4 vol 0.8
"${make[@]}" "$work/pc_fizz.wav" synth 0.55 whitenoise vol 0.3 highpass 3000 fade 0 0.55 0.5
mixed se_plasmacannon -4 "$work/pc_body.wav" "$work/pc_fizz.wav"
