#!/usr/bin/env bash
# End-to-end: a puzzle file opened from the desktop, on a bare window manager
# (openbox) as xdg-open sees it there.
#
#   open-file.sh <path to bvSudoku>     a copy that is not installed (a build
#                                       tree): its first start registers .sud
#                                       files per user
#   open-file.sh --installed            the game installed from its package
#                                       (bvSudoku on the PATH, /usr/games):
#                                       nothing per user, the package's entry
#
# Starts the game once and closes it, then runs `xdg-open puzzle.sud` and
# expects the game with that puzzle. Needs Xvfb, openbox, xdotool, xdg-utils
# and the desktop database tools; exits 77 (skipped) where one is missing.
set -euo pipefail

installed=0
if [[ ${1-} == --installed ]]; then
    installed=1
    export PATH="$PATH:/usr/games"
    game="$(command -v bvSudoku || true)"
    [[ -n "$game" ]] || { echo "SKIP: bvSudoku is not installed"; exit 77; }
else
    game="$(realpath "$1")"
fi
for tool in Xvfb openbox xdotool xdg-open xdg-mime update-mime-database update-desktop-database; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid="" wm_pid="" game_pid=""
cleanup() {
    for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
        [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{config,data,cache,runtime}
chmod 700 "$work/runtime"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_DIRS=/usr/local/share:/usr/share
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 50); do
    read -r -t 0.2 -u "$fd" display && break || true
done
[[ -n "$display" ]] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
sleep 0.5

# wait_window TITLE-REGEX: the window's id, or nothing after 60 s.
wait_window() {
    local id
    for _ in $(seq 300); do
        id="$(xdotool search --name "$1" 2>/dev/null | head -1 || true)"
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.2
    done
}

# The first start: no puzzle named.
"$game" >"$work/first.log" 2>&1 &
game_pid=$!
[[ -n "$(wait_window '^Brevikon Sudoku')" ]] || { cat "$work/first.log"; echo "FAIL: no window"; exit 1; }
entry="$work/data/applications/bvSudoku.Document.desktop"
if ((installed)); then
    [[ ! -e "$entry" && ! -e "$work/data/mime/packages/bvsudoku.xml" ]] ||
        { echo "FAIL: the installed game registered .sud files per user"; exit 1; }
else
    for _ in $(seq 50); do
        [[ -s "$work/data/applications/mimeinfo.cache" && -s "$work/data/mime/globs2" ]] && break
        sleep 0.2
    done
    grep -qx "Exec=$game %f" "$entry" || { cat "$entry"; echo "FAIL: entry does not name $game"; exit 1; }
fi
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

solution="213456789546789123879123456324567891657891234981234567435678912768912345192345678"
puzzle="$work/from desktop.sud"
for i in $(seq 0 80); do
    s="${solution:$i:1}"
    n="$s"
    if [[ $i -lt 2 ]]; then n=0; fi
    printf '000000000%s%s00\r\n' "$n" "$s"
done >"$puzzle"

type="$(xdg-mime query filetype "$puzzle")"
[[ $type == application/x-bvsudoku* ]] || { echo "FAIL: $puzzle is of type '$type'"; exit 1; }
echo "xdg-mime: $type, default $(xdg-mime query default application/x-bvsudoku)"
# xdg-open waits for the program it starts on a bare window manager. The
# window is known by its program's command line.
xdg-open "$puzzle" >"$work/open.log" 2>&1 &
open_pid=$!
found=""
for _ in $(seq 300); do
    for win in $(xdotool search --name '^Brevikon Sudoku' 2>/dev/null || true); do
        pid="$(xdotool getwindowpid "$win" 2>/dev/null || true)"
        if [[ -n "$pid" ]] && tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | grep -qx "$puzzle"; then
            game_pid="$pid"
            found="$(readlink "/proc/$pid/exe")"
        fi
    done
    [[ -n "$found" ]] && break
    sleep 0.2
done
if [[ -z "$found" ]]; then
    cat "$work/open.log"
    echo "FAIL: xdg-open did not start the game with the puzzle"
    exit 1
fi
[[ $found == "$(realpath "$game")" ]] || { echo "FAIL: xdg-open started $found, not $game"; exit 1; }
echo "PASS: xdg-open started $found with the puzzle"
kill "$open_pid" 2>/dev/null || true
