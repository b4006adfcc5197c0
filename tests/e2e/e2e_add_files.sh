#!/usr/bin/env bash
# End to end on a real X server: a person adds photos through "Add JPG/PNG
# File(s)" twice (first the folder and several quoted names typed into the
# file dialog, then one full path), presses "Start Removing" and reads the
# closing box.
#
#   e2e_add_files.sh <kelvane> <desktop helper> <corpus> <artifact folder>

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

photos=$E2E_ROOT/photos
mkdir -p "$photos"
cp "$E2E_CORPUS/Apple.jpg" "$E2E_CORPUS/dirty.png" "$E2E_CORPUS/truncated_jpeg.jpg" "$photos/"
cp "$E2E_CORPUS/Nikon.jpg" "$photos/holiday photo.jpg"
cp "$E2E_CORPUS/XMP.jpg" "$photos/not chosen.jpg"
e2e_remember_folder "$photos"

e2e_step "start the program"
e2e_start_program
e2e_grab_area "$e2e_main_window" "$E2E_ROOT/list-empty.png" "${LIST_AREA[@]}"

e2e_step "open the file dialog"
e2e_click "$e2e_main_window" "${ADD_FILES_BUTTON[@]}"
dialog=$(e2e_wait_for_window '^Add File\(s\) - Hold Ctrl to select multiple files')
e2e_wait_for_focus "$dialog"
e2e_screenshot

e2e_step "go to the folder"
e2e_type "$photos"
e2e_key Return
e2e_screenshot

e2e_step "choose three photos"
e2e_type '"Apple.jpg" "holiday photo.jpg" "truncated_jpeg.jpg"'
e2e_screenshot "typed"
e2e_key Return
e2e_wait_until_gone "$dialog" "the file dialog"
e2e_wait_for_list_filled "$E2E_ROOT/list-empty.png"
e2e_screenshot
cp "$E2E_ROOT/list-previous.png" "$E2E_ROOT/list-three.png"

# The dialog lists only what its file type ("JPG" at first) shows; a name
# typed alone is taken as it is.
e2e_step "add a PNG by its full path"
e2e_click "$e2e_main_window" "${ADD_FILES_BUTTON[@]}"
dialog=$(e2e_wait_for_window '^Add File\(s\) - Hold Ctrl to select multiple files')
e2e_wait_for_focus "$dialog"
e2e_type "$photos/dirty.png"
e2e_screenshot "typed"
e2e_key Return
e2e_wait_until_gone "$dialog" "the file dialog"
e2e_wait_for_list_filled "$E2E_ROOT/list-three.png"
e2e_screenshot

e2e_run_removal "$photos/truncated_jpeg.jpg"

e2e_step "close the window"
e2e_close_program

e2e_step "check the folder"
e2e_check_folder Apple.jpg "holiday photo.jpg" dirty.png
e2e_log "passed"
