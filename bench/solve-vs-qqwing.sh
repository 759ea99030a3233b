#!/usr/bin/env bash
# Times our Solve against qqwing (Debian package qqwing) on the same puzzles.
#
#   bench/solve-vs-qqwing.sh [DATA_DIR] [ROUNDS]
#
# DATA_DIR holds puzzles3_magictour_top1465.txt and
# puzzles6_forum_hardest_1106.txt (default: ../shared/data from the repository
# root). Builds bv_solve_bench with the release preset, then for each file:
#
# - ours: bv_solve_bench times every puzzle on a fresh model (creating the
#   model, entering the givens and Solve), best of ROUNDS runs (default 3);
# - qqwing: `qqwing --solve --timer --one-line`, whose per-puzzle time covers
#   reading the puzzle into its board and solving it, and stops before the
#   solution is printed. qqwing reads digits anywhere, so comment lines are
#   stripped first. Each puzzle counts with its best time over ROUNDS runs too.
#
# Both are wall-clock times of one process on one core, so the ratio of the
# medians is a like-for-like figure. The whole-file CPU time of each process
# (user + system, including reading and printing) is printed as a second,
# load-independent view.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-$root/../shared/data}
rounds=${2:-3}
files=(puzzles3_magictour_top1465.txt puzzles6_forum_hardest_1106.txt)

# The peer solver and Google Benchmark come with the set-up's bench extras.
BV_SETUP_BENCH=1 "$root/scripts/setup"
command -v qqwing >/dev/null || { echo "qqwing is not installed (apt-get install qqwing)" >&2; exit 2; }

cmake --preset release >/dev/null
cmake --build --preset release -j2 --target bv_solve_bench >/dev/null
bench=$root/build/release/bench/bv_solve_bench

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Median of a column of numbers.
median() { sort -g | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
cpu_seconds() { awk '/^cpu / { print $2 + $3 }' "$1"; }

status=0
for f in "${files[@]}"; do
    src=$data/$f
    [ -r "$src" ] || { echo "missing $src" >&2; exit 2; }
    clean=$tmp/$f
    grep -v '^#' "$src" | tr -d '\r' | grep -E '^[0-9.]{81}$' > "$clean"
    count=$(wc -l < "$clean")

    # Ours.
    /usr/bin/time -f 'cpu %U %S' -o "$tmp/ours.time" "$bench" "$clean" "$rounds" > "$tmp/ours.out" || status=1
    ours=$(grep '^median_us=' "$tmp/ours.out")
    ours_median=$(sed -E 's/.*median_us=([0-9.]+).*/\1/' <<< "$ours")
    ours_p99=$(sed -E 's/.*p99_us=([0-9.]+).*/\1/' <<< "$ours")
    ours_max=$(sed -E 's/.*max_us=([0-9.]+).*/\1/' <<< "$ours")
    ours_invalid=$(sed -E 's/.*invalid=([0-9]+).*/\1/' <<< "$ours")

    # qqwing, ROUNDS times; per puzzle its best time, in microseconds.
    for ((k = 1; k <= rounds; ++k)); do
        /usr/bin/time -f 'cpu %U %S' -o "$tmp/qq$k.time" \
            qqwing --solve --timer --one-line < "$clean" > "$tmp/qq$k.out"
        awk '/^Time:/ { print $2 * 1000 }' "$tmp/qq$k.out" > "$tmp/qq$k.us"
    done
    paste "$tmp"/qq*.us | awk '{ m = $1; for (i = 2; i <= NF; ++i) if ($i < m) m = $i; print m }' > "$tmp/qq.best"
    qq_count=$(wc -l < "$tmp/qq.best")
    qq_median=$(median < "$tmp/qq.best")
    qq_max=$(sort -g "$tmp/qq.best" | tail -1)
    qq_unsolved=$(grep -c 'no solution' "$tmp/qq1.out" || true)

    ours_cpu=$(cpu_seconds "$tmp/ours.time")
    qq_cpu=$(cpu_seconds "$tmp/qq1.time")

    echo "== $f ($count puzzles; best of $rounds runs per puzzle)"
    printf '  ours   : median %8.1f us  p99 %8.1f us  max %8.1f us  invalid %s\n' \
        "$ours_median" "$ours_p99" "$ours_max" "$ours_invalid"
    printf '  qqwing : median %8.1f us                     max %8.1f us  unsolved %s (%s timed)\n' \
        "$qq_median" "$qq_max" "$qq_unsolved" "$qq_count"
    awk -v a="$ours_median" -v b="$qq_median" 'BEGIN { printf "  ratio of medians (ours / qqwing): %.3f\n", a / b }'
    awk -v a="$ours_cpu" -v b="$qq_cpu" -v r="$rounds" -v n="$count" 'BEGIN {
        printf "  CPU per puzzle over the whole file: ours %.1f us (%d runs), qqwing %.1f us (1 run)\n",
            a * 1e6 / (n * r), r, b * 1e6 / n }'
done
exit $status
