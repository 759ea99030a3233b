#!/usr/bin/env bash
# End-to-end: the real game on a virtual screen, with an empty home.
#
# Starts bvSudoku, which reopens the puzzle file of its Reopen list ("Load On
# Start" is on by default), types numbers and a mark with the
# keyboard, goes through Tools > Options and closes it with "Close", then
# closes the game and answers the save question with Yes. Checks that the
# settings and the Reopen list were stored and that the moves were saved to
# the puzzle's file.
#
# Usage: play.sh <path to bvSudoku>
set -euo pipefail

game="$1"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{config,data,cache,runtime}
chmod 700 "$work/runtime"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# A free display, chosen by the server itself.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 50); do
    read -r -t 0.2 -u "$fd" display && break || true
done
[[ -n "$display" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"

# A puzzle: the solved sample grid with cells (1,1) = 2 and (1,2) = 1 empty.
solution="213456789546789123879123456324567891657891234981234567435678912768912345192345678"
puzzle="$work/play.sud"
for i in $(seq 0 80); do
    s="${solution:$i:1}"
    n="$s"
    if [[ $i -lt 2 ]]; then n=0; fi
    printf '000000000%s%s00\r\n' "$n" "$s"
done >"$puzzle"

# The Reopen list of an earlier run names the puzzle.
mkdir -p "$work/config/Brevikon"
printf '[General]\nRecent%%20Saved=1\nRecent0=%s\n' "$puzzle" >"$work/config/Brevikon/Sudoku.conf"

"$game" >"$work/game.log" 2>&1 &
game_pid=$!

win=""
for _ in $(seq 100); do
    win="$(xdotool search --name '^Brevikon Sudoku \[ play.sud \]$' 2>/dev/null | head -1 || true)"
    [[ -n "$win" ]] && break
    sleep 0.2
done
[[ -n "$win" ]] || { echo "FAIL: no game window"; cat "$work/game.log"; exit 1; }
sleep 1

# The selected cell is (1, 1): a wrong number, cleared, a mark, the right number.
xdotool key --delay 150 7 BackSpace ctrl+1 2
sleep 0.3

# Tools > Options through the menu: File, three menus to the right, the
# third visible item (the assistance commands are hidden; Clear Grid and
# Statistics come first), then "Close".
xdotool mousemove --window "$win" 20 8 click 1
sleep 0.5
xdotool key --delay 200 Right Right Right Down Down Return
sleep 1
xdotool key Return
sleep 0.5

# Close the game; the puzzle is unfinished and changed, so it asks: Yes.
xdotool mousemove --window "$win" 20 8 click 1
sleep 0.5
xdotool key --delay 200 Up Return
sleep 1
xdotool key Return

for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game did not close"
    exit 1
fi
wait "$game_pid" && status=0 || status=$?
game_pid=""
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status"; cat "$work/game.log"; exit 1; }

conf="$work/config/Brevikon/Sudoku.conf"
[[ -f "$conf" ]] || { echo "FAIL: no settings stored"; exit 1; }
for expected in "Numbers=1" "Difficulty=2" "Enable%20Assistance=0" "Recent=5" \
    "Recent%20Saved=1" "Recent0=$puzzle"; do
    grep -qx "$expected" "$conf" || { echo "FAIL: $expected not stored"; cat "$conf"; exit 1; }
done

# (1, 1) holds the player's 2 (number 2, solution 2, origin 1) with mark 1.
first="$(head -1 "$puzzle" | tr -d '\r')"
[[ "$first" == 100000000221* ]] || { echo "FAIL: saved cell (1,1) is '$first'"; exit 1; }
[[ -f "$work/config/Brevi Kon/Sudoku.conf" ]] || { echo "FAIL: no window placement stored"; exit 1; }
grep -q "^Width%20Main=" "$work/config/Brevi Kon/Sudoku.conf" || { echo "FAIL: no width stored"; exit 1; }
echo "PASS"
