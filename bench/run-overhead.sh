#!/usr/bin/env bash
# What the removal run costs per file beyond ExifTool's own work.
#
# For three sets (small JPEGs, 3-5 MB JPEGs, PNGs) it times, side by side and
# in turns:
#   program  the real removal run (headless harness) with the launcher and its
#            resident ExifTool
#   script   the same run with the two-line script at the tool path that starts
#            the installed exiftool per file (the run before the launcher)
#   loop     a shell loop calling exiftool per file with the run's removal
#            arguments (-all= -Photoshop:All= -XMP-crss:all= -out COPY FILE)
#   resident one ExifTool kept open (-stay_open) and fed every file's command at
#            once, without any program between: the least that one ExifTool
#            command per file can cost
#   batch    one exiftool call for the whole set: ExifTool's own work with its
#            start-up and option handling paid once
#   cp       cp of each file: the floor for writing the copies at all
# and prints every figure (medians of the rounds). Before its rounds, each set
# checks that the run's copy is byte for byte ExifTool's plain output composed
# with the photo's look by the harness.
#
# Then, per set, what the program adds per file to the plain removal done in
# one resident ExifTool (the baseline of that part):
#   look, composing and proof  reading the source's look, composing the copy
#            from ExifTool's output and proving it (composed again, the same
#            bytes), the bytes in memory (the harness's structure-check)
#   source read  the source read for its summary, in one resident kelvane-reader
#   read-back    the composed copy read back before it gets its name, in one
#            resident kelvane-reader (both reads over each set ten times)
# each without the start-up of its resident tool (ExifTool's or the reader's,
# timed on its own and taken off: the program pays it once per run),
# with their sum and the program's work over the removal alone. The reads run
# beside ExifTool in the program, so the sum is work added, not always time.
# The last line is "ratio <program / loop>" for the small JPEGs.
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
    rounds=${ROUNDS:-1} small=${SMALL_FILES:-4} large=${LARGE_FILES:-2} pngs=${PNG_FILES:-2} read_passes=1
else
    rounds=${ROUNDS:-3} small=${SMALL_FILES:-100} large=${LARGE_FILES:-20} pngs=${PNG_FILES:-40} read_passes=10
fi
harness=$build/kelvane-run-bench
reader=$build/kelvane-reader
corpus=tests/corpus

