#!/usr/bin/env bash
# Installs what Kelvane needs to build, run, test and benchmark on Debian 12
# (strace, time and procps count the benchmarks' processes and memory; webp,
# ImageMagick, heif-enc and Qt's image plugins make and decode the WebP, GIF,
# TIFF and HEIF test files). Only the missing packages are fetched; run as root
# or through sudo.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libimage-exiftool-perl
    liblcms2-dev zlib1g-dev libexiv2-dev
    fonts-liberation
    xvfb xauth xdotool x11-utils libxcb1-dev dbus-daemon
    appstream desktop-file-utils dpkg-dev file
    strace time procps
    webp imagemagick libheif-examples qt6-image-formats-plugins
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
