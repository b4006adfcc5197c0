#!/usr/bin/env bash
# The bash completion loads and completes kelvane's options and their values;
# the zsh and fish files parse where those shells are installed.
set -euo pipefail
folder=$1/packaging/completions

bash -c "source '$folder/kelvane.bash'; complete -p kelvane" | grep -q -- '-F _kelvane kelvane' \
    || { echo "the bash completion does not register for kelvane"; exit 1; }
complete_words() {
    bash -c "source '$folder/kelvane.bash'; COMP_WORDS=($1); COMP_CWORD=\$((\${#COMP_WORDS[@]} - 1)); _kelvane;
             printf '%s\n' \"\${COMPREPLY[@]}\""
}
[[ $(complete_words 'kelvane --fi') == --files-from ]] || { echo "--fi does not complete to --files-from"; exit 1; }
[[ $(complete_words 'kelvane --color-scheme d') == dark ]] || { echo "--color-scheme d does not complete to dark"; exit 1; }
[[ $(complete_words 'kelvane --clean --ext p') == png ]] || { echo "--ext p does not complete to png"; exit 1; }
if command -v zsh >/dev/null; then zsh -n "$folder/_kelvane"; fi
if command -v fish >/dev/null; then fish --no-execute "$folder/kelvane.fish"; fi
echo "completions are fine"
