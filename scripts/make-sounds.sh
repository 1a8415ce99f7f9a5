#!/usr/bin/env bash
# Makes the six wave files of data/Sound (the sounds the chat program plays):
# short, quiet, 16-bit PCM mono 22050 Hz, each with short fades so nothing
# clicks. Needs sox. Usage: scripts/make-sounds.sh [output folder]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/data/Sound}"
command -v sox >/dev/null || { echo "make-sounds.sh: sox is not installed" >&2; exit 1; }
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# -D: no dither, so the same sox gives the same bytes on every run.
fmt=(-r 22050 -c 1 -b 16 -e signed-integer)
tone() {  # tone FILE SECONDS SYNTH-ARGS... -- EFFECTS...
    local file="$1" seconds="$2"; shift 2
    local synth=() effects=()
    while [[ $# -gt 0 && "$1" != "--" ]]; do synth+=("$1"); shift; done
    [[ $# -gt 0 ]] && shift
    effects=("$@")
    sox -D -n "${fmt[@]}" "$file" synth "$seconds" "${synth[@]}" "${effects[@]}"
}

# Key sound: a soft, very short tick.
tone "$out/KeyBoard.wav" 0.05 sine 1900 -- fade l 0.002 0.05 0.045 gain -n -24

# Start effect: a gentle rising sweep.
tone "$out/Button1.wav" 0.30 sine 440-880 -- fade q 0.01 0.30 0.12 gain -n -18

# Layout conversion "E/R": a short light click.
tone "$out/Button2.wav" 0.08 sine 1200 -- fade l 0.003 0.08 0.06 gain -n -20

# The user's phrase is sent: a small rising blip.
tone "$out/Button3.wav" 0.12 sine 600-900 -- fade q 0.005 0.12 0.07 gain -n -18

# The program answers: a two-tone chime (G5, then C6), each note with a soft
# octave overtone and a decaying tail.
tone "$tmp/chime1.wav" 0.15 sine 784 sine 1568 -- remix 1v0.8,2v0.2 fade l 0.005 0.15 0.13
tone "$tmp/chime2.wav" 0.20 sine 1046.5 sine 2093 -- remix 1v0.8,2v0.2 fade l 0.005 0.20 0.18
sox -D "$tmp/chime1.wav" "$tmp/chime2.wav" "${fmt[@]}" "$out/CpuSound.wav" gain -n -16

# Leave effect: a falling tone.
tone "$out/Close.wav" 0.40 sine 660-220 -- fade q 0.01 0.40 0.25 gain -n -18

for f in KeyBoard Button1 Button2 Button3 CpuSound Close; do
    printf '%-14s %ss\n' "$f.wav" "$(soxi -D "$out/$f.wav")"
done
