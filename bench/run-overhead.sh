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
# and prints every figure (medians of the rounds). Then, per set, what a
# faithful, checked copy adds per file in one resident ExifTool: keeping the
# look (orientation, ICC profile, colour fields written back), reading the
# source for its summary, reading the copy back to check it, all three, and
# the costlier -tagsFromFile form of keeping. The last line is
# "ratio <program / loop>" for the small JPEGs.
#
# Run from the project root: bash bench/run-overhead.sh [--quick]
# KELVANE_BUILD (default build), ROUNDS (3), SMALL_FILES (100), LARGE_FILES (20), PNG_FILES (40)
# --quick (or KELVANE_BENCH_QUICK=1): 4, 2 and 2 files, one round, to show that
# the bench still runs; its figures mean nothing.
set -euo pipefail

quick=${KELVANE_BENCH_QUICK:-0}
case ${1:-} in
--quick) quick=1 ;;
'') ;;
*) echo "usage: bash bench/run-overhead.sh [--quick]" >&2 && exit 2 ;;
esac
build=${KELVANE_BUILD:-build}
if ((quick)); then
    rounds=${ROUNDS:-1} small=${SMALL_FILES:-4} large=${LARGE_FILES:-2} pngs=${PNG_FILES:-2}
else
    rounds=${ROUNDS:-3} small=${SMALL_FILES:-100} large=${LARGE_FILES:-20} pngs=${PNG_FILES:-40}
fi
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

# One resident ExifTool fed every file's commands; what decides the extras:
#   plain   the removal only
#   keep    the faithful removal (look values written back)
#   copied  the faithful removal with -tagsFromFile (ExifTool copies the values)
#   read    the removal and the source's read
#   check   the removal and the copy's read-back
#   all     the source's read, the faithful removal and the copy's read-back
time_stream() { # dir mode
    local start file copy commands=$work/commands read=(-args -G1 -a -u -n)
    local -a keep=()
    case $2 in
    keep | all) mapfile -t keep < <("$harness" faithful-options "$(sources "$1" | sed -n 1p)") ;;
    copied) keep=(-tagsFromFile @ -Orientation -ICC_Profile -ColorSpaceTags -PNG:Gamma -PNG:SRGBRendering) ;;
    esac
    while read -r file; do
        copy="${file%/*}/removed_${file##*/}"
        [[ $2 == read || $2 == all ]] && printf '%s\n' "${read[@]}" "$file" -execute
        printf '%s\n' "${exiftool_args[@]}" "${keep[@]}" -out "$copy" "$file" -execute
        [[ $2 == check || $2 == all ]] && printf '%s\n' "${read[@]}" "$copy" -execute
    done < <(sources "$1") >"$commands"
    printf '%s\n' -stay_open False >>"$commands"
    start=$(now_ms)
    exiftool -stay_open True -@ - <"$commands" >/dev/null 2>&1
    echo $(($(now_ms) - start))
}

faithful_set() { # name
    local dir=$work/$1 round mode count
    local modes=(plain keep copied read check all)
    local -A times=() med=()
    for ((round = 0; round < rounds; round++)); do
        for mode in "${modes[@]}"; do
            clean "$dir"
            times[$mode]+="$(time_stream "$dir" "$mode") "
        done
    done
    clean "$dir"
    count=$(sources "$dir" | wc -l)
    for mode in "${modes[@]}"; do
        # shellcheck disable=SC2086
        med[$mode]=$(median ${times[$mode]})
    done
    echo "  $1 faithful: removal $(divide "${med[plain]}" "$count") ms per file; added per file:" \
        "keeping $(divide "$((med[keep] - med[plain]))" "$count") ms" \
        "(with -tagsFromFile $(divide "$((med[copied] - med[plain]))" "$count") ms)," \
        "source summary $(divide "$((med[read] - med[plain]))" "$count") ms," \
        "copy check $(divide "$((med[check] - med[plain]))" "$count") ms," \
        "all three $(divide "$((med[all] - med[plain]))" "$count") ms"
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

# Checks once per set that the run's copy is the faithful copy ExifTool makes
# when it copies the kept fields itself, as the program's own check leaves it.
check_same_copies() {
    local dir=$1 first
    first=$(sources "$dir" | sed -n 1p)
    clean "$dir"
    time_program "$dir" >/dev/null
    mv "$dir/removed_${first##*/}" "$work/check-program"
    clean "$dir"
    exiftool "${exiftool_args[@]}" -tagsFromFile @ -Orientation -ICC_Profile -ColorSpaceTags -PNG:Gamma \
        -PNG:SRGBRendering -out "$work/check-exiftool" "$first" >/dev/null 2>&1
    "$harness" structure-clean "$work/check-exiftool" "$work/check-loop"
    cmp -s "$work/check-program" "$work/check-loop" || { echo "copies differ in $dir" >&2; exit 1; }
    rm -f "$work/check-program" "$work/check-exiftool" "$work/check-loop"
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

large_source=$(make_large_jpeg)
make_set small-jpeg "$small" "$corpus/ExifTool.jpg"
make_set large-jpeg "$large" "$large_source"
make_set png "$pngs" "$corpus/exiv2-bug922.png"

run_set large-jpeg "$large x $(($(stat -c %s "$large_source") / 1024)) KB noise JPEG with EXIF, XMP, IPTC, ICC"
run_set png "$pngs x exiv2-bug922.png ($(($(stat -c %s "$corpus/exiv2-bug922.png") / 1024)) KB, text chunks)"
run_set small-jpeg "$small x ExifTool.jpg ($(($(stat -c %s "$corpus/ExifTool.jpg") / 1024)) KB)"
ratio=$last_ratio
# What the program's own check of a copy adds per file, on the large photo
# (its bytes in memory; a copy that needs no rewrite is not written again).
large_copy=$work/large-structure.jpg
exiftool -q -q -all= -o "$large_copy" "$large_source"
echo "structural check per file: $("$harness" structure-check "$large_copy" 21 | sed 's/structure_ms //') ms" \
    "on a $(($(stat -c %s "$large_copy") / 1024)) KB photo," \
    "$("$harness" structure-check "$large_source" 21 | sed 's/structure_ms //') ms with its metadata to take out"
echo "faithful, checked copies (one resident ExifTool, medians of $rounds rounds):"
for set in large-jpeg png small-jpeg; do faithful_set "$set"; done
echo "ratio $ratio"
