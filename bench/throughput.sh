#!/usr/bin/env bash
# How long the program's headless run ("kelvane --clean FOLDER") takes against
# one batch ExifTool call doing the same cleaning.
#
# Two sets, made once and kept in $KELVANE_BUILD/bench-cache:
#   photos  100 JPEG photos of 3-4 MB with full camera metadata (EXIF with
#           maker notes, XMP, IPTC, ICC) copied from a corpus camera file
#   small   2,000 copies of tests/corpus/ExifTool.jpg
# Each set is cleaned, in turns, by
#   program  kelvane --clean FOLDER, with a private HOME, TEMP and runtime folder
#   batch    exiftool <the run's own cleaning arguments> -o FOLDER/removed_%f.%e
#            FILES..., one call writing the same removed_ copies
#   pinned   the program again under taskset -c 0 (one core)
#   batch1   the batch call under taskset -c 0
# and the medians are printed per file. Once per set, outside the timed
# rounds, the program runs under strace to count the processes it starts
# (execve calls of the launcher and of ExifTool) and with a sampler that adds
# up the memory of every process of the run's session every 20 ms (the peak
# of that sum is the run's peak memory: proportional set sizes, with the plain
# resident sizes beside them; GNU time's maximum resident size of the largest
# single process is printed too).
#
# Run from the project root: bash bench/throughput.sh
# KELVANE_BUILD (default build), ROUNDS (3), PHOTOS (100), SMALL_FILES (2000),
# SETS ("small photos": the sets to time, in that order)
# The last line is "ratio <program / batch>" on the photo set.
# --quick (or KELVANE_BENCH_QUICK=1): 3 photos and 10 small files made afresh
# in a temporary folder (the kept sets stay as they are), one round, to show
# that the bench still runs; its figures mean nothing.
set -euo pipefail

quick=${KELVANE_BENCH_QUICK:-0}
case ${1:-} in
--quick) quick=1 ;;
'') ;;
*) echo "usage: bash bench/throughput.sh [--quick]" >&2 && exit 2 ;;
esac
build=$(realpath "${KELVANE_BUILD:-build}")
if ((quick)); then
    rounds=${ROUNDS:-1} photos=${PHOTOS:-3} small=${SMALL_FILES:-10}
else
    rounds=${ROUNDS:-3} photos=${PHOTOS:-100} small=${SMALL_FILES:-2000}
fi
kelvane=$build/kelvane
harness=$build/kelvane-run-bench
camera=${CAMERA_JPEG:-tests/corpus/Canon1DmkIII.jpg}

[[ -x $kelvane && -x $harness && -x $build/kelvane-exiftool ]] || {
    echo "build the project first: cmake -S . -B $build && cmake --build $build" >&2
    exit 1
}
for tool in exiftool taskset strace /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (tools/install-dependencies.sh)" >&2; exit 1; }
done
installed=$(command -v exiftool)
mapfile -t cleaning < <("$harness" cleaning-arguments)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cache=$build/bench-cache
((quick)) && cache=$work/cache
mkdir -p "$work/home" "$work/temp" "$work/runtime"
chmod 700 "$work/runtime"

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
clean() { find "$1" -maxdepth 1 -name 'removed_*' -delete; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
divide() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

make_photos() {
    local dir=$cache/photos i
    [[ -f $dir/.complete && $(find "$dir" -name 'photo*.jpg' | wc -l) -eq $photos ]] && return
    rm -rf "$dir" && mkdir -p "$dir"
    for ((i = 1; i <= photos; i++)); do
        local photo=$dir/$(printf 'photo%04d.jpg' "$i")
        "$harness" make-jpeg "$photo" 2200 1650 92
        exiftool -q -q -overwrite_original -tagsFromFile "$camera" -all:all \
            -tagsFromFile tests/corpus/ExifTool.jpg -ICC_Profile -XMP:all -IPTC:all "$photo"
    done
    touch "$dir/.complete"
}

make_small() {
    local dir=$cache/small i
    [[ -f $dir/.complete && $(find "$dir" -name 'img*.jpg' | wc -l) -eq $small ]] && return
    rm -rf "$dir" && mkdir -p "$dir"
    for ((i = 1; i <= small; i++)); do cp tests/corpus/ExifTool.jpg "$dir/$(printf 'img%05d.jpg' "$i")"; done
    touch "$dir/.complete"
}

run_program() { # dir [taskset prefix...]
    local dir=$1
    shift
    env HOME="$work/home" TEMP="$work/temp" TMPDIR="$work/temp" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen "$@" "$kelvane" --clean "$dir" >/dev/null 2>"$work/program-errors" || {
        echo "the run failed on $dir:" >&2
        head -5 "$work/program-errors" >&2
        exit 1
    }
}

run_batch() { # dir [taskset prefix...]
    local dir=$1
    shift
    mapfile -t files < <(find "$dir" -maxdepth 1 -name '*.jpg' ! -name 'removed_*' | sort)
    "$@" exiftool "${cleaning[@]}" -o "$dir/removed_%f.%e" "${files[@]}" >/dev/null 2>&1
}

measure() { # method dir -> milliseconds
    local start
    clean "$2"
    start=$(now_ms)
    case $1 in
    program) run_program "$2" ;;
    batch) run_batch "$2" ;;
    pinned) run_program "$2" taskset -c 0 ;;
    batch1) run_batch "$2" taskset -c 0 ;;
    esac
    echo $(($(now_ms) - start))
}

