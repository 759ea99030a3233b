#!/usr/bin/env bash
# End-to-end: a game killed in the middle of play comes back.
#
# Starts bvSudoku with an empty home under Xvfb and a window manager (so that
# the window is managed as on a desktop: focus, minimising). The first start
# shows a new puzzle. Types numbers along the top row, waits a little over the
# auto save's second, kills the game with SIGKILL (no close, no question, no
# clean-up), starts it again and checks that the same puzzle came back with
# the last move: same caption, same cells (numbers, marks, move numbers), a
# clock that went on from where it stood.
#
# Usage: resume.sh <path to bvSudoku>
set -euo pipefail

game="$1"
for tool in Xvfb xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
    if [[ -n "$game_pid" ]]; then
        { kill -9 "$game_pid" && wait "$game_pid"; } 2>/dev/null || true
    fi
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

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 50); do
    read -r -t 0.2 -u "$fd" display && break || true
done
[[ -n "$display" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

resume="$work/data/Brevikon/Sudoku/resume.json"
# A field of the resume file (compact JSON, keys in alphabetical order).
field() { # file key next-key
    local json
    json="$(cat "$1")"
    json="${json#*\"$2\":}"
    echo "${json%%,\"$3\"*}"
}

# Waits for the game's window with a new puzzle; prints its id and caption.
wait_window() {
    local win=""
    for _ in $(seq 300); do
        win="$(xdotool search --name '^Brevikon Sudoku' 2>/dev/null | head -1 || true)"
        if [[ -n "$win" ]]; then
            local name
            name="$(xdotool getwindowname "$win" 2>/dev/null || true)"
            # The first start generates its puzzle ("Brevikon Sudoku Puzzle
            # 12345678") unless the stock already has one.
            if [[ -f "$resume" || "$name" != "Brevikon Sudoku" ]]; then
                echo "$win"
                return 0
            fi
        fi
        sleep 0.2
    done
    return 1
}

"$game" >"$work/game1.log" 2>&1 &
game_pid=$!
win="$(wait_window)" || { echo "FAIL: no game window"; cat "$work/game1.log"; exit 1; }
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 1.5

# A 7 in every cell of the top row (givens stay as they are), a mark, then
# the last move: a 3 in the top left cell's neighbour below.
xdotool key --delay 120 7 Right 7 Right 7 Right 7 Right 7 Right 7 Right 7 Right 7 Right 7
xdotool key --delay 120 Down 3
sleep 1.6
caption="$(xdotool getwindowname "$win")"
[[ -f "$resume" ]] || { echo "FAIL: no resume file after the moves"; exit 1; }
cp "$resume" "$work/before.json"
cells_before="$(field "$work/before.json" cells clockRunning)"
step_before="$(field "$work/before.json" step title)"
clock_before="$(field "$work/before.json" elapsedMs file)"
[[ "$cells_before" =~ \[7,[0-9],1, ]] || { echo "FAIL: the moves are not in the resume file"; exit 1; }
[[ "$step_before" -ge 2 ]] || { echo "FAIL: move counter $step_before"; exit 1; }

{ kill -9 "$game_pid" && wait "$game_pid"; } 2>/dev/null || true
game_pid=""

"$game" >"$work/game2.log" 2>&1 &
game_pid=$!
win="$(wait_window)" || { echo "FAIL: no game window after the restart"; cat "$work/game2.log"; exit 1; }
sleep 2.5  # the resumed game is written back within a second
caption_after="$(xdotool getwindowname "$win")"
[[ "$caption_after" == "$caption" ]] || {
    echo "FAIL: caption '$caption_after', was '$caption'"
    exit 1
}
cells_after="$(field "$resume" cells clockRunning)"
step_after="$(field "$resume" step title)"
clock_after="$(field "$resume" elapsedMs file)"
[[ "$cells_after" == "$cells_before" ]] || { echo "FAIL: the cells did not come back"; exit 1; }
[[ "$step_after" == "$step_before" ]] || { echo "FAIL: move counter $step_after, was $step_before"; exit 1; }
[[ "$clock_after" -ge "$clock_before" ]] || { echo "FAIL: clock $clock_after, was $clock_before"; exit 1; }
grep -q "could not" "$work/game2.log" && { echo "FAIL: a notice at the restart"; exit 1; }

# The undo of the last move takes the 3 out again: the history came back too.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key ctrl+z
sleep 1.6
cells_undone="$(field "$resume" cells clockRunning)"
[[ "$cells_undone" != "$cells_after" ]] || { echo "FAIL: Undo after the restart did nothing"; exit 1; }
echo "PASS"
