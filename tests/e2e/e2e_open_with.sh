#!/usr/bin/env bash
# End to end on a real X server: "Open With Kelvane" starts the program with a
# photo and a folder; a second start with another photo (a relative path, as
# a terminal gives it) hands it to the open window and ends. Start Removing
# then cleans all of them.
#
#   e2e_open_with.sh <kelvane> <desktop helper> <corpus> <artifact folder>

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

photos=$E2E_ROOT/photos
mkdir -p "$photos/album/deeper"
cp "$E2E_CORPUS/Apple.jpg" "$photos/chosen.jpg"
cp "$E2E_CORPUS/Nikon.jpg" "$E2E_CORPUS/PNG.png" "$E2E_CORPUS/truncated_jpeg.jpg" "$photos/album/"
cp "$E2E_CORPUS/Canon1DmkIII.jpg" "$photos/album/deeper/été à Lisboa.jpg"
cp "$E2E_CORPUS/Google.jpg" "$photos/later.jpg"
e2e_remember_folder "$photos"

e2e_step "open a photo and a folder with Kelvane"
e2e_start_program "$photos/chosen.jpg" "$photos/album"
e2e_grab_area "$e2e_main_window" "$E2E_ROOT/list-first.png" "${LIST_AREA[@]}"

e2e_step "open another photo with Kelvane while it runs"
second_started=$SECONDS
(cd "$E2E_ROOT" && env HOME="$E2E_ROOT/home" XDG_CONFIG_HOME="$E2E_ROOT/config" XDG_RUNTIME_DIR="$E2E_ROOT/runtime" \
    TEMP="$E2E_TEMP" TMPDIR="$E2E_TEMP" QT_QPA_PLATFORM=xcb LANGUAGE= LC_ALL=C.UTF-8 \
    "$E2E_PROGRAM" photos/later.jpg >"$E2E_ARTIFACTS/second.log" 2>&1) \
    || e2e_fail "the second start ended with status $?: $(cat "$E2E_ARTIFACTS/second.log")"
((SECONDS - second_started < E2E_STEP_TIMEOUT)) || e2e_fail "the second start took more than ${E2E_STEP_TIMEOUT} s"
[[ $(xdotool search --all --onlyvisible --name '^Kelvane$' 2>/dev/null | wc -l) -eq 1 ]] \
    || e2e_fail "the second start left a window of its own"
e2e_wait_for_list_filled "$E2E_ROOT/list-first.png"
e2e_screenshot

e2e_run_removal "$photos/album/truncated_jpeg.jpg"

e2e_step "close the window"
e2e_close_program

e2e_step "check the folder"
e2e_check_folder chosen.jpg later.jpg album/Nikon.jpg album/PNG.png "album/deeper/été à Lisboa.jpg"
e2e_log "passed: both starts' files listed in one window and cleaned"
