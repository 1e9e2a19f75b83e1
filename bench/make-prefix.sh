#!/usr/bin/env bash
# Makes a real Wine prefix as a player has one: wineboot (64-bit, as the
# Windows test stage does), then the game's install record written with
# Wine's own reg.exe into the 32-bit view, as the game's installer would.
# The game's folder is C:\Games\Kv3; its files are the caller's to put there.
#   bench/make-prefix.sh PREFIX [HIVE_KIB]
# With HIVE_KIB, system.reg is grown to about that size first, as the
# programs a player has installed grow it (a fresh prefix's is 1.6 MiB, a
# used one's 3 MiB and more): class registrations, installer components and
# binary blobs are added to the file, and Wine itself loads them and writes
# the whole hive back in its own order and form when it saves the record.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$1
hive_kib=${2:-0}
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

"$root/cmake/wine-run" "$prefix"
WINEPREFIX="$prefix" "$wineserver" -w
if [ "$hive_kib" -gt 0 ]; then
    have=$(stat -c %s "$prefix/system.reg")
    awk -v bytes=$((hive_kib * 1024 - have)) '
        function hex(n, width,   s) { s = ""; while (width-- > 0) { s = substr("0123456789abcdef", n % 16 + 1, 1) s; n = int(n / 16) } return s }
        function guid(i) { return "{" hex(i * 2654435761, 8) "-" hex(i * 40503, 4) "-" hex(i * 9973, 4) "-" hex(i * 7919, 4) "-" hex(i * 104729, 12) "}" }
        function emit(text) { printf "%s", text; written += length(text) }
        BEGIN {
            stamp = "1797598954\n#time=1dd8ef00c63c2a6\n"
            for (i = 1; written < bytes; i++) {
                vendor = "Vendor " (i % 37)
                emit("\n[Software\\\\Classes\\\\CLSID\\\\" guid(i) "] " stamp "@=\"" vendor " Component " i "\"\n")
                emit("\n[Software\\\\Classes\\\\CLSID\\\\" guid(i) "\\\\InprocServer32] " stamp \
                     "@=\"C:\\\\Program Files\\\\" vendor "\\\\bin\\\\comp" i ".dll\"\n\"ThreadingModel\"=\"Apartment\"\n")
                emit("\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\UserData\\\\S-1-5-18\\\\Components\\\\" \
                     hex(i * 2246822519, 16) hex(i * 3266489917, 16) "] " stamp \
                     "\"" hex(i * 668265263, 16) hex(i, 16) "\"=\"C:\\\\Program Files\\\\" vendor "\\\\bin\\\\comp" i ".dll\"\n")
                if (i % 8 == 0) {
                    blob = "\"Blob\"=hex:"
                    for (b = 0; b < 160; b++) blob = blob hex((i * 31 + b * 17) % 256, 2) (b < 159 ? (b % 25 == 24 ? ",\\\n  " : ",") : "\n")
                    emit("\n[Software\\\\Classes\\\\Installer\\\\Products\\\\" hex(i * 374761393, 16) hex(i, 16) "] " stamp \
                         "\"ProductName\"=\"" vendor " Suite " i "\"\n\"Version\"=dword:0" hex(i, 7) "\n" blob)
                }
            }
        }' >>"$prefix/system.reg"
fi
key='HKLM\Software\Microsoft\Microsoft Games\Varnow\3.00'
add() { "$root/cmake/wine-run" "$prefix" reg.exe add "$key" /f /reg:32 "$@" >/dev/null; }
add /v InstalledTo /t REG_SZ /d 'C:\Games\Kv3'
add /v InstalledFrom /t REG_SZ /d 'D:\'
add /v IType /t REG_BINARY /d 01000000
# wineserver writes system.reg when it ends.
WINEPREFIX="$prefix" "$wineserver" -w
grep -q 'Varnow' "$prefix/system.reg" || { echo "make-prefix.sh: no record in system.reg" >&2; exit 1; }
if [ "$hive_kib" -gt 0 ] && [ "$(stat -c %s "$prefix/system.reg")" -lt $((hive_kib * 1024 * 9 / 10)) ]; then
    echo "make-prefix.sh: Wine did not keep the grown hive" >&2
    exit 1
fi
mkdir -p "$prefix/drive_c/Games/Kv3"
