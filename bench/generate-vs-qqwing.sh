#!/usr/bin/env bash
# Puzzle generation speed: bvsudoku-cli against qqwing, in one go on this
# machine. For each of our five levels it times N generated puzzles (retries
# of Generate included, as the game and the stock thread retry) and compares
# our median per puzzle with qqwing's time per puzzle for
# `qqwing --generate N` (no difficulty filter); it also times a full stock of
# 20 puzzles.
#
#   bench/generate-vs-qqwing.sh [N]         (default N = 500)
#
# Two clocks are shown. Processor time is what the targets are judged on: a
# machine shared with other work stretches the wall-clock time of a longer
# puzzle far more than that of a short one. qqwing reports wall-clock times
# per puzzle only, so its processor time per puzzle is its total divided by N.
#
# Uses bvsudoku-cli built with the release preset's settings in a folder of
# its own (build/bench-release, built when missing; set BVSUDOKU_CLI to time
# another build) and the qqwing of the Debian package of that name.
set -euo pipefail
cd "$(dirname "$0")/.."

count=${1:-500}
cli=${BVSUDOKU_CLI:-build/bench-release/cli/bvsudoku-cli}

# The peer generator comes with the set-up's bench extras.
BV_SETUP_BENCH=1 scripts/setup
if ! command -v qqwing >/dev/null; then
    echo "qqwing is missing: apt-get install qqwing" >&2
    exit 2
fi
if [[ ! -x $cli ]]; then
    # Warnings are the test builds' business; a compiler's false alarm must
    # not keep the benchmark from running.
    cmake --preset release -B build/bench-release -DBV_WERROR=OFF >/dev/null
    cmake --build build/bench-release -j2 --target bvsudoku-cli
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# qqwing prints "Time: X milliseconds" (or microseconds / seconds) per puzzle.
TIMEFORMAT='%U %S'
{ time qqwing --generate "$count" --timer --one-line >"$work/qqwing.txt"; } 2>"$work/qqwing.time"
read -r q_wall_median q_wall_p99 < <(
    awk '/^Time:/ { t = $2; if ($3 ~ /^micro/) t /= 1000; else if ($3 ~ /^sec/) t *= 1000; print t }' \
        "$work/qqwing.txt" | sort -g |
        awk '{ v[NR] = $1 } END {
            printf "%.3f %.3f\n", v[int(NR * 0.5 + 0.999999)], v[int(NR * 0.99 + 0.999999)] }')
q_cpu=$(awk -v n="$count" '{ printf "%.3f", ($1 + $2) * 1000 / n }' "$work/qqwing.time")

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "puzzles per run: $count"
echo
printf '%-20s %11s %11s %11s %11s %11s %9s\n' "" "cpu median" "cpu p99" "cpu max" \
    "wall median" "wall p99" "ratio"
printf '%-20s %11s %11s %11s %11s %11s %9s\n' "qqwing --generate" "$q_cpu" "(mean)" "-" \
    "$q_wall_median" "$q_wall_p99" "-"
status=0
for level in very-easy easy medium hard very-hard; do
    # "puzzles: N  median: X ms  p99: Y ms  max: Z ms  cpu median: A ms  ..."
    "$cli" generate --level "$level" --count "$count" --seed 1 --stats 2>"$work/stats" >/dev/null
    read -r median p99 cmedian cp99 cmax < <(awk '{ print $4, $7, $14, $18, $22 }' "$work/stats")
    ratio=$(awk -v q="$q_cpu" -v o="$cmedian" 'BEGIN { printf "%.1f", (o > 0 ? q / o : 0) }')
    printf '%-20s %11s %11s %11s %11s %11s %9s\n' "bvsudoku $level" "$cmedian" "$cp99" "$cmax" \
        "$median" "$p99" "$ratio"
    if ! awk -v r="$ratio" -v p="$cp99" 'BEGIN { exit !(r >= 3 && p < 50) }'; then
        status=1
    fi
done
echo "(times in ms per puzzle; ratio = qqwing cpu per puzzle / our cpu median)"

fill=$("$cli" stock "$work/stock" | awk '{ print $(NF-1) }')
echo
echo "stock of 20 puzzles (5 levels x 4 slots, lowest priority thread): $fill s"
awk -v s="$fill" 'BEGIN { exit !(s < 2) }' || status=1

echo
if [[ $status -eq 0 ]]; then
    echo "targets met: cpu median at most a third of qqwing's, p99 under 50 ms, stock under 2 s"
else
    echo "targets missed (cpu median at most a third of qqwing's, p99 under 50 ms, stock under 2 s)"
fi
exit $status
