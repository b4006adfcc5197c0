#!/usr/bin/env bash
# Redraws the pictures Kelvane ships (application icon sizes, HAND-M.CUR, the
# sample images) and gives the samples the metadata a person would worry
# about, so that a run on them shows what the program removes. Run from the
# project root after a build; the build folder is KELVANE_BUILD (default build/).
# Needs Qt's SVG image plugin (libqt6svg6) and ExifTool.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KELVANE_BUILD:-build}

QT_QPA_PLATFORM=offscreen "$build/tools/kelvane-artwork" .

samples=programfolder/Samples
common=(
    -overwrite_original -q
    -EXIF:Artist="Alex Morgan" -EXIF:Copyright="(c) 2024 Alex Morgan, all rights reserved"
    -EXIF:OwnerName="Alex Morgan" -XMP-dc:Creator="Alex Morgan" -XMP-dc:Rights="(c) 2024 Alex Morgan"
    -XMP-xmp:CreatorTool="Kelvane sample generator" -EXIF:Software="Photo Studio 7.2"
)

# The camera, the moment and the place: what makes a photo say who, when and where.
tag_photo() {
    local file=$1 make=$2 model=$3 serial=$4 when=$5 lat=$6 lon=$7 alt=$8 city=$9 country=${10} title=${11}
    exiftool "${common[@]}" \
        -EXIF:Make="$make" -EXIF:Model="$model" -EXIF:SerialNumber="$serial" -EXIF:LensModel="$model 24-70mm" \
        -EXIF:DateTimeOriginal="$when" -EXIF:CreateDate="$when" -EXIF:ModifyDate="$when" \
        -EXIF:GPSLatitude="${lat#-}" -EXIF:GPSLatitudeRef="$lat" -EXIF:GPSLongitude="${lon#-}" \
        -EXIF:GPSLongitudeRef="$lon" -EXIF:GPSAltitude="$alt" -EXIF:GPSAltitudeRef=0 \
        -EXIF:ImageDescription="$title" -EXIF:UserComment="Taken on the way home, do not share the address." \
        -XMP-dc:Title="$title" -XMP-dc:Description="$title, near our holiday flat" \
        -XMP-photoshop:City="$city" -XMP-photoshop:Country="$country" -XMP-xmp:Rating=4 \
        "$file"
}

tag_photo "$samples/Harbour at dusk.jpg" "Nordlicht Optics" "NL-7 Mark II" "NL7-0048213" \
    "2024:06:14 21:37:05" 38.7071 -9.1363 12 "Lisbon" "Portugal" "Harbour at dusk"
tag_photo "$samples/Mountain lake.jpg" "Vantora" "Vantora Z50" "VZ50-771046" \
    "2023:08:02 09:12:44" 46.5586 8.5614 1810 "Andermatt" "Switzerland" "Mountain lake"
tag_photo "$samples/Garden tulips.png" "Pixelfarm" "Pocket P3" "PP3-190355" \
    "2024:04:21 15:02:19" 52.2697 4.5461 2 "Lisse" "Netherlands" "Garden tulips"
tag_photo "$samples/City skyline.png" "Nordlicht Optics" "NL-5" "NL5-0007719" \
    "2023:12:30 23:48:10" 40.7484 -73.9857 85 "New York" "United States" "City skyline"

# JPEG: a comment segment and IPTC; PNG: text chunks.
for file in "$samples"/*.jpg; do
    exiftool -overwrite_original -q -Comment="Family trip - send only to Mum" \
        -IPTC:By-line="Alex Morgan" -IPTC:City="$(exiftool -s3 -XMP-photoshop:City "$file")" \
        -IPTC:Keywords=holiday -IPTC:Keywords=family -IPTC:Caption-Abstract="Our holiday" \
        -IPTC:Contact="alex.morgan@example.com" "$file"
done
for file in "$samples"/*.png; do
    exiftool -overwrite_original -q -PNG:Author="Alex Morgan" -PNG:Comment="Family trip - send only to Mum" \
        -PNG:Description="$(exiftool -s3 -XMP-dc:Title "$file") at home" -PNG:Source="$(exiftool -s3 -EXIF:Make -EXIF:Model "$file" | paste -sd " ")" \
        -PNG:CreationTime="$(exiftool -s3 -EXIF:DateTimeOriginal "$file")" "$file"
done
