#!/usr/bin/env bash
# How long the program's headless run ("kelvane --clean FOLDER") takes against
# the batch command a user could type instead.
#
# Two sets, made once and kept in $KELVANE_BUILD/bench-cache:
#   photos  100 JPEG photos of 3-4 MB with full camera metadata (EXIF with
#           maker notes, XMP, IPTC, ICC) copied from a corpus camera file
#   small   2,000 copies of tests/corpus/ExifTool.jpg
# Each set is cleaned, in turns, by
#   program   kelvane --clean FOLDER, with a private HOME, TEMP and runtime
#             folder: ExifTool's plain removal per file, each copy composed
#             by the program with the photo's look (orientation, colour
#             profile, colour fields), proven, read back and summed up
#   plain     exiftool -all= -Photoshop:All= -XMP-crss:all=
#             -o FOLDER/removed_%f.%e FILES..., the plain batch call (the
#             baseline: what a user would type)
#   keeplook  the plain batch call with ExifTool copying the look back
#             itself (-tagsFromFile @ -Orientation -ICC_Profile
#             -ColorSpaceTags): what a user would type for copies that keep
#             their orientation and colours, as the program's do. Not the
#             program's work: the profile goes through as it stands, and
#             nothing is composed, proven or read back
#   pinned    the program again under taskset -c 0 (one core)
#   plain1    the plain batch call under taskset -c 0
#   perfile   one stay-open ExifTool given the plain call's options once per
#             file, one command each, and nothing else: what ExifTool alone
#             costs when every file is its own command, as in the program
#             (no reading, no checks, no launchers): the floor under it
#   perfile1  the same under taskset -c 0
# and the medians are printed per file. Once per set, outside the timed
# rounds, the program runs under strace to count the processes it starts
# (execve calls of the launcher, the reader and ExifTool) and with a sampler
# that adds up the memory of every process of the run's session every 20 ms
# (the peak of that sum is the run's peak memory: proportional set sizes, with
# the plain resident sizes beside them; GNU time's maximum resident size of
# the largest single process is printed too).
#
# Run from the project root: bash bench/throughput.sh
# KELVANE_BUILD (default build), ROUNDS (3), PHOTOS (100), SMALL_FILES (2000),
# SETS ("small photos": the sets to time, in that order)
# The last line is "ratio <program / plain batch>" on the photo set (on the
# last set timed when the photos are not among them).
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
plain=(-all= -Photoshop:All= -XMP-crss:all=)
keeplook=("${plain[@]}" -tagsFromFile @ -Orientation -ICC_Profile -ColorSpaceTags)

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

run_batch() { # plain|keeplook dir [taskset prefix...]
    local form=$1 dir=$2
    shift 2
    local -n options=$form
    mapfile -t files < <(find "$dir" -maxdepth 1 -name '*.jpg' ! -name 'removed_*' | sort)
    "$@" exiftool "${options[@]}" -o "$dir/removed_%f.%e" "${files[@]}" >/dev/null 2>&1
}

# The commands for perfile, written before the rounds so that no round times them.
write_per_file_commands() { # dir
    local file
    mapfile -t files < <(find "$1" -maxdepth 1 -name '*.jpg' ! -name 'removed_*' | sort)
    for file in "${files[@]}"; do
        printf '%s\n' "${plain[@]}" -o "$1/removed_${file##*/}" "$file" -execute
    done >"$work/per-file-commands"
    printf '%s\n' -stay_open False >>"$work/per-file-commands"
}

run_per_file() { # [taskset prefix...]
    "$@" exiftool -stay_open True -@ "$work/per-file-commands" >/dev/null 2>&1
}

measure() { # method dir -> milliseconds
    local start
    clean "$2"
    start=$(now_ms)
    case $1 in
    program) run_program "$2" ;;
    plain) run_batch plain "$2" ;;
    keeplook) run_batch keeplook "$2" ;;
    pinned) run_program "$2" taskset -c 0 ;;
    plain1) run_batch plain "$2" taskset -c 0 ;;
    perfile) run_per_file ;;
    perfile1) run_per_file taskset -c 0 ;;
    esac
    echo $(($(now_ms) - start))
}

# Every file of the set gets its copy from the program: a run that failed
# files would look fast.
check_every_copy() {
    local dir=$1 sources copies
    clean "$dir"
    run_program "$dir"
    sources=$(find "$dir" -maxdepth 1 -name '*.jpg' ! -name 'removed_*' | wc -l)
    copies=$(find "$dir" -maxdepth 1 -name 'removed_*' | wc -l)
    ((sources == copies)) || { echo "the program made $copies copies of $sources files in $dir" >&2; exit 1; }
    clean "$dir"
}

count_processes() { # dir
    clean "$1"
    env HOME="$work/home" TEMP="$work/temp" TMPDIR="$work/temp" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=execve -e signal=none -o "$work/strace" \
        "$kelvane" --clean "$1" >/dev/null 2>&1
    # The launcher lies at the tool path (a private folder's "exiftool"); ExifTool is the installed one.
    local launchers exiftools readers
    exiftools=$(grep -c "execve(\"$installed\".*= 0\$" "$work/strace" || true)
    launchers=$(($(grep -c 'execve("[^"]*/exiftool".*= 0$' "$work/strace" || true) - exiftools))
    readers=$(grep -c 'execve("[^"]*/kelvane-reader".*= 0$' "$work/strace" || true)
    echo "tool processes (launchers) $launchers, ExifTool processes $exiftools, readers $readers"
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
    local -a methods=(program plain keeplook pinned plain1 perfile perfile1)
    local -A times=()
    count=$(find "$dir" -maxdepth 1 -name '*.jpg' ! -name 'removed_*' | wc -l)
    check_every_copy "$dir"
    write_per_file_commands "$dir"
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
    echo "  $name ratio program/plain batch $(divide "${med[program]}" "${med[plain]}")"
    echo "  $name ratio program/look-keeping batch $(divide "${med[program]}" "${med[keeplook]}")"
    echo "  $name ratio pinned/plain batch (both on one core) $(divide "${med[pinned]}" "${med[plain1]}")"
    echo "  $name ratio ExifTool alone, a command per file/plain batch $(divide "${med[perfile]}" "${med[plain]}")," \
        "on one core $(divide "${med[perfile1]}" "${med[plain1]}")"
    last_ratio=$(divide "${med[program]}" "${med[plain]}")
}

echo "cores: $(nproc); plain batch: exiftool ${plain[*]}; look-keeping batch: exiftool ${keeplook[*]}"
for set in ${SETS:-small photos}; do
    case $set in
    small) make_small && run_set small "$cache/small" ;;
    photos) make_photos && run_set photos "$cache/photos" ;;
    *) echo "unknown set $set" >&2 && exit 1 ;;
    esac
done
echo "ratio $last_ratio"
