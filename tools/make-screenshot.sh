#!/usr/bin/env bash
# Takes docs/screenshot.png: the real window under a virtual X server, started
# from the build's program folder (skin, pointer, samples) with a few photos
# listed. Run from the project root after a build; the build folder is
# KELVANE_BUILD (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KELVANE_BUILD:-build}
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$build/tools/kelvane-screenshot" "$build" docs/screenshot.png
