#!/usr/bin/env bash
# Puzzle generation speed: bvsudoku-cli against qqwing, in one go on this
# machine. For each of our five levels it times N generated puzzles (retries
# of Generate included, as the game and the stock thread retry) and compares
# the median per puzzle with qqwing's for `qqwing --generate` (no difficulty
# filter); it also times a full stock of 20 puzzles.
#
#   bench/generate-vs-qqwing.sh [N]         (default N = 500)
#
# Uses the bvsudoku-cli of the release preset (built when missing) and the
# qqwing of the Debian package of that name. Times are wall-clock per puzzle;
# run it on a quiet machine, both sides suffer alike from a busy one.
set -euo pipefail
cd "$(dirname "$0")/.."

count=${1:-500}
cli=${BVSUDOKU_CLI:-build/release/cli/bvsudoku-cli}

if ! command -v qqwing >/dev/null; then
    echo "qqwing is missing: apt-get install qqwing" >&2
    exit 2
fi
if [[ ! -x $cli ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release -j2 --target bvsudoku-cli
fi

# "puzzles: N  median: X ms  p99: Y ms  max: Z ms" -> "X Y Z"
ours() {
    "$cli" generate --level "$1" --count "$count" --seed "${2:-1}" --stats 2>&1 >/dev/null |
        awk '/median:/ { print $4, $7, $10 }'
}

# qqwing prints "Time: X milliseconds" (or microseconds / seconds) per puzzle.
theirs=$(qqwing --generate "$count" --timer --one-line |
    awk '/^Time:/ { t = $2; if ($3 ~ /^micro/) t /= 1000; else if ($3 ~ /^sec/) t *= 1000; print t }' |
    sort -g |
    awk '{ v[NR] = $1 } END {
        m = int(NR * 0.5 + 0.999999); p = int(NR * 0.99 + 0.999999)
        printf "%.3f %.3f %.3f\n", v[m], v[p], v[NR] }')
read -r q_median q_p99 q_max <<<"$theirs"

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "puzzles per run: $count"
echo
printf '%-22s %12s %12s %12s %16s\n' "generator" "median ms" "p99 ms" "max ms" "qqwing/ours"
printf '%-22s %12s %12s %12s %16s\n' "qqwing --generate" "$q_median" "$q_p99" "$q_max" "-"
status=0
for level in very-easy easy medium hard very-hard; do
    read -r median p99 max <<<"$(ours "$level")"
    ratio=$(awk -v q="$q_median" -v o="$median" 'BEGIN { printf "%.1f", (o > 0 ? q / o : 0) }')
    printf '%-22s %12s %12s %12s %16s\n' "bvsudoku $level" "$median" "$p99" "$max" "$ratio"
    if ! awk -v r="$ratio" -v p="$p99" 'BEGIN { exit !(r >= 3 && p < 50) }'; then
        status=1
    fi
done

stock=$(mktemp -d)
trap 'rm -rf "$stock"' EXIT
fill=$("$cli" stock "$stock" | awk '{ print $(NF-1) }')
echo
echo "stock of 20 puzzles (5 levels x 4 slots): $fill s"
awk -v s="$fill" 'BEGIN { exit !(s < 2) }' || status=1

echo
if [[ $status -eq 0 ]]; then
    echo "targets met: median at most a third of qqwing's, p99 under 50 ms, stock under 2 s"
else
    echo "targets missed (median at most a third of qqwing's, p99 under 50 ms, stock under 2 s)"
fi
exit $status
