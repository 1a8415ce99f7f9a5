#!/usr/bin/env bash
# Makes data/Images/Foto.bmp, the About box's picture of the author as a
# child: a small drawing of a five-year-old under the sun on a lawn, 179 x 108
# (the size the box stretches it to), 24-bit Windows bitmap. Needs
# ImageMagick. Usage: scripts/make-picture.sh [output file]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:-$root/data/Images/Foto.bmp}"
command -v convert >/dev/null || { echo "make-picture.sh: ImageMagick is not installed" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

# No text and no antialiasing: the same ImageMagick gives the same bytes on every run.
convert -size 179x108 xc:'#9fd3f0' +antialias \
    -fill '#6ab04c' -draw 'rectangle 0,80 178,107' \
    -fill '#f9d71c' -draw 'circle 155,18 155,30' \
    -fill '#ffffff' -draw 'ellipse 40,20 18,7 0,360' -draw 'ellipse 56,16 14,6 0,360' \
    -fill '#3c6fd1' -draw 'rectangle 78,56 100,84' \
    -fill '#2d2d2d' -draw 'rectangle 80,84 87,98' -draw 'rectangle 91,84 98,98' \
    -fill '#f2c7a5' -draw 'rectangle 70,58 77,74' -draw 'rectangle 101,58 108,74' \
    -fill '#f2c7a5' -draw 'circle 89,42 89,55' \
    -fill '#7a4b21' -draw 'ellipse 89,33 14,7 180,360' \
    -fill '#1a1a1a' -draw 'circle 84,41 84,43' -draw 'circle 94,41 94,43' \
    -stroke '#b03a2e' -fill none -draw 'arc 83,44 95,51 20,160' \
    -stroke none -fill '#e74c3c' -draw 'circle 130,70 130,75' -fill '#ffffff' -draw 'circle 130,70 130,72' \
    -type TrueColor BMP3:"$out"
identify "$out"
