#!/usr/bin/env bash
# Takes the README's and the metainfo's screenshots: the real window under a
# virtual X server, started from the build's program folder (skin, pointer,
# samples, translations), after a real run over copies of the samples, so each
# row shows its verdict:
#   docs/screenshot.png          English, light
#   docs/screenshot-details.png  English, the first row's "What it carried…" dialog
#   docs/screenshot-de.png       German (LANGUAGE=de), light
#   docs/screenshot-dark.png     English with the dark palette (--color-scheme dark)
# The metainfo names them as https://kelvane.app/<name>, where the site serves docs/.
# Run from the project root after a build; the build folder is KELVANE_BUILD
# (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${KELVANE_BUILD:-build}
mkdir -p docs
shoot()
{
    local language=$1
    shift
    env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE="$language" QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$build/tools/kelvane-screenshot" "$build" "$@"
}
shoot "" docs/screenshot.png default docs/screenshot-details.png
shoot de docs/screenshot-de.png
shoot "" docs/screenshot-dark.png dark
