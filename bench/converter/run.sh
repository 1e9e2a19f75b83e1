#!/usr/bin/env bash
# Kv2Tga against the least converter that does its work (minimal_converter:
# one read, the pixels widened, one write; the same bytes out) and against
# ffmpeg, on a 550 x 550 and a 4096 x 4096 overview picture: median wall
# time and peak resident memory of each, side by side, run alternately.
# ffmpeg runs twice: as it writes a TGA by default (run-length coded), and
# with -rle 0, uncompressed like Kv2Tga's, the like-for-like case.
#
#   bench/converter/run.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build/, RUNS to 9.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-9}
kv2tga=$build/bin/Exe/kv2tga
ovmbench=$build/bin/bench/ovmbench
minimal=$build/bin/bench/minimal_converter

command -v ffmpeg >/dev/null || { echo "run.sh: ffmpeg is needed (apt-get install ffmpeg)" >&2; exit 1; }
cmake --build "$build" --target kv2tga ovmbench minimal_converter >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
largest() { sort -n | tail -n 1; }

echo "Kv2Tga vs the minimal converter and ffmpeg, $runs runs each, alternating; wall time median, peak"
echo "resident memory largest; load average $(cut -d' ' -f1 /proc/loadavg) at the start."
echo
echo "| picture | Kv2Tga ms | minimal ms | time ratio | ffmpeg ms | time ratio | ffmpeg -rle 0 ms | time ratio (target) | Kv2Tga peak MiB | minimal peak MiB | ffmpeg peak MiB | ffmpeg -rle 0 peak MiB | Kv2Tga memory limit MiB |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for side in 550 4096; do
    source=$work/map$side.ovm
    "$ovmbench" gen "$side" "$side" "$source"
    : >"$work/kv2tga.txt"
    : >"$work/minimal.txt"
    : >"$work/ffmpeg.txt"
    : >"$work/ffmpeg-rle0.txt"
    ffmpeg_run() {
        "$ovmbench" run ffmpeg -nostdin -v error -y -f rawvideo -pix_fmt rgb555le -s "${side}x${side}" \
            -skip_initial_bytes 16 -i "$source" -pix_fmt bgr24 "$@"
    }
    for ((i = 0; i < runs; i++)); do
        "$ovmbench" run "$kv2tga" "$source" "$work/kv2tga.tga" >>"$work/kv2tga.txt"
        "$ovmbench" run "$minimal" "$source" "$work/minimal.tga" >>"$work/minimal.txt"
        ffmpeg_run "$work/ffmpeg.tga" >>"$work/ffmpeg.txt"
        ffmpeg_run -rle 0 "$work/ffmpeg-rle0.tga" >>"$work/ffmpeg-rle0.txt"
    done
    if awk '$3 != 0 { bad = 1 } END { exit !bad }' "$work/kv2tga.txt" "$work/minimal.txt" "$work/ffmpeg.txt" \
        "$work/ffmpeg-rle0.txt"; then
        echo "run.sh: a conversion of the $side x $side picture failed" >&2
        exit 1
    fi
    expected=$((18 + 3 * side * side))
    actual=$(stat -c %s "$work/kv2tga.tga")
    [ "$actual" -eq "$expected" ] || { echo "run.sh: Kv2Tga wrote $actual bytes, not $expected" >&2; exit 1; }
    cmp -s "$work/kv2tga.tga" "$work/minimal.tga" || { echo "run.sh: the minimal converter wrote other bytes" >&2; exit 1; }

    kms=$(cut -d' ' -f1 "$work/kv2tga.txt" | median)
    mms=$(cut -d' ' -f1 "$work/minimal.txt" | median)
    mkib=$(cut -d' ' -f2 "$work/minimal.txt" | largest)
    fms=$(cut -d' ' -f1 "$work/ffmpeg.txt" | median)
    rms=$(cut -d' ' -f1 "$work/ffmpeg-rle0.txt" | median)
    kkib=$(cut -d' ' -f2 "$work/kv2tga.txt" | largest)
    fkib=$(cut -d' ' -f2 "$work/ffmpeg.txt" | largest)
    rkib=$(cut -d' ' -f2 "$work/ffmpeg-rle0.txt" | largest)
    target=$([ "$side" -eq 550 ] && echo 0.1 || echo 0.5)
    awk -v s="$side" -v k="$kms" -v m="$mms" -v f="$fms" -v r="$rms" -v kk="$kkib" -v mk="$mkib" -v fk="$fkib" \
        -v rk="$rkib" -v t="$target" 'BEGIN {
        limit = (6.5 * s * s + 8 * 1048576) / 1048576
        printf "| %d x %d | %.1f | %.1f | %.2f | %.1f | %.3f | %.1f | %.3f (<= %s) | %.1f | %.1f | %.1f | %.1f | %.1f |\n",
            s, s, k, m, k / m, f, k / f, r, k / r, t, kk / 1024, mk / 1024, fk / 1024, rk / 1024, limit }'
done
