#!/usr/bin/env bash
# The Windows packages and the Windows editor as a user meets it, under Wine
# on a virtual display, in a prefix of its own (one made with a display):
#  0. the packages: the ZIP's list of files, no shipped program or DLL with
#     debugging sections, the debugging files in their own archive, the
#     SHA-256 sums beside the packages;
#  1. the ZIP unpacked into C:\Veldra, the game under C:\Games\Kv3 and its
#     install record written by reg.exe into the 32-bit view; Veldra.exe
#     started on a battle: the map converted by Kv2Tga.exe and shown (the
#     view's pixels against veldra-cli.exe render's picture of the battle),
#     one cell painted, saved under a new name, the saved bytes checked,
#     Exit, status 0;
#  2. the same Load from a Cyrillic install folder under code page 1251;
#  3. the installer run silently, once for everyone (/AllUsers: Program
#     Files) and once for the user alone (/CurrentUser: the user's own
#     programs folder): the installed files the ZIP's bytes, the Start menu
#     entry and the uninstaller listed, each the road's own; the installed
#     editor loads a battle with its work in %LOCALAPPDATA% and nothing
#     written beside it; the uninstaller leaves nothing of ours behind but
#     the user's work folder and settings, and those only when not asked to
#     remove them (/RemoveUserData).
#   tests/windows/desktop-run.sh BUILD_WINDOWS HOST_BUILD
set -euo pipefail
build=$(realpath "$1")
host=$(realpath "$2")
cd "$(dirname "$0")/../.."
root=$PWD
fail() { echo "desktop-run: $*" >&2; exit 1; }

work="$build/desktop"
prefix="$work/wineprefix"
xvfb_pid=""
editor_pid=""
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)
cleanup() {
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
    WINEPREFIX="$prefix" "$wineserver" -w 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$prefix" "$prefix.lock"
}
trap cleanup EXIT
rm -rf "$work"
mkdir -p "$work"

echo "== packages =="
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
zip=$(ls "$build"/packages/veldra-*-windows-x86_64.zip)
installer=$(ls "$build"/packages/veldra-*-windows-x86_64.exe)
echo "$zip"; echo "$installer"
# What a user unpacks: the programs, Qt and the runtime beside them, nothing of the tests.
run_folder=(Veldra.exe veldra-cli.exe Modules/veldra-cli-render.dll Exe/Kv2Tga.exe Temp/ fonts-licence.txt
            Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll platforms/qoffscreen.dll
            styles/qwindowsvistastyle.dll
            libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
listed=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '^$' | grep -v '/$' ; unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep '^Temp/$')
expected=$(printf '%s\n' "${run_folder[@]}")
# Compared through files: a minimal system has no /dev/fd for process substitutions.
if [ "$(sort <<<"$listed")" != "$(sort <<<"$expected")" ]; then
    sort <<<"$expected" >"$work/zip-expected.txt"
    sort <<<"$listed" >"$work/zip-listed.txt"
    fail "the ZIP holds another set of files:$(diff "$work/zip-expected.txt" "$work/zip-listed.txt" | sed 's/^/ /')"
fi

echo "== shipped programs stripped, their debugging information apart, the sums =="
unzip -q "$zip" -d "$work/zipped"
zipped=$(echo "$work/zipped"/veldra-*)
objdump=x86_64-w64-mingw32-objdump
symbols="${zip%.zip}-debug-symbols.zip"
[ -f "$symbols" ] || fail "no debugging archive beside the packages"
kept=$(unzip -Z1 "$symbols")
for binary in $(cd "$zipped" && find . -name '*.exe' -o -name '*.dll' | sed 's|^\./||' | sort); do
    sections=$("$objdump" -h "$zipped/$binary")
    ! grep -q '\.debug_' <<<"$sections" || fail "$binary is shipped with its debugging sections"
    # A program whose debugging information was kept apart names its file.
    if grep -q '\.gnu_debuglink' <<<"$sections"; then
        grep -qx "$binary.debug" <<<"$kept" || fail "the debugging archive lacks $binary.debug"
    fi
done
"$objdump" -h "$zipped/Veldra.exe" | grep -q '\.gnu_debuglink' || fail "Veldra.exe links no debugging file"
sums="${zip%.zip}-SHA256SUMS.txt"
[ "$(cut -d' ' -f3 "$sums" | sort)" = "$(printf '%s\n' "$(basename "$zip")" "$(basename "$installer")" \
    "$(basename "$symbols")" | sort)" ] || fail "the sums do not name the two packages and the debugging archive"
