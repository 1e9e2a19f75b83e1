#!/usr/bin/env bash
# ReadInstallInfo on a real Wine prefix (made by bench/make-prefix.sh, its
# system.reg grown to 2.9 MB as a used prefix's is, or to VELDRA_HIVE_KIB)
# with install_record_bench.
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
trap 'rm -rf "$work"' EXIT
"$root/bench/make-prefix.sh" "$work/prefix" "${VELDRA_HIVE_KIB:-2832}"
WINEPREFIX="$work/prefix" "$build/bin/bench/install_record_bench" "$runs" "$pause"
