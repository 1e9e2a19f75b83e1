#!/usr/bin/env bash
# Draws the icon's PNG sizes from its SVG (Debian package librsvg2-bin). The
# PNGs are committed, so that a build needs no SVG renderer; run this again
# after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.example.Veldra.svg -o "org.example.Veldra-$size.png"
done
