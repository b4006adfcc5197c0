#!/usr/bin/env bash
# Runs every bench/*.sh in quick mode (a handful of files, one round) and fails
# unless each ends with a "ratio <number>" line. No timing is judged: this only
# shows that the benchmarks still run end to end against the current program.
# Run from anywhere; KELVANE_BUILD names the build folder (default build/).
set -uo pipefail
cd "$(dirname "$0")/.." || exit

export KELVANE_BUILD=${KELVANE_BUILD:-build}
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT

failed=()
for bench in bench/*.sh; do
    name=$(basename "$bench" .sh)
    echo "== $name (quick)"
    bash "$bench" --quick >"$log/$name" 2>&1
    status=$?
    last=$(tail -n 1 "$log/$name")
    if ((status == 0)) && [[ $last =~ ^ratio\ [0-9]+(\.[0-9]+)?$ ]]; then
        echo "   $last"
    else
        echo "   FAILED (exit status $status, last line: ${last:-none}); its output:"
        sed 's/^/   | /' "$log/$name"
        failed+=("$name")
    fi
done

if ((${#failed[@]})); then
    echo "benchmarks that did not run through: ${failed[*]}" >&2
    exit 1
fi
echo "every benchmark ran through"
