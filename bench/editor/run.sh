#!/usr/bin/env bash
# The editor's benchmarks, offscreen, with the sample game in a real Wine
# prefix (made by bench/make-prefix.sh), as a player's Load meets it.
#
#   bench/editor/run.sh [BUILD_DIR] [BENCHMARK_OPTIONS...]
#
# BUILD_DIR defaults to build/; for example --benchmark_filter=Load runs the Loads only.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift $(($# < 1 ? $# : 1))
cmake --build "$build" --target editor_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/bench/make-prefix.sh" "$work/prefix"
mkdir -m 700 "$work/runtime"
VELDRA_BENCH_PREFIX="$work/prefix" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$build/bin/bench/editor_bench" "$@"
