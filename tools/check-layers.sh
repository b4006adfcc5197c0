#!/usr/bin/env bash
# Fails when a layer of src/ includes one above it. The layers, bottom up:
#   core <- filelist <- image <- inspect <- copy <- engine <- run <- app
# (inspect/metadata is part of inspect here; only kelvane-reader links it).
# Each is a static library linked only to the one below, so the linker refuses
# most upward calls too; this also catches headers. engine/launcher is plain
# C++: no Qt, and from below only the plain headers core/PlainFiles.h and
# copy/CleaningCommand.h.
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 2

layers=(core filelist image inspect copy engine run app)

allowed() {
    local layer
    for layer in "${layers[@]}"; do
        echo "$layer"
        [[ $layer == "$1" ]] && return
    done
}

status=0
for layer in "${layers[@]}"; do
    below=" $(allowed "$layer" | tr '\n' ' ') "
    while IFS=: read -r file line target; do
        # A bare name is a neighbour in the same folder.
        [[ $target == */* ]] || continue
        [[ $below == *" ${target%%/*} "* ]] && continue
        echo "src/$file:$line: $layer must not include $target"
        status=1
    done < <(grep -rnoE '^#include "[^"]+"' --include='*.h' --include='*.cpp' "$layer" \
                 | grep -v "^engine/launcher/" | sed -E 's/:#include "([^"]+)"$/:\1/')
done

plain_headers='core/PlainFiles.h|copy/CleaningCommand.h'
launcher_includes=$(grep -rhoE '^#include ("|<)[^">]+' engine/launcher core/PlainFiles.h copy/CleaningCommand.h)
if grep -E '^#include <Q' <<<"$launcher_includes" \
    || grep -E '^#include "[^"]*/' <<<"$launcher_includes" | grep -vE "\"($plain_headers)$"; then
    echo "engine/launcher must stay plain C++: no Qt, and only $plain_headers from below"
    status=1
fi
exit $status