# The program's copies are the batch call's copies, byte for byte.
check_same_copies() {
    local dir=$1 name
    clean "$dir"
    run_program "$dir"
    mkdir -p "$work/check" && rm -f "$work/check"/*
    for name in "$dir"/removed_*; do mv "$name" "$work/check/"; done
    run_batch "$dir"
    for name in "$work/check"/removed_*; do
        cmp -s "$name" "$dir/${name##*/}" || { echo "copies differ: ${name##*/} in $dir" >&2; exit 1; }
    done
    clean "$dir"
}

count_processes() { # dir
    clean "$1"
    env HOME="$work/home" TEMP="$work/temp" TMPDIR="$work/temp" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=execve -e signal=none -o "$work/strace" \
        "$kelvane" --clean "$1" >/dev/null 2>&1
    # The launcher lies at the tool path (a private folder's "exiftool"); ExifTool is the installed one.
    local launchers exiftools
    exiftools=$(grep -c "execve(\"$installed\".*= 0\$" "$work/strace" || true)
    launchers=$(($(grep -c 'execve("[^"]*/exiftool".*= 0$' "$work/strace" || true) - exiftools))
    echo "tool processes (launchers) $launchers, ExifTool processes $exiftools"
}

# Proportional set size (shared pages divided among the processes that map
# them) summed over the run's session: what the run adds to the machine's
# memory. The plain resident sizes, summed, count Perl and Qt once per process.
session_memory() { # sid -> "pss_kb rss_kb"
    local pid pss=0 rss=0 p r
    for pid in $(ps -o pid= -s "$1" 2>/dev/null); do
        read -r p r < <(awk '/^Pss:/ { p = $2 } /^Rss:/ { r = $2 } END { print p + 0, r + 0 }' \
            "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0 0)
        pss=$((pss + p)) rss=$((rss + r))
    done
    echo "$pss $rss"
}

peak_memory() { # dir -> "pss KB, rss KB, largest KB"
    clean "$1"
    env HOME="$work/home" TEMP="$work/temp" TMPDIR="$work/temp" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen setsid /usr/bin/time -f '%M' -o "$work/time" \
        "$kelvane" --clean "$1" >/dev/null 2>&1 &
    local pid=$! sid peak_pss=0 peak_rss=0 pss rss
    sleep 0.05
    sid=$(ps -o sid= -p "$pid" | tr -d ' ' || true)
    while kill -0 "$pid" 2>/dev/null; do
        read -r pss rss < <(session_memory "$sid")
        ((pss > peak_pss)) && peak_pss=$pss
        ((rss > peak_rss)) && peak_rss=$rss
        sleep 0.02
    done
    wait "$pid" || true
    echo "$peak_pss KB all processes of the run together (proportional; $peak_rss KB as plain resident sizes summed)," \
        "$(cat "$work/time") KB the largest single process"
}

run_set() { # name dir
    local name=$1 dir=$2 round i method ms count
    local -a methods=(program batch pinned batch1)
    local -A times=()
    count=$(find "$dir" -maxdepth 1 -name '*.jpg' ! -name 'removed_*' | wc -l)
    check_same_copies "$dir"
    echo "set $name: $count files, $(du -sm --exclude='removed_*' "$dir" | cut -f1) MB"
    for ((round = 0; round < rounds; round++)); do
        local line="  round $((round + 1)):"
        for ((i = 0; i < ${#methods[@]}; i++)); do
            method=${methods[$(((i + round) % ${#methods[@]}))]}
            ms=$(measure "$method" "$dir")
            times[$method]+="$ms "
            line+=" $method $ms ms"
        done
        echo "$line"
    done
    local -A med=()
    for method in "${methods[@]}"; do
        # shellcheck disable=SC2086
        med[$method]=$(median ${times[$method]})
        echo "  $name $method median ${med[$method]} ms, $(divide "${med[$method]}" "$count") ms per file"
    done
    echo "  $name processes seen: $(count_processes "$dir")"
    echo "  $name peak memory: $(peak_memory "$dir")"
    clean "$dir"
    echo "  $name ratio program/batch $(divide "${med[program]}" "${med[batch]}")"
    echo "  $name ratio pinned/batch (both on one core) $(divide "${med[pinned]}" "${med[batch1]}")"
    echo "  $name ratio pinned/batch (batch on every core) $(divide "${med[pinned]}" "${med[batch]}")"
    last_ratio=$(divide "${med[program]}" "${med[batch]}")
}

echo "cores: $(nproc); cleaning arguments: ${cleaning[*]}"
for set in ${SETS:-small photos}; do
    case $set in
    small) make_small && run_set small "$cache/small" ;;
    photos) make_photos && run_set photos "$cache/photos" ;;
    *) echo "unknown set $set" >&2 && exit 1 ;;
    esac
done
echo "ratio $last_ratio"
