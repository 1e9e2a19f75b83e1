#!/usr/bin/env bash
# Draws the icon's PNG sizes from its SVG (Debian package librsvg2-bin) and
# gathers them into the Windows icon (icoutils). The PNGs and the .ico are
# committed, so that a build needs neither tool; run this again after
# changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.example.Veldra.svg -o "org.example.Veldra-$size.png"
done
# The sizes Windows asks for, each kept as PNG.
ico=()
for size in 16 24 32 48 64 256; do ico+=("--raw=org.example.Veldra-$size.png"); done
icotool -c -o org.example.Veldra.ico "${ico[@]}"
