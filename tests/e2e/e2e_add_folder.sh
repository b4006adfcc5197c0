#!/usr/bin/env bash
# End to end on a real X server: a person presses "Add All JPG/PNG File(s) In
# Folder", answers "*", chooses a folder of photos (with folders below it,
# four broken images, and a link planted at one copy's name that points to a
# file that does not exist yet) by typing its path, presses "Start Removing"
# and reads the closing box.
#
#   e2e_add_folder.sh <kelvane> <desktop helper> <corpus> <artifact folder>

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start "$@"

photos=$E2E_ROOT/photos
mkdir -p "$photos/PNG files/deeper"
cp "$E2E_CORPUS"/*.jpg "$photos/"
cp "$E2E_CORPUS"/*.png "$photos/PNG files/"
cp "$E2E_CORPUS/Canon1DmkIII.jpg" "$photos/PNG files/deeper/été à Lisboa.jpg"
broken=(issue_ghsa_hrw9_ggg3_3r4r_poc.jpg table.jpg "PNG files/truncated_image.png" truncated_jpeg.jpg)
# A copy is never written through a link, wherever it points.
elsewhere=$E2E_ROOT/elsewhere
mkdir -p "$elsewhere"
ln -s "$elsewhere/planted.jpg" "$photos/removed_Apple.jpg"
linked=Apple.jpg
cleanable=()
while IFS= read -r -d '' file; do
    file=${file#"$photos/"}
    [[ " ${broken[*]} $linked " == *" $file "* ]] || cleanable+=("$file")
done < <(find "$photos" -type f -print0)
e2e_remember_folder "$photos"

e2e_step "start the program"
e2e_start_program
e2e_grab_area "$e2e_main_window" "$E2E_ROOT/list-empty.png" "${LIST_AREA[@]}"

e2e_step "press Add All JPG/PNG File(s) In Folder"
e2e_click "$e2e_main_window" "${ADD_FOLDER_BUTTON[@]}"
prompt=$(e2e_wait_for_window '^Kelvane$')
e2e_wait_for_focus "$prompt"
e2e_screenshot

e2e_step "answer * for every file"
e2e_key ctrl+a
e2e_type "*"
e2e_screenshot "typed"
e2e_key Return
e2e_wait_until_gone "$prompt" "the extension prompt"

e2e_step "choose the folder"
chooser=$(e2e_wait_for_window '^Please select folder:')
e2e_wait_for_focus "$chooser"
e2e_type "$photos"
e2e_screenshot "typed"
e2e_key Return
e2e_wait_until_gone "$chooser" "the folder chooser"
e2e_wait_for_list_filled "$E2E_ROOT/list-empty.png"
e2e_screenshot

# The planted link leads nowhere: the listing says so once it is done.
e2e_step "close the message about the planted link"
notice=$(e2e_wait_for_window '^Kelvane$')
e2e_wait_for_focus "$notice"
e2e_screenshot
e2e_key Return
e2e_wait_until_gone "$notice" "the message about the planted link"

e2e_run_removal "${broken[@]/#/$photos/}" "$photos/$linked"
grep -A1 -xF -- "$photos/$linked" <<<"$e2e_box_details" | tail -n 1 | grep -qF "already exists" \
    || e2e_fail "the details do not say that the copy of $linked already exists:
$e2e_box_details"

e2e_step "close the window"
e2e_close_program

e2e_step "check the folder"
e2e_check_folder "${cleanable[@]}"
[[ -z $(ls -A "$elsewhere") ]] || e2e_fail "the run wrote through the planted link: $(ls -A "$elsewhere")"
[[ $(readlink "$photos/removed_$linked") == "$elsewhere/planted.jpg" ]] || e2e_fail "the planted link was changed"
e2e_log "passed: ${#cleanable[@]} clean copies, ${#broken[@]} broken files and 1 planted link named"
