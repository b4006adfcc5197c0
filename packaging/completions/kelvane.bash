# bash completion for kelvane                                 -*- shell-script -*-

_kelvane()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    case $prev in
        --ext)
            mapfile -t COMPREPLY < <(compgen -W 'jpg jpeg png webp gif tif tiff heic heif avif \*' -- "$cur")
            return ;;
        --color-scheme)
            mapfile -t COMPREPLY < <(compgen -W 'light dark' -- "$cur")
            return ;;
        --files-from)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            return ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--clean --ext --json --null --files-from --color-scheme
                                             --help --version' -- "$cur")
        return
    fi
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}

complete -F _kelvane kelvane
