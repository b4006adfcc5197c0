#!/usr/bin/env bash
# Folder intake of "Add All…" (walk, list, filter, append to the model) against
# `find DIR -type f -iname '*.jpg'` on 100,000 files in 2,000 folders, taken in
# turns on a warm cache. The program's time runs from the chosen folder to the
# last row in the model; find's is its whole run. Run from the project root;
# KELVANE_BUILD names the build folder (default build/), ROUNDS the rounds (7).
# --quick (or KELVANE_BENCH_QUICK=1): 300 files in 8 folders, one round, to
# show that the bench still runs; its figures mean nothing.
set -euo pipefail

quick=${KELVANE_BENCH_QUICK:-0}
case ${1:-} in
--quick) quick=1 ;;
'') ;;
*) echo "usage: bash bench/enumerate.sh [--quick]" >&2 && exit 2 ;;
esac
build=${KELVANE_BUILD:-build}
harness=$build/bench_enumerate
if ((quick)); then
    rounds=${ROUNDS:-1} tops=2 subs=3
else
    rounds=${ROUNDS:-7} tops=40 subs=50
fi
if [[ ! -x $harness ]]; then
    echo "missing $harness: build the project first" >&2
    exit 1
fi

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# 40 folders of 50 folders each, every one of those holding 50 files: 45
# JPEGs (some with capital extensions), 5 PNGs.
echo "making $((tops * subs * 50)) files in $((tops * subs + tops)) folders under $tree"
for top in $(seq 1 "$tops"); do
    for sub in $(seq 1 "$subs"); do
        folder=$tree/album$top/day$sub
        mkdir -p "$folder"
        (cd "$folder" && touch img{1..40}.jpg IMG_{41..45}.JPG shot{1..5}.png)
    done
done

now() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm the cache and check that both find the same files.
found=$(find "$tree" -type f -iname '*.jpg' | wc -l)
listed=$("$harness" "$tree" jpg | awk '$1 == "rows" { print $2 }')
echo "find lists $found files, the program $listed"
if [[ $found != "$listed" ]]; then
    echo "the counts differ" >&2
    exit 1
fi

time_program() {
    output=$("$harness" "$tree" jpg)
    program_ms=$(awk '$1 == "ms" { print $2 }' <<<"$output")
    peaks+=("$(awk '$1 == "peak_kb" { print $2 }' <<<"$output")")
}

time_find() {
    local start
    start=$(now)
    find "$tree" -type f -iname '*.jpg' >/dev/null
    find_ms=$(awk -v ns=$(($(now) - start)) 'BEGIN { printf "%.3f", ns / 1e6 }')
}

program_times=()
find_times=()
round_ratios=()
peaks=()
for round in $(seq 1 "$rounds"); do
    # Alternate which goes first, so neither always finds the other's warm caches.
    if ((round % 2)); then
        time_program
        time_find
    else
        time_find
        time_program
    fi
    program_times+=("$program_ms")
    find_times+=("$find_ms")
    round_ratios+=("$(awk -v p="$program_ms" -v f="$find_ms" 'BEGIN { printf "%.3f", p / f }')")
    printf 'round %d: program %8.1f ms   find %8.1f ms\n' "$round" "$program_ms" "$find_ms"
done

program=$(printf '%s\n' "${program_times[@]}" | median)
baseline=$(printf '%s\n' "${find_times[@]}" | median)
peak=$(printf '%s\n' "${peaks[@]}" | sort -g | tail -1)
printf 'median: program %.1f ms, find %.1f ms\n' "$program" "$baseline"
awk -v kb="$peak" 'BEGIN { printf "program peak memory: %.1f MB\n", kb / 1024 }'
# The ratio is the median of the rounds' own ratios: the two of a round ran
# under the same load, which medians taken apart would not keep together.
printf 'ratio %.2f\n' "$(printf '%s\n' "${round_ratios[@]}" | median)"