(cd "$(dirname "$zip")" && sha256sum --quiet -c "$(basename "$sums")") || fail "a package differs from its sum"
size_mb() { echo "$(($(du -sb "$1" | cut -f1) / 100000))" | sed 's/\(.\)$/.\1/'; }  # MB of 10^6 bytes
echo "ZIP $(size_mb "$zip") MB, unpacked $(size_mb "$zipped") MB; installer $(size_mb "$installer") MB;" \
     "debugging archive $(size_mb "$symbols") MB"

echo "== a prefix on a virtual display =="
Xvfb -displayfd 5 -ac -nolisten tcp -screen 0 1280x1024x24 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
# The server and the prefix start with the display: a prefix first booted
# without one never gets a window.
mkdir -p "$prefix"
WINEPREFIX="$prefix" "$wineserver" -p
wine() { "$root/cmake/wine-run" --display "$prefix" "$@"; }
wine
drive_c="$prefix/drive_c"

cp -r "$zipped" "$drive_c/Veldra"
"$host/samplegame/make_sample_game" "$work/sample" >/dev/null
cp -r "$work/sample/prefix/drive_c/Games" "$drive_c/"
battles="$drive_c/Games/Kv3/Games/Battles"

# The game's installer is a 32-bit program: its record lives in the 32-bit view.
record='HKLM\Software\Microsoft\Microsoft Games\Varnow\3.00'
write_record() {  # write_record WINDOWS_FOLDER
    wine reg add "$record" /v InstalledTo /t REG_SZ /d "$1" /reg:32 /f >/dev/null
    wine reg add "$record" /v InstalledFrom /t REG_SZ /d 'D:\' /reg:32 /f >/dev/null
    wine reg add "$record" /v IType /t REG_BINARY /d 01000000 /reg:32 /f >/dev/null
}
write_record 'C:\Games\Kv3'
wine reg query 'HKLM\Software\Wow6432Node\Microsoft\Microsoft Games\Varnow\3.00' /v InstalledTo |
    grep -q 'C:\\Games\\Kv3' || fail "the record is not under Wow6432Node"

# The view as it must look: veldra-cli's render draws with the editor's painter.
wine 'C:\Veldra\veldra-cli.exe' render 'C:\Games\Kv3\Games\Battles\Steppe Assault' -o 'C:\expected.png' ||
    fail "veldra-cli.exe render failed"
expected_png="$drive_c/expected.png"

# The top left corner of a grid of black lines at least W x H long, in a
# picture: "X Y", or nothing.
grid_corner() {  # grid_corner PNG W H
    convert "$1" -depth 8 txt:- | awk -F'[,: ]+' -v W="$2" -v H="$3" '
        NR > 1 && /#000000/ { n++; px[n] = $1; py[n] = $2; black[$1 "," $2] = 1 }
        END {
            for (k = 1; k <= n; k++) {  # in reading order: the top row first
                x = px[k]; y = py[k]; ok = 1
                for (i = 1; i < W && ok; i++) if (!(((x + i) "," y) in black)) ok = 0
                for (j = 1; j < H && ok; j++) if (!((x "," (y + j)) in black)) ok = 0
                if (ok) { print x, y; exit }
            }
        }'
}
# Steppe Assault: 25 x 25 cells, lines 22 pixels apart.
read -r ex ey <<<"$(grid_corner "$expected_png" 551 551)"
[ -n "${ex:-}" ] || fail "no grid in veldra-cli's picture"
convert "$expected_png" -crop "551x551+$ex+$ey" +repage "$work/expected-grid.png"

# The editor's window as the screen shows it (the screen's own black stays
# out), and its place on the screen: WX WY.
shot="$work/screen.png"
window_shot() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    WX=$X WY=$Y
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shot" 2>/dev/null
}
# shot_matches [GRID_PNG]: the window shows the expected view's grid (by
# default the battle's as loaded); sets SX SY, its corner on the screen.
shot_matches() {
    window_shot || return 1
    local corner cx cy
    corner=$(grid_corner "$shot" 551 551)
    [ -n "$corner" ] || return 1
    read -r cx cy <<<"$corner"
    SX=$((WX + cx)) SY=$((WY + cy))
    # The grid's square, lines included; the background beyond it is the
    # system palette's, which the render's offscreen platform does not have.
    convert "$shot" -crop "551x551+$cx+$cy" +repage "$work/view.png"
    [ "$(compare -metric AE "$work/view.png" "${1:-$work/expected-grid.png}" null: 2>&1)" = 0 ]
}

