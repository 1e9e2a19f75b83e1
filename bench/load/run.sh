#!/usr/bin/env bash
# The Load as the user meets it: the real editor on a virtual X display, a
# real Wine prefix whose system.reg is grown to a used prefix's 2.9 MB
# (bench/make-prefix.sh) holding the sample game, the 25 x 25 battle
# "Steppe Assault" loaded through the Open dialog, its map's overview 550 x
# 550 and then 4096 x 4096 pixels; load_probe times each Load from the
# dialog's Return to the last drawing of the window, after an idle pause,
# interleaved with the bare converter on the same overview, and gives the
# Load's own cost as the median of the paired differences; then the same for
# a minimal Qt program doing the same visible work (minimal_load), beside it.
#
#   bench/load/run.sh [BUILD_DIR] [ROUNDS] [PAUSE_MS] [QUIET_MS]
#
# BUILD_DIR defaults to build/, ROUNDS to 15, PAUSE_MS (idle before each
# step) to 1000, QUIET_MS (how long no drawing ends a Load) to 1000.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-15}
pause=${3:-1000}
quiet=${4:-1000}
cmake --build "$build" --target veldra kv2tga load_probe minimal_load ovmbench make_sample_game >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/bench/make-prefix.sh" "$work/prefix" "${VELDRA_HIVE_KIB:-2832}"
"$build/samplegame/make_sample_game" "$work/sample" >/dev/null
game=$work/prefix/drive_c/Games/Kv3
cp -r "$work/sample/prefix/drive_c/Games/Kv3/." "$game/"
mkdir -m 700 "$work/runtime" "$work/config"
echo "system.reg: $(stat -c %s "$work/prefix/system.reg") bytes"

for side in 550 4096; do
    "$build/bin/bench/ovmbench" gen "$side" "$side" "$game/Maps/Steppe.ovm"
    echo "== Steppe Assault, 25 x 25 cells, its overview $side x $side =="
    WINEPREFIX="$work/prefix" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" LANGUAGE=en \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/bench/load_probe" "$rounds" "$pause" "$quiet" \
        "$build/bin/veldra" "$game/Games/Battles/Steppe Assault" "$build/bin/Exe/kv2tga" "$game/Maps/Steppe.ovm" \
        "$build/bin/bench/minimal_load"
done
