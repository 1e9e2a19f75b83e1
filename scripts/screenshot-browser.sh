#!/usr/bin/env bash
# The battles browser as a user sees it: the editor on the sample install
# under a virtual X display, a battle loaded, Files -> Browse Battles..., the tiles filled.
#   scripts/screenshot-browser.sh [BUILD_DIR] [OUT_FILE]
# Needs the Debian packages xvfb, xauth, xdotool and imagemagick, and a build
# with the targets veldra, kv2tga and make_sample_game.
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/screenshots/browser.png}")
mkdir -p "$(dirname "$out")"

if [ -z "${VELDRA_ON_XVFB:-}" ]; then
    export VELDRA_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1400x900x24" "$0" "$build" "$out"
fi

sample=$(mktemp -d "${TMPDIR:-/tmp}/veldra-sample.XXXXXX")
trap 'rm -rf "$sample"' EXIT
"$build/samplegame/make_sample_game" "$sample" > /dev/null
export WINEPREFIX="$sample/prefix"
battles="$sample/prefix/drive_c/Games/Kv3/Games/Battles"
# A file that is no battle, to show a tile with its reason.
echo "Campaign notes" > "$battles/notes.txt"
# Its own work folder, so that the tiles are made afresh.
export XDG_CACHE_HOME="$sample/cache"
"$build/bin/veldra" "$battles/Village Raid" &
editor=$!
trap 'kill $editor 2>/dev/null || true; rm -rf "$sample"' EXIT

wid=$(xdotool search --sync --name "Kv3 Veldra Editor" | head -1)
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$wid")"
# Files, then its third entry: without a window manager no key reaches the
# window before a click has.
xdotool mousemove $((X + 15)) $((Y + 8)) click 1
sleep 0.5
xdotool key Down Down Down Return
sleep 2.5
import -window root "$out"
convert "$out" -trim +repage "$out"
echo "$out"
