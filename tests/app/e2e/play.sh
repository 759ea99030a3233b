#!/usr/bin/env bash
# End-to-end: the real game on a virtual screen, with an empty home.
#
# Starts bvSudoku, which reopens the puzzle file of its Reopen list ("Load On
# Start" is on by default), types numbers and a mark with the
# keyboard, goes through Tools > Options and closes it with "Close", then
# closes the game (auto save off, so it asks) and answers the question with
# Save. Checks that the
# settings and the Reopen list were stored and that the moves were saved to
# the puzzle's file.
#
# Then, under a window manager, the way a player new to the game plays: the
# game opens a puzzle line file named on the command line, a click selects a
# cell, a typed number that repeats one in its row shows as a clash on the
# grid, and a puzzle pasted from the clipboard replaces the game (copied
# back, it reads the same). This part needs xclip, ImageMagick and python3,
# and is left out (with a note) where they are missing.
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
    [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null || true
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
wm_pid=""
if command -v openbox >/dev/null; then
    openbox >"$work/wm.log" 2>&1 &
    wm_pid=$!
    sleep 0.5
fi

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
printf '[General]\nAuto%%20Save=0\nRecent%%20Saved=1\nRecent0=%s\n' "$puzzle" \
    >"$work/config/Brevikon/Sudoku.conf"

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
# fifth visible item (the assistance commands are hidden; Restart Puzzle,
# Explain, Clear Grid and Statistics come first), then "Close".
xdotool mousemove --window "$win" 20 8 click 1
sleep 0.5
xdotool key --delay 200 Right Right Right Down Down Down Down Return
sleep 1
xdotool key Return
sleep 0.5

# Close the game; the puzzle is unfinished and changed, so it asks: Save.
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

for tool in xclip import convert python3; do
    command -v "$tool" >/dev/null || { echo "PASS (without the player's game: $tool missing)"; exit 0; }
done

# --- the player's game ---------------------------------------------------------
# A puzzle line, read row by row from the top as on screen; not symmetric.
line="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
printf '# a puzzle\n%s\n' "$line" >"$work/first.txt"
"$game" "$work/first.txt" >"$work/game2.log" 2>&1 &
game_pid=$!
win=""
for _ in $(seq 100); do
    win="$(xdotool search --name '^Brevikon Sudoku \[ first.txt \]$' 2>/dev/null | head -1 || true)"
    [[ -n "$win" ]] && break
    sleep 0.2
done
[[ -n "$win" ]] || { echo "FAIL: no game window for the line file"; cat "$work/game2.log"; exit 1; }
sleep 1

# The window's picture as a PPM on standard output.
shot() { import -window "$win" "$work/shot.png" && convert "$work/shot.png" ppm:-; }
# Where the grid is: its outer border is the outermost long black lines.
cat >"$work/grid.py" <<'PY'
import sys
data = sys.stdin.buffer.read()
magic, w, h, _, pix = data.split(maxsplit=4)
w, h = int(w), int(h)
def black(x, y):
    i = (y * w + x) * 3
    return max(pix[i], pix[i + 1], pix[i + 2]) < 40
def run(points):
    best = cur = 0
    for x, y in points:
        cur = cur + 1 if black(x, y) else 0
        best = max(best, cur)
    return best
need = min(w, h) // 2
cols = [x for x in range(w) if run((x, y) for y in range(h)) >= need]
rows = [y for y in range(h) if run((x, y) for x in range(w)) >= need]
print(cols[0], rows[0], (cols[-1] - cols[0]) / 9.0)
PY
# The colour at the top left inside of the cell at screen row R, column C.
cat >"$work/pixel.py" <<'PY'
import sys
left, top, cell, r, c = map(float, sys.argv[1:6])
data = sys.stdin.buffer.read()
magic, w, h, _, pix = data.split(maxsplit=4)
w = int(w)
x, y = int(left + (c - 1) * cell + 5), int(top + (r - 1) * cell + 5)
i = (y * w + x) * 3
print(pix[i], pix[i + 1], pix[i + 2])
PY
read -r gleft gtop gcell < <(shot | python3 "$work/grid.py")
centre() { python3 -c "print(int($gleft + ($2 - 0.5) * $gcell), int($gtop + ($1 - 0.5) * $gcell))"; }

# Screen row 1, column 3 is empty; row 1 holds a 3. The click only selects
# (no number is armed on the tool bar); the typed 3 clashes.
read -r x y < <(centre 1 3)
xdotool mousemove --window "$win" "$x" "$y" click 1
sleep 0.3
read -r r g b < <(shot | python3 "$work/pixel.py" "$gleft" "$gtop" "$gcell" 1 3)
(( r < g + 40 )) || { echo "FAIL: a click alone marked the cell ($r $g $b)"; exit 1; }
xdotool key 3
sleep 0.5
read -r r g b < <(shot | python3 "$work/pixel.py" "$gleft" "$gtop" "$gcell" 1 3)
(( r > g + 40 && r > b + 40 )) || { echo "FAIL: no clash shown at row 1, column 3 ($r $g $b)"; exit 1; }
read -r r g b < <(shot | python3 "$work/pixel.py" "$gleft" "$gtop" "$gcell" 1 2)
(( r > g + 40 && r > b + 40 )) || { echo "FAIL: the 3 it repeats is not shown ($r $g $b)"; exit 1; }

# Paste another puzzle; the changed game asks first: Discard.
other="1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1"
printf '%s' "$other" | xclip -selection clipboard
xdotool key ctrl+v
sleep 1
xdotool key alt+d
sleep 1
for _ in $(seq 50); do
    [[ "$(xdotool getwindowname "$win")" == "Brevikon Sudoku Puzzle "* ]] && break
    sleep 0.2
done
[[ "$(xdotool getwindowname "$win")" == "Brevikon Sudoku Puzzle "* ]] || {
    echo "FAIL: the pasted puzzle did not start ($(xdotool getwindowname "$win"))"; exit 1; }
printf 'x' | xclip -selection clipboard
xdotool key ctrl+c
sleep 0.5
copied="$(xclip -o -selection clipboard)"
[[ "$copied" == "$other" ]] || { echo "FAIL: copied back '$copied'"; exit 1; }

# Nothing changed since the paste: Ctrl+Q closes without a question.
xdotool key ctrl+q
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$game_pid" 2>/dev/null; then
    echo "FAIL: the game did not close after the paste"
    exit 1
fi
game_pid=""
echo "PASS"
