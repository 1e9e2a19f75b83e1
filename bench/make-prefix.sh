#!/usr/bin/env bash
# Makes a real Wine prefix as a player has one: wineboot (64-bit, as the
# Windows test stage does), then the game's install record written with
# Wine's own reg.exe into the 32-bit view, as the game's installer would.
# The game's folder is C:\Games\Kv3; its files are the caller's to put there.
#   bench/make-prefix.sh PREFIX
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$1
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

"$root/cmake/wine-run" "$prefix"
key='HKLM\Software\Microsoft\Microsoft Games\Varnow\3.00'
add() { "$root/cmake/wine-run" "$prefix" reg.exe add "$key" /f /reg:32 "$@" >/dev/null; }
add /v InstalledTo /t REG_SZ /d 'C:\Games\Kv3'
add /v InstalledFrom /t REG_SZ /d 'D:\'
add /v IType /t REG_BINARY /d 01000000
# wineserver writes system.reg when it ends.
WINEPREFIX="$prefix" "$wineserver" -w
grep -q 'Varnow' "$prefix/system.reg" || { echo "make-prefix.sh: no record in system.reg" >&2; exit 1; }
mkdir -p "$prefix/drive_c/Games/Kv3"