# reap_editor [WHEN]: waits for the editor's process to end; fails with its
# log when it ended otherwise than with status 0, or at all when WHEN says
# it should not have ended yet.
reap_editor() {
    local status=0
    wait "$editor_pid" || status=$?
    editor_pid=""
    if [ "$status" -ne 0 ] || [ -n "${1:-}" ]; then
        cat "$work/editor.log"
        fail "the editor ended with status $status${1:+ $1}"
    fi
}

# The editor's log holds Wine's errors (WINEDEBUG=fixme-all), shown when it fails.
# wait_for_window: sets WID to the editor's window once it is shown, polled
# every 20 ms (xdotool's own --sync looks only twice a second). A start
# takes about 11 s whenever Wine's desktop process has ended (some 4 s after
# the last program did), as the first one here does; two minutes leave room
# for a busy 2-core machine.
wait_for_window() {
    WID=""
    local deadline=$((SECONDS + 120))
    while [ "$SECONDS" -lt "$deadline" ]; do
        WID=$(xdotool search --onlyvisible --name "Kv3 Veldra Editor" 2>/dev/null | head -1 || true)
        [ -n "$WID" ] && return 0
        kill -0 "$editor_pid" 2>/dev/null || reap_editor "before it showed a window"
        sleep 0.02
    done
    # What the screen holds instead: a crash dialog, a window of another name.
    tail -50 "$work/editor.log"
    echo "windows on the display:"
    xdotool search --name '' 2>/dev/null | while read -r id; do
        echo "  $id '$(xdotool getwindowname "$id" 2>/dev/null)'"
    done | grep -v "''$" | head -20 || true
    ps -eo pid,etimes,args | grep -i -e wine -e '\.exe' | grep -v grep | head -20 || true
    import -window root "$build/desktop-failed.png" 2>/dev/null || true
    fail "the editor opened no window (screen: $build/desktop-failed.png)"
}

# start_editor ENV... -- BATTLE: Veldra.exe on the battle; waits for its
# window and for the loaded view. Sets STARTED_MS and LOADED_MS.
start_editor() {
    local env=() program='C:\Veldra\Veldra.exe'
    while [ "$1" != "--" ]; do env+=("$1"); shift; done
    shift
    [ -n "${PROGRAM:-}" ] && program=$PROGRAM
    local begin=$(date +%s%N)
    WINEDEBUG=fixme-all env "${env[@]}" "$root/cmake/wine-run" --display "$prefix" "$program" "$1" \
        >"$work/editor.log" 2>&1 &
    editor_pid=$!
    wait_for_window
    STARTED_MS=$((($(date +%s%N) - begin) / 1000000))
    # Loaded: the window has taken the map's width (25 cells: 552 pixels).
    local X Y WIDTH HEIGHT WINDOW SCREEN
    local loaded_by=$((SECONDS + 180))
    while [ "$SECONDS" -lt "$loaded_by" ]; do
        eval "$(xdotool getwindowgeometry --shell "$WID")"
        [ "$WIDTH" = 552 ] && break
        sleep 0.02
    done
    LOADED_MS=$((($(date +%s%N) - begin) / 1000000))
    for _ in $(seq 1 10); do
        shot_matches && return 0
        sleep 0.5
    done
    cp "$shot" "$build/desktop-failed.png"
    fail "the view does not show the battle (window: $build/desktop-failed.png)"
}

# Veldra.exe without a battle, up to its window. Sets STARTED_MS.
start_window_only() {
    local begin=$(date +%s%N)
    WINEDEBUG=fixme-all LANGUAGE=en "$root/cmake/wine-run" --display "$prefix" "$PROGRAM" >"$work/editor.log" 2>&1 &
    editor_pid=$!
    wait_for_window
    STARTED_MS=$((($(date +%s%N) - begin) / 1000000))
}

exit_editor() {
    xdotool windowfocus --sync "$WID"
    xdotool key ctrl+q
    reap_editor
}

echo "== start, Load, paint, Save under a new name, Exit =="
start_editor LANGUAGE=en -- 'C:\Games\Kv3\Games\Battles\Steppe Assault'
echo "window after $STARTED_MS ms, the battle loaded after $LOADED_MS ms"
# Cell (12, 12) is neutral; a click paints it with the current side, German.
xdotool mousemove $((SX + 12 * 22 + 11)) $((SY + 12 * 22 + 11)) click 1
sleep 0.5
xdotool mousemove 5 5  # the side's pointer off the view
sleep 0.5
# Without a window manager nobody gives the keyboard to a window: the test does.
xdotool windowfocus --sync "$WID"
xdotool key ctrl+s
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name "^Save" | head -1) ||
    { window_shot; fail "Ctrl+S opened no Save dialog (window: $shot)"; }
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "Steppe Assault copy"
sleep 0.5
xdotool key Return
saved="$battles/Steppe Assault copy"
for _ in $(seq 1 20); do
    [ -f "$saved" ] && break
    sleep 0.5
