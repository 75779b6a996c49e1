#!/usr/bin/env bash
# Makes the game's sound effects and music with sox, from nothing but its synthesiser.
#
# Effects are short mono 16-bit WAV files. Music is mono Ogg Vorbis at 48 kHz: each piece is
# built step by step (one step is a sixteenth note) from notes whose lengths are whole
# numbers of samples, so an intro and a loop have exact lengths and a loop's end meets its
# own start. Every note fades out inside its own step, so nothing rings across the seam.
#
#   music 0: the stage (A minor, 120 beats a minute), intro of 2 bars, loop of 4
#   music 1: the boss (D minor, 150 beats a minute), intro of 1 bar, loop of 4
#   music 6: the ending (C major, 90 beats a minute), loop of 4 bars, no intro
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$top/assets/sounds/game"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=48000
make=(sox -q -n -r "$rate" -c 1 -b 16)

# --- sound effects -----------------------------------------------------------------------
effect() {  # effect NAME SOX-ARGUMENTS... : a mono 16-bit effect from the synthesiser
    local name="$1"
    shift
    "${make[@]}" "$out/$name.wav" "$@"
}
mixed() {  # mixed NAME FILE... : several layers mixed and levelled
    local name="$1"
    shift
    sox -q -m "$@" -b 16 "$out/$name.wav" norm -4
}

effect se_shot synth 0.07 square 1400-500 fade 0 0.07 0.06 vol 0.3
effect se_tap synth 0.05 sine 1250 fade 0 0.05 0.045 vol 0.5
for f in 523.25 659.25 783.99 1046.5; do
    "${make[@]}" "$work/up_$f.wav" synth 0.055 triangle "$f" fade 0 0.055 0.03 vol 0.6
done
sox -q "$work"/up_523.25.wav "$work"/up_659.25.wav "$work"/up_783.99.wav "$work"/up_1046.5.wav \
    -b 16 "$out/se_powerup.wav" norm -3
"${make[@]}" "$work/sel_a.wav" synth 0.05 triangle 880 fade 0 0.05 0.02
"${make[@]}" "$work/sel_b.wav" synth 0.08 triangle 1318.5 fade 0 0.08 0.07
sox -q "$work/sel_a.wav" "$work/sel_b.wav" -b 16 "$out/se_select.wav" norm -5
"${make[@]}" "$work/go_a.wav" synth 0.12 square 587.33 fade 0 0.12 0.03 vol 0.5
"${make[@]}" "$work/go_b.wav" synth 0.35 square 880 fade 0 0.35 0.3 vol 0.5
sox -q "$work/go_a.wav" "$work/go_b.wav" -b 16 "$out/se_go.wav" vol 0.5 lowpass 4000 norm -3
# Explosions: filtered noise over a falling thump.
"${make[@]}" "$work/ex_noise.wav" synth 0.7 brownnoise vol 0.7 lowpass 1500 fade 0 0.7 0.65
"${make[@]}" "$work/ex_thump.wav" synth 0.7 sine 90-30 fade 0 0.7 0.6
mixed se_explosion "$work/ex_noise.wav" "$work/ex_thump.wav"
"${make[@]}" "$work/gx_noise.wav" synth 0.9 brownnoise vol 0.7 lowpass 600 fade 0 0.9 0.85
"${make[@]}" "$work/gx_thump.wav" synth 0.9 sine 70-22 fade 0 0.9 0.8
mixed se_groundexplosion "$work/gx_noise.wav" "$work/gx_thump.wav"
# Boss weapons: a rising charge that breaks into a roar; a wobbling plasma hum.
"${make[@]}" "$work/wc_charge.wav" synth 0.45 sawtooth 180-1400 fade 0.05 0.45 0.05 vol 0.5
"${make[@]}" "$work/wc_roar.wav" synth 0.5 pinknoise vol 0.7 lowpass 2500 fade 0 0.5 0.45
sox -q "$work/wc_charge.wav" "$work/wc_roar.wav" -b 16 "$out/se_wavecannon.wav" norm -3
"${make[@]}" "$work/pc_body.wav" synth 0.55 sine 320-900 synth sine amod 28 fade 0 0.55 0.4
"${make[@]}" "$work/pc_fizz.wav" synth 0.55 whitenoise vol 0.3 highpass 3000 fade 0 0.55 0.5
mixed se_plasmacannon "$work/pc_body.wav" "$work/pc_fizz.wav"

