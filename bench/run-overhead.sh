#!/usr/bin/env bash
# What the removal run costs per file beyond ExifTool's own work.
#
# For three sets (small JPEGs, 3-5 MB JPEGs, PNGs) it times, side by side and
# in turns:
#   program  the real removal run (headless harness) with the launcher and its
#            resident ExifTool
#   script   the same run with the two-line script at the tool path that starts
#            the installed exiftool per file (the run before the launcher)
#   loop     a shell loop calling exiftool with the same seven arguments per file
#   resident one ExifTool kept open (-stay_open) and fed every file's command at
#            once, without any program between: the least that one ExifTool
#            command per file can cost
#   batch    one exiftool call for the whole set: ExifTool's own work with its
#            start-up and option handling paid once
#   cp       cp of each file: the floor for writing the copies at all
# and prints every figure (medians of the rounds). The last line is
# "ratio <program / loop>" for the small JPEGs.
#
# Run from the project root: bash bench/run-overhead.sh
# KELVANE_BUILD (default build), ROUNDS (3), SMALL_FILES (100), LARGE_FILES (20), PNG_FILES (40)
set -euo pipefail

build=${KELVANE_BUILD:-build}
rounds=${ROUNDS:-3}
harness=$build/kelvane-run-bench
corpus=tests/corpus
exiftool_args=(-all= -Photoshop:All= -XMP-crss:all=)

[[ -x $harness && -x $build/kelvane-exiftool ]] || {
    echo "build the project first: cmake -S . -B $build && cmake --build $build" >&2
    exit 1
}
command -v exiftool >/dev/null || { echo "ExifTool is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/temp"

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
sources() { find "$1" -maxdepth 1 -type f ! -name 'removed_*' | sort; }
clean() { find "$1" -maxdepth 1 -name 'removed_*' -delete; }

make_set() { # name count source-file
    local dir=$work/$1
    mkdir -p "$dir"
    for ((i = 1; i <= $2; i++)); do cp "$3" "$dir/$(printf 'img%04d' "$i").${3##*.}"; done
}

make_large_jpeg() {
    local big=$work/large-source.jpg
    "$harness" make-jpeg "$big" 2400 1800 90
    exiftool -q -overwrite_original -tagsFromFile "$corpus/ExifTool.jpg" -all:all \
        -tagsFromFile "$corpus/Canon1DmkIII.jpg" -all:all "$big" 2>/dev/null
    echo "$big"
}

time_program() { # dir [--plain-launcher]
    local output
    output=$(TEMP=$work/temp "$harness" run "$@") || { echo "the run failed on $1" >&2; exit 1; }
    awk '/^run_ms/ { print $2 }' <<<"$output"
}

time_loop() {
    local start file
    start=$(now_ms)
    while read -r file; do
        exiftool "${exiftool_args[@]}" -out "${file%/*}/removed_${file##*/}" "$file" >/dev/null 2>&1
    done < <(sources "$1")
    echo $(($(now_ms) - start))
}

time_batch() {
    local start
    start=$(now_ms)
    mapfile -t files < <(sources "$1")
    exiftool "${exiftool_args[@]}" -o "$1/removed_%f.%e" "${files[@]}" >/dev/null 2>&1
    echo $(($(now_ms) - start))
}

time_resident() {
    local start file commands=$work/commands
    while read -r file; do
        printf '%s\n' "${exiftool_args[@]}" -out "${file%/*}/removed_${file##*/}" "$file" -execute
    done < <(sources "$1") >"$commands"
    printf '%s\n' -stay_open False >>"$commands"
    start=$(now_ms)
    exiftool -stay_open True -@ - <"$commands" >/dev/null 2>&1
    echo $(($(now_ms) - start))
}

time_cp() {
    local start file
    start=$(now_ms)
    while read -r file; do
        cp "$file" "${file%/*}/removed_${file##*/}"
    done < <(sources "$1")
    echo $(($(now_ms) - start))
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
divide() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

methods=(program script loop resident batch cp)

measure() { # method dir
    case $1 in
    program) time_program "$2" ;;
    script) time_program "$2" --plain-launcher ;;
    loop) time_loop "$2" ;;
    resident) time_resident "$2" ;;
    batch) time_batch "$2" ;;
    cp) time_cp "$2" ;;
    esac
}

# Checks once per set that the run's copy is the loop's copy.
check_same_copies() {
    local dir=$1 first
    first=$(sources "$dir" | sed -n 1p)
    clean "$dir"
    time_program "$dir" >/dev/null
    mv "$dir/removed_${first##*/}" "$work/check-program"
    clean "$dir"
    exiftool "${exiftool_args[@]}" -out "$work/check-loop" "$first" >/dev/null 2>&1
    cmp -s "$work/check-program" "$work/check-loop" || { echo "copies differ in $dir" >&2; exit 1; }
    rm -f "$work/check-program" "$work/check-loop"
}

run_set() { # name description
    local dir=$work/$1 round i method
    local -A times=()
    check_same_copies "$dir"
    echo "set $1: $2"
    for ((round = 0; round < rounds; round++)); do
        local line="  round $((round + 1)):"
        for ((i = 0; i < ${#methods[@]}; i++)); do
            method=${methods[$(((i + round) % ${#methods[@]}))]}
            clean "$dir"
            local ms
            ms=$(measure "$method" "$dir")
            times[$method]+="$ms "
            line+=" $method ${ms} ms"
        done
        echo "$line"
    done
    clean "$dir"
    local count
    count=$(sources "$dir" | wc -l)
    local -A med=()
    for method in "${methods[@]}"; do
        # shellcheck disable=SC2086
        med[$method]=$(median ${times[$method]})
        echo "  $1 $method median ${med[$method]} ms, $(divide "${med[$method]}" "$count") ms per file"
    done
    echo "  $1 program/loop $(divide "${med[program]}" "${med[loop]}")"
    echo "  $1 program/cp $(divide "${med[program]}" "${med[cp]}")"
    echo "  $1 program/resident $(divide "${med[program]}" "${med[resident]}")"
    echo "  $1 program/batch $(divide "${med[program]}" "${med[batch]}")"
    echo "  $1 script/loop $(divide "${med[script]}" "${med[loop]}")  (foundation: plain launcher)"
    last_ratio=$(divide "${med[program]}" "${med[loop]}")
}

small=${SMALL_FILES:-100}
large=${LARGE_FILES:-20}
pngs=${PNG_FILES:-40}
large_source=$(make_large_jpeg)
make_set small-jpeg "$small" "$corpus/ExifTool.jpg"
make_set large-jpeg "$large" "$large_source"
make_set png "$pngs" "$corpus/exiv2-bug922.png"

run_set large-jpeg "$large x $(($(stat -c %s "$large_source") / 1024)) KB noise JPEG with EXIF, XMP, IPTC, ICC"
run_set png "$pngs x exiv2-bug922.png ($(($(stat -c %s "$corpus/exiv2-bug922.png") / 1024)) KB, text chunks)"
run_set small-jpeg "$small x ExifTool.jpg ($(($(stat -c %s "$corpus/ExifTool.jpg") / 1024)) KB)"
echo "ratio $last_ratio"
