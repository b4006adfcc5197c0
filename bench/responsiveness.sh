#!/usr/bin/env bash
# How long the window stops answering: the longest time its event loop does
# not turn (the largest gap between the ticks of a 10 ms timer), while
# "Start Removing" runs over 200 JPEGs and while "Add All…" takes in 100,000
# files from 2,040 folders, each with the window hidden and shown (the list and
# the bar painting, offscreen). An idle window is the baseline, measured in the
# same rounds, in turns with the actions: on a busy machine it shows how long
# the scheduler alone keeps a window waiting. Each worst gap is split into the
# GUI thread's own time on the CPU and its wait for a core (the rest it slept:
# in a blocking call, or woken late by a busy machine), so that the window's
# own stalls stand apart from other programs' turns. The last line is
# the worst gap of any action over 100 ms, a stall a person starts to feel; at
# most 1 is the goal. Run from the project root; KELVANE_BUILD names the build
# folder (default build/), ROUNDS the rounds (5). BENCH_TRACE_GAPS=1 makes the
# harness tell every gap over 30 ms. --quick (or KELVANE_BENCH_QUICK=1): 5
# JPEGs, 300 files in 8 folders, a 1 s idle window, one round, to show that
# the bench still runs; its figures mean nothing.
set -euo pipefail

quick=${KELVANE_BENCH_QUICK:-0}
case ${1:-} in
--quick) quick=1 ;;
'') ;;
*) echo "usage: bash bench/responsiveness.sh [--quick]" >&2 && exit 2 ;;
esac
build=${KELVANE_BUILD:-build}
harness=$build/bench_responsiveness
jpeg=tests/corpus/Nikon.jpg
if ((quick)); then
    rounds=${ROUNDS:-1} jpegs=5 idle_ms=1000 tops=2 subs=3
else
    rounds=${ROUNDS:-5} jpegs=200 idle_ms=10000 tops=40 subs=50
fi
files=$((tops * subs * 50))
if [[ ! -x $harness ]]; then
    echo "missing $harness: build the project first" >&2
    exit 1
fi
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false'

tree=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$tree" "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# 40 folders of 50 folders each, every one of those holding 50 empty files:
# 45 JPEGs (some with capital extensions), 5 PNGs.
make_tree() {
    local top sub folder
    for top in $(seq 1 "$tops"); do
        for sub in $(seq 1 "$subs"); do
            folder=$1/album$top/day$sub
            mkdir -p "$folder"
            (cd "$folder" && touch img{1..40}.jpg IMG_{41..45}.JPG shot{1..5}.png)
        done
    done
}
echo "making $files files in $((tops * subs + tops)) folders under $tree"
make_tree "$tree"
find "$tree" -type f >/dev/null # warm the cache

scenarios=(idle remove remove+paint addall addall+paint)
declare -A worst p99 over50 took own

# Runs one round of a scenario and keeps its figures; fails on a wrong result.
measure() {
    local scenario=$1 output rows
    local -a command
    case $scenario in
        idle) command=(idle "$idle_ms" visible) ;;
        remove) command=(remove "$jpeg" "$jpegs") ;;
        remove+paint) command=(remove "$jpeg" "$jpegs" visible) ;;
        addall) command=(addall "$tree") ;;
        addall+paint) command=(addall "$tree" visible) ;;
    esac
    if ! output=$("$harness" "${command[@]}"); then
        echo "$scenario went wrong:" >&2
        echo "$output" >&2
        exit 1
    fi
    rows=$(awk '$1 == "rows" { print $2 }' <<<"$output")
    if [[ $scenario == addall* && $rows != "$files" ]]; then
        echo "$scenario listed $rows files, not $files" >&2
        exit 1
    fi
    worst[$scenario]+="$(awk '{ v[$1] = $2 } END { print v["worst_ms"] "/" v["worst_cpu_ms"] "/" v["worst_queued_ms"] }' \
        <<<"$output") "
    own[$scenario]+="$(awk '$1 == "own_worst_ms" { print $2 }' <<<"$output") "
    p99[$scenario]+="$(awk '$1 == "p99_ms" { print $2 }' <<<"$output") "
    over50[$scenario]+="$(awk '$1 == "over50" { print $2 }' <<<"$output") "
    took[$scenario]+="$(awk '$1 == "ms" { print $2 }' <<<"$output") "
    last=$(awk '$1 == "worst_ms" { print $2 }' <<<"$output")
}

numbers() { tr ' ' '\n' <<<"$1" | grep -v '^$'; }
median() { numbers "$1" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
largest() { numbers "$1" | sort -g | tail -1; }
total() { numbers "$1" | awk '{ s += $1 } END { print s }'; }

for round in $(seq 1 "$rounds"); do
    line="round $round, worst gap:"
    for scenario in "${scenarios[@]}"; do
        measure "$scenario"
        line+=$(printf '  %s %.1f ms' "$scenario" "$last")
    done
    echo "$line"
done

# The worst gap of a scenario over its rounds, as "wall/cpu/queued".
worst_of() { numbers "$1" | sort -t/ -g -k1,1 | tail -1; }
field() { cut -d/ -f"$2" <<<"$1"; }

echo "over $rounds rounds: the worst gap of any round, with the GUI thread's time on the CPU in it and its time"
echo "ready but waiting for a core (other programs' turn); the 99th percentile (median of the rounds); gaps over"
echo "50 ms (all rounds); the longest gap less its wait for a core (any round); the action's time (median)"
for scenario in "${scenarios[@]}"; do
    pair=$(worst_of "${worst[$scenario]}")
    printf '%-13s worst %6.1f ms (CPU %4.1f, wait %5.1f)  p99 %5.1f ms  over 50 ms %3d  less waits %5.1f ms  action %6.0f ms\n' \
        "$scenario" "$(field "$pair" 1)" "$(field "$pair" 2)" "$(field "$pair" 3)" "$(median "${p99[$scenario]}")" \
        "$(total "${over50[$scenario]}")" "$(largest "${own[$scenario]}")" "$(median "${took[$scenario]}")"
done

baseline=$(field "$(worst_of "${worst[idle]}")" 1)
program=0
for scenario in "${scenarios[@]:1}"; do
    program=$(awk -v a="$program" -v b="$(field "$(worst_of "${worst[$scenario]}")" 1)" 'BEGIN { print (b > a) ? b : a }')
done
printf 'worst gap of any action %.1f ms, of the idle window %.1f ms\n' "$program" "$baseline"
awk -v p="$program" 'BEGIN { printf "ratio %.2f\n", p / 100 }'
