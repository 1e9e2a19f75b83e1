#!/usr/bin/env bash
# ReadInstallInfo on a real Wine prefix: makes one with wineboot (64-bit, as
# the Windows test stage does), writes the game's install record into it with
# Wine's own reg.exe, and runs install_record_bench on it.
#
#   bench/registry/run.sh [BUILD_DIR] [RUNS] [PAUSE_MS]
#
# BUILD_DIR defaults to build/, RUNS to 11, PAUSE_MS (idle before each run) to 500.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-11}
pause=${3:-500}
cmake --build "$build" --target install_record_bench >/dev/null

work=$(mktemp -d)
prefix=$work/prefix
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
end_wine() {
    WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    WINEPREFIX="$prefix" "$wineserver" -w 2>/dev/null || true
    rm -rf "$work"
}
trap end_wine EXIT

"$root/cmake/wine-run" "$prefix"
key='HKLM\Software\Microsoft\Microsoft Games\Varnow\3.00'
"$root/cmake/wine-run" "$prefix" reg.exe add "$key" /v InstalledTo /t REG_SZ /d 'C:\Games\Kv3\' /f /reg:32 >/dev/null
"$root/cmake/wine-run" "$prefix" reg.exe add "$key" /v InstalledFrom /t REG_SZ /d 'D:\' /f /reg:32 >/dev/null
"$root/cmake/wine-run" "$prefix" reg.exe add "$key" /v IType /t REG_BINARY /d 01000000 /f /reg:32 >/dev/null
# wineserver writes system.reg when it ends.
WINEPREFIX="$prefix" "$wineserver" -w
mkdir -p "$prefix/drive_c/Games/Kv3"

WINEPREFIX="$prefix" "$build/bin/bench/install_record_bench" "$runs" "$pause"
