#!/usr/bin/env bash
# What WebPs, GIFs, TIFFs and HEICs cost the run per file, against the plain
# batch ExifTool call on the same files.
#
# Four sets, made here, each in a folder of its own:
#   webp  COUNT lossy 640x480 WebPs with a colour profile, EXIF (GPS, author,
#         camera, orientation) and XMP
#   gif   COUNT animated 320x240 GIFs of four frames with a comment and XMP
#   tiff  COUNT LZW-compressed 640x480 TIFFs with the same EXIF and XMP
#   heic  COUNT 640x480 HEICs with the same EXIF and XMP
# For each, in turns, ROUNDS times:
#   program  kelvane --clean on the folder (start-up, reads, ExifTool,
#            composing, proof and read-back)
#   plain    one exiftool call with the run's removal options over the folder,
#            -o FOLDER/removed_%f.%e (a WebP's copy without the ending, which
#            ExifTool 12.57 cannot write under)
# and prints the medians per file and program / plain. The last line is
# "ratio <the largest of the four>".
#
# Run from the project root: bash bench/formats.sh [--quick]
# KELVANE_BUILD (default build), ROUNDS (3), COUNT (200)
# --quick (or KELVANE_BENCH_QUICK=1): 10 files, one round, to show that the
# bench still runs; its figures mean nothing.
set -euo pipefail

quick=${KELVANE_BENCH_QUICK:-0}
case ${1:-} in
--quick) quick=1 ;;
'') ;;
*) echo "usage: bash bench/formats.sh [--quick]" >&2 && exit 2 ;;
esac
build=$(realpath "${KELVANE_BUILD:-build}")
if ((quick)); then
    rounds=${ROUNDS:-1} count=10
else
    rounds=${ROUNDS:-3} count=${COUNT:-200}
fi
kelvane=$build/kelvane
harness=$build/kelvane-run-bench
[[ -x $kelvane && -x $harness ]] || {
    echo "build the project first: cmake -S . -B $build && cmake --build $build" >&2
    exit 1
}
for tool in exiftool cwebp webpmux convert; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (tools/install-dependencies.sh)" >&2; exit 1; }
done
mapfile -t exiftool_args < <("$harness" cleaning-arguments)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/temp" "$work/runtime" "$work/webp" "$work/gif" "$work/tiff" "$work/heic" "$work/make"
chmod 700 "$work/runtime"

# The two originals, planted once, then copied.
make=$work/make
convert -size 640x480 gradient:navy-orange -swirl 90 "$make/picture.png"
cwebp -quiet -q 80 "$make/picture.png" -o "$make/photo.webp"
convert -size 320x240 gradient:red-blue gradient:blue-green gradient:green-yellow gradient:yellow-red \
    -set delay 10 -loop 0 "$make/loop.gif"
exiftool -q -b -ICC_Profile tests/corpus/Reagan.jpg >"$make/profile.icc"
webpmux -set icc "$make/profile.icc" "$make/photo.webp" -o "$make/photo.webp" >/dev/null 2>&1
convert "$make/picture.png" -compress lzw "$make/scan.tif"
convert "$make/picture.png" -quality 70 "$make/phone.heic"
exiftool -q -overwrite_original -Artist='Someone Else' -Make=Camera -Model='Model 7' -GPSLatitude=51.5 \
    -GPSLatitudeRef=N -IFD0:Orientation#=6 -XMP-dc:Creator='Someone Else' "$make/photo.webp" "$make/scan.tif"
exiftool -q -overwrite_original -Artist='Someone Else' -Make=Camera -GPSLatitude=51.5 -GPSLatitudeRef=N \
    -XMP-dc:Creator='Someone Else' "$make/phone.heic"
exiftool -q -overwrite_original -Comment='made by someone' -XMP-dc:Creator='Someone Else' "$make/loop.gif"
for ((i = 1; i <= count; i++)); do
    cp "$make/photo.webp" "$work/webp/photo$i.webp"
    cp "$make/loop.gif" "$work/gif/loop$i.gif"
    cp "$make/scan.tif" "$work/tiff/scan$i.tif"
    cp "$make/phone.heic" "$work/heic/phone$i.heic"
done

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

time_plain() { # dir ending
    local start
    clean "$1"
    start=$(now_ms)
    exiftool "${exiftool_args[@]}" -o "$1/removed_%f$2" "$1" >/dev/null 2>&1 || true
    echo $(($(now_ms) - start))
}

worst=0
for set in webp gif tiff heic; do
    ending=.%e
    [[ $set == webp ]] && ending=
    program=() plain=()
    for ((round = 1; round <= rounds; round++)); do
        program+=("$(time_program "$work/$set")")
        [[ $(find "$work/$set" -name 'removed_*' | wc -l) == "$count" ]] ||
            { echo "the program did not clean every $set: $(head -3 "$work/errors")" >&2; exit 1; }
        plain+=("$(time_plain "$work/$set" "$ending")")
    done
    p=$(median "${program[@]}") e=$(median "${plain[@]}")
    ratio=$(awk -v a="$p" -v b="$e" 'BEGIN { printf "%.3f", a / (b > 0 ? b : 1) }')
    per() { awk -v t="$1" -v n="$count" 'BEGIN { printf "%.2f", t / n }'; }
    echo "  $set ($count files): program $(per "$p") ms/file, plain batch $(per "$e") ms/file, ratio $ratio"
    worst=$(awk -v a="$ratio" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
done
echo "ratio $worst"