done
[ -f "$saved" ] || { import -window root "$build/desktop-failed.png"; fail "nothing saved (screen: $build/desktop-failed.png)"; }
# One byte differs: the cell's, column * 25 + row into the deployment block, from neutral (2) to German (1).
differences=$(cmp -l "$battles/Steppe Assault" "$saved" | awk '{ print $1, $2, $3 }' || true)
[ "$differences" = "$((2680 + 12 * 25 + 12 + 1)) 2 1" ] ||
    fail "the saved battle differs otherwise: $(head -5 <<<"$differences")"
# The view after the paint: what veldra-cli draws of the saved battle.
wine 'C:\Veldra\veldra-cli.exe' render 'C:\Games\Kv3\Games\Battles\Steppe Assault copy' -o 'C:\painted.png' ||
    fail "veldra-cli.exe render failed on the saved battle"
convert "$drive_c/painted.png" -crop "551x551+$ex+$ey" +repage "$work/painted-grid.png"
shot_matches "$work/painted-grid.png" || fail "the view does not show the painted cell (window: $shot)"
exit_editor
echo "saved $saved: only the painted cell differs, and the view shows it; Exit with status 0"

echo "== Load from a Cyrillic install folder under code page 1251 =="
cyrillic="$drive_c/Игры"
mkdir -p "$cyrillic"
cp -r "$drive_c/Games/Kv3" "$cyrillic/"
ru=(LC_ALL=ru_RU.UTF-8 "LOCPATH=$build/locales" LANGUAGE=en)
env "${ru[@]}" "$root/cmake/wine-run" --display "$prefix" reg add "$record" /v InstalledTo /t REG_SZ \
    /d 'C:\Игры\Kv3' /reg:32 /f >/dev/null
start_editor "${ru[@]}" -- 'C:\Игры\Kv3\Games\Battles\Steppe Assault'
echo "window after $STARTED_MS ms, the battle loaded after $LOADED_MS ms"
exit_editor
write_record 'C:\Games\Kv3'

echo "== start-up and Load under Wine, warm =="
# The figures of docs/windows.md: the editor alone, then with a battle on its line,
# five times each, the median.
median() { sort -n | sed -n 3p; }
starts=() loads=()
for _ in 1 2 3 4 5; do
    PROGRAM='C:\Veldra\Veldra.exe' start_window_only
    starts+=("$STARTED_MS")
    exit_editor
    start_editor LANGUAGE=en -- 'C:\Games\Kv3\Games\Battles\Steppe Assault'
    loads+=("$LOADED_MS")
    exit_editor
done
echo "start-up to the window: $(printf '%s\n' "${starts[@]}" | median) ms;" \
     "start-up with a 25 x 25 battle loaded: $(printf '%s\n' "${loads[@]}" | median) ms (medians of 5)"