[[ -x $harness && -x $build/kelvane-exiftool && -x $reader ]] || {
    echo "build the project first: cmake -S . -B $build && cmake --build $build" >&2
    exit 1
}
command -v exiftool >/dev/null || { echo "ExifTool is not installed" >&2; exit 1; }
# The run's own removal options, as the program hands them to ExifTool.
mapfile -t exiftool_args < <("$harness" cleaning-arguments)
((${#exiftool_args[@]})) || { echo "the harness printed no cleaning arguments" >&2; exit 1; }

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

# One resident kelvane-reader fed a read of every file in the list, with the
# options the run gives it (the read-back stops where a JPEG's image data
# begins), the list over read_passes times: a read takes so little that one
# pass over a set is lost in the reader's start-up.
time_reads() { # list-file whole|fast
    local start file pass commands=$work/read-commands read=(-args -G1 -a -u -n)
    [[ $2 == fast ]] && read+=(-fast)
    for ((pass = 0; pass < read_passes; pass++)); do
        while read -r file; do
            printf '%s\n' "${read[@]}" "$file" -execute
        done <"$1"
    done >"$commands"
    printf '%s\n' -stay_open False >>"$commands"
    start=$(now_ms)
    "$reader" -stay_open True -@ - <"$commands" >"$work/read-output" 2>/dev/null
    echo $(($(now_ms) - start))
    [[ $(grep -c '^{ready}$' "$work/read-output") -eq $(($(wc -l <"$1") * read_passes)) ]] || {
        echo "the reader did not answer every read of $1" >&2
        exit 1
    }
}

# A resident tool started and told to stop at once: its start-up, which the
# program pays once per run, is taken off the figures per file.
time_start() { # tool
    local start
    start=$(now_ms)
    printf '%s\n' -stay_open False | "$1" -stay_open True -@ - >/dev/null 2>&1
    echo $(($(now_ms) - start))
}

added_set() { # name
    local dir=$work/$1 copies=$work/$1-copies round mode count first file look_rounds=21
    local modes=(removal source readback exiftool reader)
    local -A times=() med=()
    ((quick)) && look_rounds=3
    first=$(sources "$dir" | sed -n 1p)
    # The set's files are copies of one photo: one written file and one
    # composed copy stand for all of them.
    exiftool "${exiftool_args[@]}" -out "$work/added-written" "$first" >/dev/null 2>&1
    "$harness" structure-clean "$work/added-written" "$work/added-composed" "$first"
    rm -rf "$copies" && mkdir -p "$copies"
    sources "$dir" >"$work/$1-sources"
    while read -r file; do
        cp "$work/added-composed" "$copies/removed_${file##*/}"
        echo "$copies/removed_${file##*/}"
    done <"$work/$1-sources" >"$work/$1-copy-list"
    for ((round = 0; round < rounds; round++)); do
        for mode in "${modes[@]}"; do
            clean "$dir"
            case $mode in
            removal) times[$mode]+="$(time_resident "$dir") " ;;
            source) times[$mode]+="$(time_reads "$work/$1-sources" whole) " ;;
            readback) times[$mode]+="$(time_reads "$work/$1-copy-list" fast) " ;;
            exiftool) times[$mode]+="$(time_start exiftool) " ;;
            reader) times[$mode]+="$(time_start "$reader") " ;;
            esac
        done
    done
    clean "$dir"
    count=$(wc -l <"$work/$1-sources")
    for mode in "${modes[@]}"; do
        # shellcheck disable=SC2086
        med[$mode]=$(median ${times[$mode]})
    done
    local removal look sourced readback
    removal=$(divide "$((med[removal] - med[exiftool]))" "$count")
    look=$("$harness" structure-check "$work/added-written" "$look_rounds" "$first" | sed 's/structure_ms //')
    sourced=$(divide "$((med[source] - med[reader]))" "$((count * read_passes))")
    readback=$(divide "$((med[readback] - med[reader]))" "$((count * read_passes))")
    echo "  $1: removal $removal ms per file; added per file:" \
        "look, composing and proof $look ms," \
        "source read $sourced ms," \
        "read-back $readback ms," \
        "all three $(awk -v a="$look" -v b="$sourced" -v c="$readback" 'BEGIN { printf "%.3f", a + b + c }') ms;" \
        "with the removal $(awk -v r="$removal" -v a="$look" -v b="$sourced" -v c="$readback" \
            'BEGIN { printf "%.3f", (r + a + b + c) / r }') x the removal alone"
    rm -rf "$copies" "$work/added-written" "$work/added-composed"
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

# Checks once per set that the run's copy is ExifTool's plain output composed
# with the source's look, as the harness composes it.
check_same_copies() {
    local dir=$1 first
    first=$(sources "$dir" | sed -n 1p)
    clean "$dir"
    time_program "$dir" >/dev/null
    mv "$dir/removed_${first##*/}" "$work/check-program"
    clean "$dir"
    exiftool "${exiftool_args[@]}" -out "$work/check-exiftool" "$first" >/dev/null 2>&1
    "$harness" structure-clean "$work/check-exiftool" "$work/check-composed" "$first"
    cmp -s "$work/check-program" "$work/check-composed" || { echo "copies differ in $dir" >&2; exit 1; }
    rm -f "$work/check-program" "$work/check-exiftool" "$work/check-composed"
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
echo "what the program adds to the plain removal in one resident ExifTool (medians of $rounds rounds; look, composing and proof: median of its own rounds):"
for set in large-jpeg png small-jpeg; do added_set "$set"; done
echo "ratio $ratio"
