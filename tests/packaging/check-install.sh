#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a package would hold:
# the program's own folder under lib with a link in bin, the desktop entry,
# the metainfo and the icons; then starts the installed program from the link.
set -euo pipefail
build=$1
source=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
prefix=$root/usr
for path in lib/kelvane/kelvane lib/kelvane/kelvane-exiftool lib/kelvane/kelvane-reader lib/kelvane/HAND-M.CUR lib/kelvane/drag.ico lib/kelvane/x/o.cjs \
            share/applications/app.kelvane.Kelvane.desktop share/metainfo/app.kelvane.Kelvane.metainfo.xml \
            share/icons/hicolor/scalable/apps/kelvane.svg share/icons/hicolor/48x48/apps/kelvane.png \
            lib/kelvane/x/o-dark.cjs lib/kelvane/translations/kelvane_de.qm lib/kelvane/translations/kelvane_zh_CN.qm \
            share/man/man1/kelvane.1 share/kio/servicemenus/kelvane-remove-metadata.desktop \
            share/nemo/actions/kelvane-remove-metadata.nemo_action share/kelvane/kelvane-remove-metadata.thunar.xml \
            share/bash-completion/completions/kelvane \
            share/zsh/vendor-completions/_kelvane share/fish/vendor_completions.d/kelvane.fish; do
    [[ -e $prefix/$path ]] || { echo "missing after install: $path"; exit 1; }
done
compgen -G "$prefix/lib/kelvane/Samples/*.jpg" >/dev/null || { echo "no samples installed"; exit 1; }
[[ $(readlink "$prefix/bin/kelvane") == ../lib/kelvane/kelvane ]] || { echo "bin/kelvane is not a link into lib/kelvane"; exit 1; }

[[ -x $prefix/share/kio/servicemenus/kelvane-remove-metadata.desktop ]] \
    || { echo "Dolphin ignores a service menu that is not executable"; exit 1; }
# Each file-manager action starts the installed program by the name in bin.
for path in share/kio/servicemenus/kelvane-remove-metadata.desktop share/nemo/actions/kelvane-remove-metadata.nemo_action \
            share/kelvane/kelvane-remove-metadata.thunar.xml share/applications/app.kelvane.Kelvane.desktop; do
    grep -q 'kelvane --clean --notify %F' "$prefix/$path" || { echo "$path does not run kelvane --clean --notify"; exit 1; }
done
[[ -x $prefix/bin/kelvane && $(basename "$(readlink "$prefix/bin/kelvane")") == kelvane ]] \
    || { echo "the actions' kelvane is not in bin"; exit 1; }
bash -c "source '$prefix/share/bash-completion/completions/kelvane'; complete -p kelvane" >/dev/null \
    || { echo "the installed bash completion does not load"; exit 1; }

appstreamcli validate --no-net "$source/packaging/app.kelvane.Kelvane.metainfo.xml"
desktop-file-validate "$source/packaging/app.kelvane.Kelvane.desktop"

# Started through the link, the program must find its folder and keep running.
export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$root/runtime
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Its translations are found beside it.
help=$(LANGUAGE=de "$prefix/bin/kelvane" --help)
grep -q 'Diese Hilfe anzeigen und beenden' <<<"$help" \
    || { echo "the installed program does not find its German translation"; exit 1; }
status=0
timeout 3 "$prefix/bin/kelvane" || status=$?
[[ $status == 124 ]] || { echo "the installed program ended early with status $status"; exit 1; }
grep -q '^Snapshot=.\+' "$XDG_CONFIG_HOME/Halvick/Kelvane.ini" || { echo "the installed program did not find its samples"; exit 1; }
echo "install layout, metadata and start-up are fine"
