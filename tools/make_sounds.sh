#!/usr/bin/env bash
# Synthesises the game's sound effects and the easter-egg music loop with SoX
# (Debian: sox, libsox-fmt-base for Ogg Vorbis). The results are committed, so
# only someone changing a sound needs to run this.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sounds="$repo/assets/sounds"
music="$repo/assets/music"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$sounds" "$music"

command -v sox >/dev/null || { echo "make_sounds: sox not found (Debian package sox)" >&2; exit 1; }

# 44.1 kHz mono 16-bit PCM: plain WAV plays without a codec.
fmt=(-r 44100 -c 1 -b 16)

# semitones NOTE: a note name such as C5 or F#3 as semitones from A4, which
# is how synth takes a pitch after a '%'.
semitones() {
  local name="${1%[0-9]}" octave="${1: -1}" index
  case "$name" in
    C) index=0 ;; C#) index=1 ;; D) index=2 ;; D#) index=3 ;; E) index=4 ;; F) index=5 ;;
    F#) index=6 ;; G) index=7 ;; G#) index=8 ;; A) index=9 ;; A#) index=10 ;; B) index=11 ;;
    *) echo "make_sounds: bad note $1" >&2; exit 1 ;;
  esac
  echo $(((octave - 4) * 12 + index - 9))
}

# tone FILE SECONDS WAVE FREQ [FADE_OUT]: one note with a short attack so it doesn't click.
tone() {
  sox -R -n "${fmt[@]}" "$1" synth "$2" "$3" "$4" fade q 0.005 "$2" "${5:-0.05}"
}

# sequence OUT GAIN_DB FILE...: notes one after another, levelled.
sequence() {
  local out="$1" gain="$2"
  shift 2
  sox -R "$@" "${fmt[@]}" "$out" gain -n "$gain"
}

# Button press: a very short tick.
tone "$work/c.wav" 0.04 sine 1400 0.03
sequence "$sounds/click.wav" -6 "$work/c.wav"

# Loot: two bright coin pings.
tone "$work/l1.wav" 0.06 triangle 1760 0.03
tone "$work/l2.wav" 0.12 triangle 2637 0.10
sequence "$sounds/loot.wav" -4 "$work/l1.wav" "$work/l2.wav"

# Gear upgrade: a rising major arpeggio.
tone "$work/g1.wav" 0.08 square 523.25 0.03
tone "$work/g2.wav" 0.08 square 659.25 0.03
tone "$work/g3.wav" 0.22 square 783.99 0.18
sequence "$sounds/upgrade_gear.wav" -10 "$work/g1.wav" "$work/g2.wav" "$work/g3.wav"

# Tool upgrade: the same idea, lower and softer.
tone "$work/t1.wav" 0.09 triangle 392.00 0.03
tone "$work/t2.wav" 0.24 triangle 587.33 0.20
sequence "$sounds/upgrade_tool.wav" -4 "$work/t1.wav" "$work/t2.wav"

# New pet: a quick cheerful trill that climbs.
for i in 1 2 3 4; do
  tone "$work/p$i.wav" 0.06 sine "%$((12 + 2 * i))" 0.02
done
tone "$work/p5.wav" 0.30 sine 1760 0.25
sequence "$sounds/new_pet.wav" -4 "$work"/p{1,2,3,4,5}.wav

# Random event: a bell-like chord that swells and rings out.
sox -R -n "${fmt[@]}" "$work/e.wav" synth 0.8 sine 659.25 sine 830.61 sine 987.77 \
  channels 1 fade h 0.08 0.8 0.6 tremolo 6 30
sequence "$sounds/random_event.wav" -4 "$work/e.wav"

# Crucible demand met: a low gong with a slow decay.
sox -R -n "${fmt[@]}" "$work/d.wav" synth 1.0 sine 110 sine 165.5 sine 221 \
  channels 1 fade l 0.005 1.0 0.95
sequence "$sounds/crucible_demand.wav" -3 "$work/d.wav"

# Boss: a heavy thump, low tone over a burst of noise.
sox -R -n "${fmt[@]}" "$work/b1.wav" synth 0.35 sine 70 fade l 0.002 0.35 0.33
sox -R -n "${fmt[@]}" "$work/b2.wav" synth 0.35 brownnoise fade l 0.002 0.35 0.34
sox -R -m "$work/b1.wav" "$work/b2.wav" "${fmt[@]}" "$work/b.wav"
sequence "$sounds/boss.wav" -3 "$work/b.wav"

# Jackpot: a fast run up two octaves, then a held top note.
notes=(523.25 659.25 783.99 1046.50 1318.51 1567.98)
files=()
for i in "${!notes[@]}"; do
  tone "$work/j$i.wav" 0.06 square "${notes[$i]}" 0.02
  files+=("$work/j$i.wav")
done
tone "$work/jt.wav" 0.45 square 2093.00 0.40
sequence "$sounds/jackpot.wav" -12 "${files[@]}" "$work/jt.wav"

# No key: a short falling buzz.
sox -R -n "${fmt[@]}" "$work/k.wav" synth 0.25 sawtooth 300:150 fade q 0.005 0.25 0.08
sequence "$sounds/no_key.wav" -10 "$work/k.wav"

# Easter-egg music: eight bars at 120 bpm (16 s) of a plucked melody over a
# soft bass; every note ends within its own beat, so the loop joins cleanly.
melody=(E5 G5 A5 G5 E5 D5 C5 D5 E5 G5 A5 C6 B5 A5 G5 E5
  F5 A5 B5 A5 F5 E5 D5 E5 F5 A5 C6 A5 G5 E5 D5 C5)
bass=(C3 C3 A2 A2 F2 F2 G2 G2)
mfiles=()
for i in "${!melody[@]}"; do
  sox -R -n "${fmt[@]}" "$work/m$i.wav" synth 0.5 pluck "%$(semitones "${melody[$i]}")" fade q 0.005 0.5 0.15
  mfiles+=("$work/m$i.wav")
done
bfiles=()
for i in "${!bass[@]}"; do
  sox -R -n "${fmt[@]}" "$work/b$i.wav" synth 2.0 triangle "%$(semitones "${bass[$i]}")" fade h 0.02 2.0 0.3
  bfiles+=("$work/b$i.wav")
done
sox -R "${mfiles[@]}" "${fmt[@]}" "$work/melody.wav"
sox -R "${bfiles[@]}" "${fmt[@]}" "$work/bass.wav" gain -8
sox -R -m "$work/melody.wav" "$work/bass.wav" "${fmt[@]}" "$work/music.wav"
sox -R "$work/music.wav" -r 44100 -c 1 -C 3 "$music/easter_egg.ogg" gain -n -3

echo "make_sounds: wrote assets/sounds/*.wav and assets/music/easter_egg.ogg"