# --- music -------------------------------------------------------------------------------
frequency() {  # frequency NOTE : Hz of a note such as A2, C#4, Bb3
    awk -v n="$1" 'BEGIN {
        split("C C# D D# E F F# G G# A A# B", names, " ")
        flat["Db"] = "C#"; flat["Eb"] = "D#"; flat["Gb"] = "F#"; flat["Ab"] = "G#"; flat["Bb"] = "A#"
        octave = substr(n, length(n)); name = substr(n, 1, length(n) - 1)
        if (name in flat) name = flat[name]
        for (i = 1; i <= 12; ++i) if (names[i] == name) semitone = i - 1
        printf "%.3f", 440 * 2 ^ (((octave + 1) * 12 + semitone - 69) / 12) }'
}

# voice STEP VOICE TOKEN FILE : one step of a voice. A token is a note ("A2"), a drum
# ("k" kick, "s" snare, "h" hat) or "." for a rest. Step lengths are in samples.
voice() {
    local step="$1" kind="$2" token="$3" file="$4"
    local len="${step}s" tail
    tail="$((step * 7 / 10))s"
    if [[ "$token" == "." ]]; then
        "${make[@]}" "$file" synth "$len" sine 0 vol 0
        return
    fi
    case "$kind" in
        bass) "${make[@]}" "$file" synth "$len" square "$(frequency "$token")" \
                  vol 0.5 lowpass 900 fade 0.002 "$len" "$tail" ;;
        lead) "${make[@]}" "$file" synth "$len" square "$(frequency "$token")" \
                  vol 0.22 lowpass 3000 fade 0.003 "$len" "$tail" ;;
        pluck) "${make[@]}" "$file" synth "$len" triangle "$(frequency "$token")" \
                   fade 0.002 "$len" "$tail" vol 0.45 ;;
        drum)
            case "$token" in
                k) "${make[@]}" "$file" synth "$len" sine 140-40 fade 0 "$len" "$tail" vol 0.9 ;;
                s) "${make[@]}" "$file" synth "$len" whitenoise vol 0.5 lowpass 5000 highpass 900 \
                       fade 0 "$len" "$tail" ;;
                h) "${make[@]}" "$file" synth "$((step / 4))s" whitenoise vol 0.25 highpass 7000 \
                       fade 0 "$((step / 4))s" "$((step / 5))s" pad 0 "$((step - step / 4))s" ;;
            esac ;;
    esac
}

# track STEP VOICE OUT TOKENS... : the tokens, one step each, joined into one file
track() {
    local step="$1" kind="$2" dest="$3"
    shift 3
    local files=() i=0 token
    for token in "$@"; do
        voice "$step" "$kind" "$token" "$work/n_$i.wav"
        files+=("$work/n_$i.wav")
        i=$((i + 1))
    done
    sox -q "${files[@]}" "$dest"
    rm -f "${files[@]}"
}

