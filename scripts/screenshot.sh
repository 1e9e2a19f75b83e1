#!/usr/bin/env bash
# Looks at the editor as a user would: runs it on a sample install under a
# virtual X display, loads a battle, paints, fills, opens the About dialog,
# saves, and takes a screenshot after each step.
#   scripts/screenshot.sh [BUILD_DIR] [OUT_DIR]
# Needs the Debian packages xvfb, xauth, xdotool and imagemagick, and a build
# with the targets veldra, kv2tga and make_sample_game.
set -euo pipefail
build=$(realpath "${1:-build}")
out=$(realpath -m "${2:-$build/screenshots}")
mkdir -p "$out"

if [ -z "${VELDRA_ON_XVFB:-}" ]; then
    export VELDRA_ON_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out"
fi

"$build/samplegame/make_sample_game" "$build/sample" > /dev/null
export WINEPREFIX="$build/sample/prefix"
"$build/bin/veldra" &
editor=$!
trap 'kill $editor 2>/dev/null || true' EXIT

wid=$(xdotool search --sync --name "Kv3 Veldra Editor" | head -1)
sleep 1

shot() {  # shot NAME: the whole screen, cut to what is drawn on it
    import -window root "$out/$1.png"
    convert "$out/$1.png" -trim +repage "$out/$1.png"
    echo "$out/$1.png"
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$wid")"; }
# click_client X Y [BUTTON]: a click at a point of the client area, below the
# menu bar; CLIENT_TOP is where the client area starts in the window.
click_client() {
    geometry
    xdotool mousemove $((X + $1)) $((Y + CLIENT_TOP + $2)) click "${3:-1}"
    sleep 0.3
}
drag_client() {  # drag_client X1 Y1 X2 Y2: left button, in small steps
    geometry
    xdotool mousemove $((X + $1)) $((Y + CLIENT_TOP + $2)) mousedown 1
    local steps=12 i
    for i in $(seq 1 $steps); do
        xdotool mousemove $((X + $1 + ($3 - $1) * i / steps)) $((Y + CLIENT_TOP + $2 + ($4 - $2) * i / steps))
        sleep 0.02
    done
    xdotool mouseup 1
    sleep 0.3
}
# The client area starts at the toolbar's top edge: the first white pixel
# down the window's second column (menu bar above, status bar below).
client_top() {
    import -window "$wid" "$out/.probe.png"
    convert "$out/.probe.png" -crop "1x$HEIGHT+1+0" txt:- | awk -F'[,:]' '/#FFFFFF/ { print $2; exit }'
    rm -f "$out/.probe.png"
}
geometry
CLIENT_TOP=$(client_top)
shot 01-start

# Load: the page button, then the battle's name in the file dialog.
click_client 16 15
sleep 1
shot 02-open-dialog
xdotool type --delay 20 "Steppe Assault"
sleep 0.7
xdotool key Escape  # closes the name completer's list, not the dialog
sleep 0.3
xdotool key Return
sleep 3
geometry
CLIENT_TOP=$(client_top)
shot 03-loaded

# Russian side, a drag across the German zone, two clicks.
click_client $((134 + 14)) 15
drag_client $((2 * 22 + 11)) $((31 + 11)) $((2 * 22 + 11)) $((31 + 12 * 22 + 11))
click_client $((5 * 22 + 11)) $((31 + 20 * 22 + 11))
# Neutral side, a drag that erases crosses.
click_client $((163 + 14)) 15
drag_client $((0 * 22 + 11)) $((31 + 15 * 22 + 11)) $((6 * 22 + 11)) $((31 + 15 * 22 + 11))
xdotool mousemove $((X + 400)) $((Y + CLIENT_TOP + 300))
sleep 0.3
shot 04-painted

# A hint: the pointer rests on the Fill button.
geometry
xdotool mousemove $((X + 68 + 14)) $((Y + CLIENT_TOP + 15))
sleep 2
shot 05-hint

# Text labels on, from the toolbar's own menu.
click_client 400 15 3
sleep 0.5
shot 06-toolbar-menu
xdotool key Down Return
sleep 0.5
shot 07-text-labels
click_client 400 15 3
xdotool key Down Return
sleep 0.5

# Fill with German, asked first.
click_client $((105 + 15)) 15
click_client $((68 + 15)) 15
sleep 0.5
shot 08-fill-question
xdotool key Return
sleep 0.5
shot 09-filled

# The Help menu, opened by a click on its title (the last one, at the menu
# bar's right end of its titles), then the About dialog by its key F1:
# without a window manager, Alt and a menu's letter reach no menu here.
geometry
xdotool mousemove $((X + 170)) $((Y + CLIENT_TOP / 2)) click 1
sleep 0.5
shot 10-help-menu
xdotool key Escape
sleep 0.3
xdotool key F1
sleep 1
shot 11-about
xdotool key Escape
sleep 0.5

# Save under a new name.
click_client $((31 + 15)) 15
sleep 1
shot 12-save-dialog
xdotool key ctrl+a
xdotool type --delay 20 "Steppe Assault copy"
sleep 0.7
xdotool key Return
sleep 1
ls "$build/sample/prefix/drive_c/Games/Kv3/Games/Battles/"

# The painting tools. The keys go to the window, which the closed Save
# dialog may have left unfocused. First rotation symmetry, from the Edit menu.
xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
xdotool key alt+e y
sleep 0.5
shot 13-symmetry-menu
xdotool key r
sleep 0.3

# A rectangle of neutral cells being dragged, with its outline; released,
# its counterpart across the map's centre is cleared too.
xdotool key r
click_client $((163 + 14)) 15  # neutral
geometry
xdotool mousemove $((X + 3 * 22 + 11)) $((Y + CLIENT_TOP + 31 + 3 * 22 + 11)) mousedown 1
for i in 1 2 3 4 5 6; do
    xdotool mousemove $((X + (3 + i) * 22 + 11)) $((Y + CLIENT_TOP + 31 + (3 + i) * 22 + 11))
    sleep 0.05
done
sleep 0.3
shot 14-rectangle-outline
xdotool mouseup 1
sleep 0.5
shot 15-rectangle-mirrored

# Flood fill with the Russian side: the German region around the two
# rectangles, and nothing inside them.
xdotool key f
click_client $((134 + 14)) 15  # Russian
click_client $((20 * 22 + 11)) $((31 + 2 * 22 + 11))
xdotool mousemove $((X + 12 * 22 + 11)) $((Y + CLIENT_TOP + 31 + 12 * 22 + 11))
sleep 0.5
shot 16-flood-fill

# A line being dragged with the rotation in force: its cells and their
# counterparts outlined; released, both are painted.
xdotool key l
geometry
xdotool mousemove $((X + 2 * 22 + 11)) $((Y + CLIENT_TOP + 31 + 20 * 22 + 11)) mousedown 1
for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((X + (2 + i) * 22 + 11)) $((Y + CLIENT_TOP + 31 + (20 - i / 2) * 22 + 11))
    sleep 0.05
done
sleep 0.3
shot 16a-line-preview
xdotool mouseup 1
sleep 0.5
shot 16b-line

# Zoomed in: the window keeps to the screen and the view scrolls.
xdotool key ctrl+plus
sleep 0.7
shot 17-zoom-2x
