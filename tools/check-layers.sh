#!/usr/bin/env bash
# Fails when a layer of src/ includes one above it. The layers, bottom up:
# core <- filelist <- run <- app; run/launcher stands alone (no Qt, no layer).
set -uo pipefail
cd "$(dirname "$0")/../src" || exit 2

allowed() {
    case "$1" in
        core) echo "core" ;;
        filelist) echo "core filelist" ;;
        run) echo "core filelist run" ;;
        app) echo "core filelist run app" ;;
    esac
}

status=0
for layer in core filelist run app; do
    while IFS=: read -r file line target; do
        # A bare name is a neighbour in the same folder.
        [[ $target == */* ]] || continue
        below=${target%%/*}
        [[ " $(allowed "$layer") " == *" $below "* ]] && continue
        echo "src/$file:$line: $layer must not include $target"
        status=1
    done < <(grep -rnoE '^#include "[^"]+"' --include='*.h' --include='*.cpp' "$layer" \
                 | grep -v "^run/launcher/" | sed -E 's/:#include "([^"]+)"$/:\1/')
done

if grep -rnE '^#include ("|<Q)' run/launcher | grep -vE '#include "[A-Za-z]+\.h"'; then
    echo "run/launcher must stay plain C++: no Qt and no other layer"
    status=1
fi
exit $status
