#!/usr/bin/env bash
# Start-up of the editor against a minimal Qt Widgets window built in the
# same build, on a virtual X display: startup_probe times each program from
# its start to the first drawing into its mapped window, alternately, each
# run after an idle pause. The editor starts on a real Wine prefix (made by
# bench/make-prefix.sh) holding the sample game, as a player's would.
#
#   bench/startup/run.sh [BUILD_DIR] [RUNS] [PAUSE_MS] [NAME=PROGRAM...]
#
# BUILD_DIR defaults to build/, RUNS to 11, PAUSE_MS to 1000; further
# programs (another build of the editor, say) are measured alongside.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-11}
pause=${3:-1000}
shift $(($# < 3 ? $# : 3))
cmake --build "$build" --target veldra minimal_window startup_probe make_sample_game >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/bench/make-prefix.sh" "$work/prefix"
"$build/samplegame/make_sample_game" "$work/sample" >/dev/null
cp -r "$work/sample/prefix/drive_c/Games/Kv3/." "$work/prefix/drive_c/Games/Kv3/"
mkdir -m 700 "$work/runtime"

WINEPREFIX="$work/prefix" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bin/bench/startup_probe" "$runs" "$pause" \
    "veldra=$build/bin/veldra" "minimal=$build/bin/bench/minimal_window" "$@"
