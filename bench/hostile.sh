#!/usr/bin/env bash
# What files built to cost the most cost the run, against ExifTool's own
# removal of the same file.
#
# Two PNGs made here, each alone in a folder:
#   chunks   200,000 text chunks (about 5 MB): every chunk is read, summed up
#            and removed
#   inflate  one compressed text chunk that inflates to 512 MB
# For each, in turns, ROUNDS times:
#   program  kelvane --clean on the folder (the whole run: start-up, reads,
#            ExifTool, composing and proof)
#   exiftool one exiftool call with the run's removal options writing the copy
# and prints the medians and, per file, program / exiftool. The last line is
# "ratio <the larger of the two>".
#
# Run from the project root: bash bench/hostile.sh [--quick]
# KELVANE_BUILD (default build), ROUNDS (3)
# --quick (or KELVANE_BENCH_QUICK=1): 2,000 chunks and 8 MB, one round, to show
# that the bench still runs; its figures mean nothing.
set -euo pipefail

quick=${KELVANE_BENCH_QUICK:-0}
case ${1:-} in
--quick) quick=1 ;;
'') ;;
*) echo "usage: bash bench/hostile.sh [--quick]" >&2 && exit 2 ;;
esac
build=$(realpath "${KELVANE_BUILD:-build}")
if ((quick)); then
    rounds=${ROUNDS:-1} chunks=2000 inflated_mb=8
else
    rounds=${ROUNDS:-3} chunks=200000 inflated_mb=512
fi
kelvane=$build/kelvane
harness=$build/kelvane-run-bench
[[ -x $kelvane && -x $harness ]] || {
    echo "build the project first: cmake -S . -B $build && cmake --build $build" >&2
    exit 1
}
command -v exiftool >/dev/null || { echo "ExifTool is not installed" >&2; exit 1; }
mapfile -t exiftool_args < <("$harness" cleaning-arguments)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/temp" "$work/runtime" "$work/chunks" "$work/inflate"
chmod 700 "$work/runtime"

# A 1x1 grey PNG with the given text chunks, written by Perl (ExifTool's own
# language, so always there) with zlib.
make_png() { # path kind count
    perl -MCompress::Zlib -e '
        my ($path, $kind, $count) = @ARGV;
        open(my $out, ">:raw", $path) or die "$path: $!";
        sub chunk { my ($type, $data) = @_;
            print $out pack("N", length $data), $type, $data, pack("N", crc32($type . $data)); }
        print $out "\x89PNG\r\n\x1a\n";
        chunk("IHDR", pack("NNCCCCC", 1, 1, 8, 0, 0, 0, 0));
        if ($kind eq "chunks") {
            chunk("tEXt", "Comment\0" . "written by someone, number $_") for 1 .. $count;
        } else {
            my ($deflate) = deflateInit(-Level => 9);
            my $zeros = "\0" x (1 << 20);
            my $packed = "";
            $packed .= scalar $deflate->deflate($zeros) for 1 .. $count;
            $packed .= scalar $deflate->flush();
            chunk("zTXt", "Comment\0\0" . $packed);
        }
        chunk("IDAT", compress("\0\0"));
        chunk("IEND", "");
        close($out) or die "$path: $!";
    ' "$@"
}
make_png "$work/chunks/chunks.png" chunks "$chunks"
make_png "$work/inflate/inflate.png" inflate "$inflated_mb"

now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
clean() { find "$1" -maxdepth 1 -name 'removed_*' -delete; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

time_program() { # dir
    local start
    clean "$1"
    start=$(now_ms)
    env HOME="$work/home" TEMP="$work/temp" TMPDIR="$work/temp" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen "$kelvane" --clean "$1" >/dev/null 2>"$work/errors" || true
    echo $(($(now_ms) - start))
}

time_exiftool() { # file
    local start
    clean "${1%/*}"
    start=$(now_ms)
    exiftool "${exiftool_args[@]}" -o "${1%/*}/removed_${1##*/}" "$1" >/dev/null 2>&1 || true
    echo $(($(now_ms) - start))
}

worst=0
for set in chunks inflate; do
    file=$work/$set/$set.png
    program=() exiftool=()
    for ((round = 1; round <= rounds; round++)); do
        program+=("$(time_program "$work/$set")")
        exiftool+=("$(time_exiftool "$file")")
    done
    p=$(median "${program[@]}") e=$(median "${exiftool[@]}")
    ratio=$(awk -v a="$p" -v b="$e" 'BEGIN { printf "%.3f", a / (b > 0 ? b : 1) }')
    echo "  $set ($(stat -c %s "$file") bytes): program median $p ms, exiftool median $e ms, ratio $ratio"
    worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
done
echo "ratio $worst"
