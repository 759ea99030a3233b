#!/usr/bin/env bash
# End-to-end: one game per user. A second start with a puzzle file hands the
# file to the running game and ends with status 0; the running game opens it
# (a game without moves asks nothing first). A stopped game that cannot
# answer is taken over by the next start.
#
# Usage: single-instance.sh <path to bvSudoku>
set -euo pipefail

game="$1"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -CONT "$pid" 2>/dev/null || true
        { kill -9 "$pid" && wait "$pid"; } 2>/dev/null || true
    done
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
[[ -n "$display" ]] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"

# A puzzle file: the givens of a known puzzle, row by row in the model's order.
puzzle="$work/handed over.sud"
givens="530070000600195000098000060800060003400803001700020006060000280000419005000080079"
for ((i = 0; i < 81; i++)); do
    n=${givens:i:1}
    printf '000000000%s000\r\n' "$n" >>"$puzzle"
done

# Waits for a window whose name matches $1; prints its id.
wait_window() {
    for _ in $(seq 300); do
        local win
        win="$(xdotool search --name "$1" 2>/dev/null | head -1 || true)"
        [[ -n "$win" ]] && { echo "$win"; return 0; }
        sleep 0.2
    done
    return 1
}

"$game" >"$work/first.log" 2>&1 &
pids+=($!)
win="$(wait_window '^Brevikon Sudoku Puzzle')" || { echo "FAIL: no game window"; cat "$work/first.log"; exit 1; }

# The second start hands over its file and ends at once with status 0.
status=0
timeout 30 "$game" "$puzzle" >"$work/second.log" 2>&1 || status=$?
[[ "$status" == 0 ]] || { echo "FAIL: the second start ended with $status"; cat "$work/second.log"; exit 1; }
# A puzzle opened from a file is titled by the file's name.
expected="Brevikon Sudoku [ $(basename "$puzzle") ]"
for _ in $(seq 100); do
    [[ "$(xdotool getwindowname "$win" 2>/dev/null || true)" == "$expected" ]] && break
    sleep 0.2
done
caption="$(xdotool getwindowname "$win")"
[[ "$caption" == "$expected" ]] || { echo "FAIL: the running game shows '$caption'"; exit 1; }
kill -0 "${pids[0]}" || { echo "FAIL: the first game ended"; exit 1; }

# A game that cannot answer (stopped) is taken over by the next start.
kill -STOP "${pids[0]}"
"$game" >"$work/third.log" 2>&1 &
pids+=($!)
sleep 1
for _ in $(seq 150); do
    [[ "$(xdotool search --name '^Brevikon Sudoku' 2>/dev/null | wc -l)" -ge 2 ]] && break
    sleep 0.2
done
[[ "$(xdotool search --name '^Brevikon Sudoku' 2>/dev/null | wc -l)" -ge 2 ]] ||
    { echo "FAIL: no window from the start after a stopped game"; cat "$work/third.log"; exit 1; }
kill -0 "${pids[1]}" || { echo "FAIL: the start after a stopped game ended"; exit 1; }
echo "PASS"