# pad STEP OUT CHORD... : a soft chord per bar (16 steps); a chord is notes joined by "+"
pad() {
    local step="$1" dest="$2"
    shift 2
    local bars=() b=0 chord note
    local len=$((step * 16))
    for chord in "$@"; do
        local tones=()
        for note in ${chord//+/ }; do
            "${make[@]}" "$work/p_${b}_$note.wav" synth "${len}s" sine "$(frequency "$note")" \
                synth sine amod 5 fade 0.2 "${len}s" 0.6
            tones+=("$work/p_${b}_$note.wav")
        done
        sox -q -m "${tones[@]}" "$work/p_$b.wav"
        bars+=("$work/p_$b.wav")
        b=$((b + 1))
    done
    sox -q "${bars[@]}" "$dest"
}

# piece NAME LAYER... : mixes the layer files into a levelled mono Ogg Vorbis clip
piece() {
    local name="$1"
    shift
    sox -q -m "$@" -r "$rate" -c 1 "$work/$name.wav" norm -2
    sox -q "$work/$name.wav" -C 3 "$out/$name.ogg"
}

repeat() {  # repeat N WORDS... : the words N times
    local n="$1" i
    shift
    for ((i = 0; i < n; ++i)); do echo -n "$* "; done
}

# Music 0, the stage: A minor, Am F C G.
s0=6000  # a sixteenth at 120 beats a minute
arp0() { echo "$1 $2 $3 $2 $1 $2 $3 $4 $1 $2 $3 $2 $1 $3 $4 $3"; }
bass0() { echo "$1 . $1 . $2 . $1 $1 . $1 . $2 $1 . $2 ."; }
drums0="k . h . s . h . k k h . s . h h"
track $s0 bass "$work/b0i.wav" $(bass0 A2 A3) $(bass0 G2 G3)
track $s0 drum "$work/d0i.wav" $(repeat 4 k . . .) . . . . . . . . s . s . s s s s
track $s0 lead "$work/l0i.wav" $(repeat 16 .) E4 . A4 . B4 . C5 . D5 . E5 . D5 . B4 .
pad $s0 "$work/p0i.wav" A3+C4+E4 G3+B3+D4
piece bgm0_intro "$work/b0i.wav" "$work/d0i.wav" "$work/l0i.wav" "$work/p0i.wav"
track $s0 bass "$work/b0.wav" $(bass0 A2 A3) $(bass0 F2 F3) $(bass0 C3 C4) $(bass0 G2 G3)
track $s0 drum "$work/d0.wav" $(repeat 4 $drums0)
track $s0 pluck "$work/a0.wav" $(arp0 A4 C5 E5 A5) $(arp0 F4 A4 C5 F5) $(arp0 E4 G4 C5 E5) \
    $(arp0 D4 G4 B4 D5)
track $s0 lead "$work/l0.wav" E5 . . . D5 . C5 . D5 . E5 . . . A4 . \
    F5 . . . E5 . C5 . A4 . C5 . . . . . \
    G5 . . . E5 . C5 . D5 . E5 . G5 . . . \
    D5 . B4 . G4 . B4 . D5 . . . E5 . . .
pad $s0 "$work/p0.wav" A3+C4+E4 F3+A3+C4 G3+C4+E4 G3+B3+D4
piece bgm0_loop "$work/b0.wav" "$work/d0.wav" "$work/a0.wav" "$work/l0.wav" "$work/p0.wav"

# Music 1, the boss: D minor, Dm Bb C A, driving sixteenths.
s1=4800  # a sixteenth at 150 beats a minute
bass1() { echo "$(repeat 4 $1 $1 $2 $1)"; }
drums1="k . h k s . h . k . h k s . s h"
track $s1 bass "$work/b1i.wav" A2 A2 A2 A2 Bb2 Bb2 Bb2 Bb2 B2 B2 B2 B2 C3 C3 C#3 C#3
track $s1 drum "$work/d1i.wav" k . . . k . . . k . k . s s s s
track $s1 lead "$work/l1i.wav" A4 . . . Bb4 . . . B4 . . . C5 . C#5 .
piece bgm1_intro "$work/b1i.wav" "$work/d1i.wav" "$work/l1i.wav"
track $s1 bass "$work/b1.wav" $(bass1 D2 D3) $(bass1 Bb1 Bb2) $(bass1 C2 C3) $(bass1 A1 A2)
track $s1 drum "$work/d1.wav" $(repeat 4 $drums1)
track $s1 pluck "$work/a1.wav" $(repeat 4 D5 A4 F4 A4) $(repeat 4 D5 Bb4 F4 Bb4) \
    $(repeat 4 E5 C5 G4 C5) $(repeat 4 E5 C#5 A4 C#5)
track $s1 lead "$work/l1.wav" D5 . . . . . F5 . E5 . D5 . C5 . . . \
    Bb4 . . . . . D5 . F5 . . . G5 . . . \
    E5 . . . . . G5 . C6 . . . G5 . E5 . \
    C#5 . . . E5 . . . A5 . . . G5 . E5 .
pad $s1 "$work/p1.wav" D3+F3+A3 Bb2+D3+F3 C3+E3+G3 A2+C#3+E3
piece bgm1_loop "$work/b1.wav" "$work/d1.wav" "$work/a1.wav" "$work/l1.wav" "$work/p1.wav"

# Music 6, the ending: C major, Fmaj7 G Em Am, slow and open.
s6=8000  # a sixteenth at 90 beats a minute
arp6() { echo "$1 . $2 . $3 . $4 . $3 . $2 . $1 . $2 ."; }
track $s6 bass "$work/b6.wav" F2 $(repeat 15 .) G2 $(repeat 15 .) E2 $(repeat 15 .) \
    A2 $(repeat 7 .) G2 $(repeat 7 .)
track $s6 drum "$work/d6.wav" $(repeat 16 . . h .)
track $s6 pluck "$work/a6.wav" $(arp6 F4 A4 C5 E5) $(arp6 G4 B4 D5 G5) $(arp6 E4 G4 B4 E5) \
    $(arp6 A4 C5 E5 A5)
track $s6 lead "$work/l6.wav" A5 . . . . . G5 . E5 . . . C5 . . . \
    D5 . . . . . E5 . G5 . . . . . . . \
    B4 . . . . . C5 . E5 . . . G5 . . . \
    A5 . . . . . . . E5 . . . . . . .
pad $s6 "$work/p6.wav" F3+A3+C4+E4 G3+B3+D4 E3+G3+B3 A3+C4+E4
piece bgm6_loop "$work/b6.wav" "$work/d6.wav" "$work/a6.wav" "$work/l6.wav" "$work/p6.wav"
