#!/usr/bin/env bash
# Converts the same overview pictures with the host's kv2tga and with
# Kv2Tga.exe under Wine, and fails unless both give the same bytes: the same
# TGA files, the same refusals and the same progress lines (line ends aside).
#   compare-tga.sh HOST-KV2TGA WINE-RUN PREFIX SAMPLES-EXE KV2TGA-EXE WORK-DIR
set -euo pipefail
host=$1 wine_run=$2 prefix=$3 samples=$4 windows=$5 work=$6

rm -rf "$work"
mkdir -p "$work/src" "$work/host" "$work/windows"
"$wine_run" "$prefix" "$samples" "$work/src"

failures=0
fail() { echo "DIFFERENT: $*"; failures=$((failures + 1)); }
converted=0 refused=0

for ovm in "$work"/src/*.ovm; do
    name=$(basename "$ovm" .ovm)
    # The same relative arguments on both sides, so the progress lines match.
    (cd "$work/host" && "$host" "../src/$name.ovm" "$name.tga" >"$name.out" || true)
    (cd "$work/windows" && "$wine_run" "$prefix" "$windows" "../src/$name.ovm" "$name.tga" |
        tr -d '\r' >"$name.out" || true)
    cmp -s "$work/host/$name.out" "$work/windows/$name.out" || fail "$name: standard output"
    if [ -f "$work/host/$name.tga" ]; then
        converted=$((converted + 1))
        cmp -s "$work/host/$name.tga" "$work/windows/$name.tga" || fail "$name.tga"
    else
        refused=$((refused + 1))
        [ ! -e "$work/windows/$name.tga" ] || fail "$name: only Kv2Tga.exe wrote a TGA"
    fi
done
[ "$converted" -gt 0 ] || fail "no sample was converted at all"

# The console as source and as destination: no byte of the picture may be
# changed on its way through standard input or output.
for name in lf-and-eof-size control-bytes; do
    (cd "$work/host" && "$host" con: "$name-stdin.tga" <"$work/src/$name.ovm" >/dev/null)
    (cd "$work/windows" && "$wine_run" "$prefix" "$windows" con: "$name-stdin.tga" \
        <"$work/src/$name.ovm" >/dev/null)
    cmp -s "$work/host/$name-stdin.tga" "$work/windows/$name-stdin.tga" || fail "$name: source con:"
    (cd "$work/host" && "$host" "../src/$name.ovm" con: >"$name-stdout.bin")
    (cd "$work/windows" && "$wine_run" "$prefix" "$windows" "../src/$name.ovm" con: \
        >"$name-stdout.bin")
    # The picture comes last, byte for byte; the progress line before it may end in CR LF.
    # Split into files, not process substitutions: a minimal system may have no /dev/fd.
    size=$(stat -c %s "$work/host/$name.tga")
    for side in host windows; do
        tail -c "$size" "$work/$side/$name-stdout.bin" >"$work/$side/$name-stdout.tga"
        head -c -"$size" "$work/$side/$name-stdout.bin" | tr -d '\r' >"$work/$side/$name-stdout.line"
    done
    cmp -s "$work/host/$name-stdout.tga" "$work/windows/$name-stdout.tga" ||
        fail "$name: destination con:"
    cmp -s "$work/host/$name-stdout.line" "$work/windows/$name-stdout.line" ||
        fail "$name: destination con: progress line"
done

echo "compared $converted converted and $refused refused pictures, and 4 console runs: $failures different"
[ "$failures" -eq 0 ]