# install_road MODE: the installer run silently for everyone (AllUsers) or
# for the user alone (CurrentUser), the installed editor on a battle, then
# the uninstaller.
users="$drive_c/users/$(whoami)"
user_data="$users/AppData/Local/Veldra"
user_temp="$user_data/Temp"
settings='HKCU\Software\Veldra\Veldra'
run_as=()
# A user cannot write in Program Files: for everyone, the install folder is
# read-only, and the editor and the Wine server (which opens files for it)
# run without the superuser's power over file permissions.
[ "$(id -u)" -eq 0 ] && run_as=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner,-linux_immutable)
restart_wineserver() {
    WINEPREFIX="$prefix" "$wineserver" -k
    WINEPREFIX="$prefix" "$wineserver" -w
    WINEPREFIX="$prefix" "$@" "$wineserver" -p
}
install_road() {
    local mode=$1 installed menu hive windows_dir
    if [ "$mode" = AllUsers ]; then
        installed="$drive_c/Program Files/Veldra"
        windows_dir='C:\Program Files\Veldra'
        menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Veldra"
        hive=HKLM
    else
        installed="$users/AppData/Local/Programs/Veldra"
        windows_dir="C:\\users\\$(whoami)\\AppData\\Local\\Programs\\Veldra"
        menu="$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Veldra"
        hive=HKCU
    fi
    echo "== the installer /S /$mode, the installed editor, the uninstaller =="
    wine "$installer" /S "/$mode"
    # The ZIP's files but Temp\ (installed, the editor works in the user's
    # folder), byte for byte the same.
    for file in "${run_folder[@]}"; do
        [ "$file" = Temp/ ] && continue
        cmp -s "$zipped/$file" "$installed/$file" || fail "the installer's $file is not the ZIP's"
    done
    [ -f "$installed/Uninstall.exe" ] || fail "the installer did not install Uninstall.exe"
    [ ! -e "$installed/Temp" ] || fail "the installer made a Temp folder beside the program"
    [ -f "$menu/Veldra.lnk" ] || fail "no Start menu entry in $menu: $(find "$drive_c" -name 'Veldra.lnk' | head)"
    grep -aq 'Veldra.exe' "$menu/Veldra.lnk" || fail "the Start menu entry does not start Veldra.exe"
    local key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veldra"
    local other=HKLM
    [ "$hive" = HKLM ] && other=HKCU
    wine reg query "$key" /v UninstallString | grep -qF "$windows_dir\\Uninstall.exe" ||
        fail "the uninstaller is not listed among the installed programs in $hive"
    wine reg query "$key" /v DisplayIcon | grep -q 'Veldra.exe' || fail "the listed program has no icon"
    ! wine reg query "${key/#$hive/$other}" >/dev/null 2>&1 || fail "the install for $mode is listed in $other too"

    local server=()
    if [ "$mode" = AllUsers ]; then
        chmod -R a-w "$installed"
        server=("${run_as[@]}")
        restart_wineserver "${server[@]}"
    fi
    local before after
    before=$(cd "$installed" && find . -printf '%p %s %T@\n' | sort)
    PROGRAM="$windows_dir\\Veldra.exe" start_editor LANGUAGE=en "${server[@]}" -- \
        'C:\Games\Kv3\Games\Battles\Steppe Assault'
    echo "window after $STARTED_MS ms, the battle loaded after $LOADED_MS ms"
    exit_editor
    after=$(cd "$installed" && find . -printf '%p %s %T@\n' | sort)
    if [ "$before" != "$after" ]; then
        echo "$before" >"$work/installed-before.txt"
        echo "$after" >"$work/installed-after.txt"
        fail "the installed editor wrote beside itself:$(diff "$work/installed-before.txt" "$work/installed-after.txt")"
    fi
    [ -d "$user_temp" ] || fail "no work folder in $user_temp"
    [ -z "$(ls -A "$user_temp")" ] || fail "the Load left files in its work folder: $(ls -A "$user_temp")"
    wine reg query "$settings" >/dev/null 2>&1 || fail "the editor kept no settings in $settings"
    echo "the installed editor loaded the battle with its work in $user_temp"
    chmod -R u+w "$installed"

    # The uninstaller copies itself away and runs from there: wait for the folder to go.
    local remove=()
    [ "$mode" = CurrentUser ] && remove=(/RemoveUserData)
    wine "$installed/Uninstall.exe" /S "${remove[@]}"
    for _ in $(seq 1 60); do
        [ -e "$installed" ] || break
        sleep 0.5
    done
    [ ! -e "$installed" ] || fail "the uninstaller left: $(cd "$installed" && find . | head)"
    [ ! -e "$menu" ] || fail "the uninstaller left the Start menu entry"
    ! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left its entry among the installed programs"
    if [ ${#remove[@]} -eq 0 ]; then
        [ -d "$user_temp" ] || fail "the uninstaller removed the user's work folder unasked"
        wine reg query "$settings" >/dev/null 2>&1 || fail "the uninstaller removed the user's settings unasked"
    else
        [ ! -e "$user_data" ] || fail "/RemoveUserData left the user's work folder"
        ! wine reg query 'HKCU\Software\Veldra' >/dev/null 2>&1 || fail "/RemoveUserData left the user's settings"
    fi
    # Nothing else of ours anywhere in the prefix: C:\Veldra is the ZIP's.
    local left
    left=$(cd "$drive_c" && find . -iname '*veldra*' ! -path './Veldra' ! -path './Veldra/*' ! -path './users/*/AppData/Local/Veldra' ! -path './users/*/AppData/Local/Veldra/*')
    [ -z "$left" ] || fail "the uninstaller left: $left"
    if [ "$mode" = AllUsers ]; then restart_wineserver; fi
    if [ ${#remove[@]} -eq 0 ]; then
        echo "the uninstaller removed everything installed and kept the work folder and settings"
    else
        echo "the uninstaller removed everything installed, the work folder and settings too as asked"
    fi
}
install_road AllUsers
install_road CurrentUser
