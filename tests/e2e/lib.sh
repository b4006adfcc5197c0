# Shared by the end-to-end tests: a private X server, the built program on it
# with its own settings and temporary folders, and the hands of a person
# (xdotool) and the eyes of a test (screenshots, the clipboard, the disk).
#
# A test sources this file, calls e2e_start with its arguments
# (<kelvane> <desktop helper> <corpus> <artifact folder>), and then works the
# window through the functions below. A screenshot is taken after every step;
# they are kept in the artifact folder when the test fails (or when
# E2E_KEEP_ARTIFACTS=1) and deleted when it passes.

set -euo pipefail

E2E_STEP_TIMEOUT=${E2E_STEP_TIMEOUT:-20}

# Places inside the main window's client area, in pixels (twips / 15).
# shellcheck disable=SC2034 # used by the tests that source this file
readonly MAIN_WIDTH=536 MAIN_HEIGHT=321 \
    ADD_FILES_BUTTON=(136 196) \
    ADD_FOLDER_BUTTON=(400 196) \
    START_BUTTON=(268 264) \
    LIST_AREA=(8 8 520 169)
# Their middles; the controls are PushButton1 (8,183,256,27), PushButton3
# (272,183,256,27), PushButton2 (8,251,520,27) and ListView1 (8,8,520,169).

e2e_step_number=0
e2e_step_name="start"
e2e_program_pid=""
e2e_xvfb_pid=""
e2e_bus_pid=""
e2e_main_window=""
e2e_known_windows=""

e2e_log() { printf '[%s] %s\n' "$(date +%T.%N | cut -c1-12)" "$*" >&2; }

e2e_fail()
{
    e2e_log "FAILED at step ${e2e_step_number} (${e2e_step_name}): $*"
    [[ -n ${E2E_HELPER:-} ]] && e2e_screenshot "failed"
    exit 1
}

e2e_require_tools()
{
    local tool
    for tool in Xvfb dbus-daemon xdotool xwininfo exiftool sha256sum; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is missing; run tools/install-dependencies.sh"
    done
}

# <kelvane> <desktop helper> <corpus> <artifact folder>
e2e_start()
{
    ((${#} == 4)) || { echo "usage: $0 <kelvane> <desktop helper> <corpus> <artifact folder>" >&2; exit 2; }
    # shellcheck disable=SC2034 # E2E_CORPUS is for the tests
    E2E_PROGRAM=$1 E2E_HELPER=$2 E2E_CORPUS=$3 E2E_ARTIFACTS=$4
    e2e_require_tools
    rm -rf "$E2E_ARTIFACTS"
    mkdir -p "$E2E_ARTIFACTS"
    E2E_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-e2e.XXXXXX")
    trap e2e_finish EXIT
    mkdir -m 700 "$E2E_ROOT/home" "$E2E_ROOT/config" "$E2E_ROOT/runtime" "$E2E_ROOT/temp"
    E2E_TEMP=$E2E_ROOT/temp
    e2e_start_x_server
    e2e_start_session_bus
}

e2e_start_x_server()
{
    # -displayfd picks a free display and tells its number: tests may run side by side.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$E2E_ROOT/display" \
        >"$E2E_ARTIFACTS/xvfb.log" 2>&1 &
    e2e_xvfb_pid=$!
    local waited=0
    until [[ -s $E2E_ROOT/display ]] && grep -q '[0-9]$' "$E2E_ROOT/display"; do
        kill -0 "$e2e_xvfb_pid" 2>/dev/null || e2e_fail "Xvfb did not start: $(cat "$E2E_ARTIFACTS/xvfb.log")"
        ((waited++ < 100)) || e2e_fail "Xvfb gave no display number within 10 s"
        sleep 0.1
    done
    DISPLAY=":$(tr -dc '0-9' <"$E2E_ROOT/display")"
    export DISPLAY
    until xdpyinfo_ok; do
        ((waited++ < 150)) || e2e_fail "X server $DISPLAY does not answer"
        sleep 0.1
    done
    e2e_log "X server on $DISPLAY"
}

xdpyinfo_ok() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# A session bus of its own, as a desktop has: Qt looks for the accessibility
# bus there, never on the bus of whoever runs the tests. (Without any bus,
# libdbus leaks a buffer on the failed connection, which the sanitizer build
# reports at exit.)
e2e_start_session_bus()
{
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_ROOT/bus" \
        >"$E2E_ARTIFACTS/dbus.log" 2>&1 &
    e2e_bus_pid=$!
    local waited=0
    until grep -q . "$E2E_ROOT/bus" 2>/dev/null; do
        kill -0 "$e2e_bus_pid" 2>/dev/null || e2e_fail "dbus-daemon did not start: $(cat "$E2E_ARTIFACTS/dbus.log")"
        ((waited++ < 100)) || e2e_fail "dbus-daemon gave no address within 10 s"
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_ROOT/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts the program with its own settings, home and temporary folders and
# finds its window. Arguments go to the program.
e2e_start_program()
{
    env HOME="$E2E_ROOT/home" XDG_CONFIG_HOME="$E2E_ROOT/config" XDG_RUNTIME_DIR="$E2E_ROOT/runtime" \
        TEMP="$E2E_TEMP" TMPDIR="$E2E_TEMP" QT_QPA_PLATFORM=xcb LANGUAGE= LC_ALL=C.UTF-8 \
        "$E2E_PROGRAM" "$@" >"$E2E_ARTIFACTS/program.log" 2>&1 &
    e2e_program_pid=$!
    e2e_main_window=$(e2e_wait_for_window '^Kelvane$')
    e2e_known_windows=$e2e_main_window
    local geometry x y width height screen_width screen_height
    geometry=$(e2e_window_geometry "$e2e_main_window")
    read -r x y width height <<<"$geometry"
    [[ "$width $height" == "$MAIN_WIDTH $MAIN_HEIGHT" ]] \
        || e2e_fail "the window is ${width}x${height}, not ${MAIN_WIDTH}x${MAIN_HEIGHT}"
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    # Centred to the pixel, give or take the rounding of an odd difference.
    local dx=$((2 * x + width - screen_width)) dy=$((2 * y + height - screen_height))
    ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) \
        || e2e_fail "the window stands at $x,$y, not centred on the ${screen_width}x${screen_height} screen"
    e2e_screenshot
}

# Prints "x y width height" of a window, or nothing when it is not viewable
# or is a popup (completion list, tooltip), which Qt titles like the program.
e2e_window_geometry()
{
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF }  /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }  /^ *Height:/ { h = $NF }
        /Map State: IsViewable/ { viewable = 1 }
        /Override Redirect State: yes/ { popup = 1 }
        END { if (viewable && !popup) print x, y, w, h }'
}

e2e_program_windows() { xdotool search --all --onlyvisible --pid "$e2e_program_pid" --name "$1" 2>/dev/null || true; }

# Waits until the program shows a window whose name matches the pattern and
# that was not there before; prints its id. A box "Application Error" that
# appears meanwhile ends the test.
e2e_wait_for_window()
{
    local pattern=$1 timeout=${2:-$E2E_STEP_TIMEOUT} deadline window
    deadline=$((SECONDS + timeout))
    while ((SECONDS < deadline)); do
        kill -0 "$e2e_program_pid" 2>/dev/null || e2e_fail "the program ended while waiting for '$pattern'"
        if [[ -n $(e2e_program_windows '^Application Error') ]]; then
            e2e_screenshot "application-error"
            e2e_fail "an \"Application Error\" box appeared while waiting for '$pattern'"
        fi
        for window in $(e2e_program_windows "$pattern"); do
            [[ " $e2e_known_windows " == *" $window "* ]] && continue
            [[ -n $(e2e_window_geometry "$window") ]] || continue
            echo "$window"
            return 0
        done
        sleep 0.1
    done
    e2e_fail "no window '$pattern' within ${timeout} s"
}

e2e_wait_until_gone()
{
    local window=$1 what=$2 deadline
    deadline=$((SECONDS + E2E_STEP_TIMEOUT))
    while [[ -n $(e2e_window_geometry "$window") ]]; do
        ((SECONDS < deadline)) || e2e_fail "$what is still open after ${E2E_STEP_TIMEOUT} s"
        sleep 0.1
    done
}

# Keys go to the window that has the input focus; Qt gives it to a new
# dialog itself, and without a window manager nobody else takes it away.
e2e_wait_for_focus()
{
    local window=$1 tries=0
    until [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; do
        ((tries == 20)) && xdotool windowfocus "$window" 2>/dev/null
        ((tries++ < 100)) || e2e_fail "window $window never got the keyboard focus"
        sleep 0.05
    done
}

# Clicks at a place inside a window's client area.
e2e_click()
{
    local window=$1 x=$2 y=$3
    xdotool mousemove --window "$window" "$x" "$y"
    xdotool click 1
}

e2e_type()
{
    xdotool type --delay 15 -- "$1"
}

e2e_key() { xdotool key --delay 30 "$@"; }

e2e_step()
{
    e2e_step_number=$((e2e_step_number + 1))
    e2e_step_name=$1
    e2e_log "step ${e2e_step_number}: $1"
}

# Screenshot of the whole screen, named after the current step.
e2e_screenshot()
{
    local suffix=${1:-} name
    printf -v name '%02d-%s%s' "$e2e_step_number" "$e2e_step_name" "${suffix:+-$suffix}"
    name=$(tr -cs 'A-Za-z0-9.-' '-' <<<"$name")
    name=${name%-}.png
    "$E2E_HELPER" screenshot "$E2E_ARTIFACTS/$name" 2>>"$E2E_ARTIFACTS/helper.log" || true
}

# A picture of part of a window, for telling whether it still changes.
e2e_grab_area()
{
    local window=$1 out=$2
    shift 2
    "$E2E_HELPER" screenshot "$out" "$window" "$@" 2>>"$E2E_ARTIFACTS/helper.log"
}

# Waits until the list shows something other than the picture given, and
# then stays the same for a moment: the files are all listed.
e2e_wait_for_list_filled()
{
    local empty=$1 previous="$E2E_ROOT/list-previous.png" current="$E2E_ROOT/list-current.png"
    local still=0 deadline=$((SECONDS + E2E_STEP_TIMEOUT))
    cp "$empty" "$previous"
    while ((still < 4)); do
        ((SECONDS < deadline)) || e2e_fail "the list did not fill and settle within ${E2E_STEP_TIMEOUT} s"
        sleep 0.15
        e2e_grab_area "$e2e_main_window" "$current" "${LIST_AREA[@]}"
        if cmp -s "$current" "$empty"; then
            still=0
        elif cmp -s "$current" "$previous"; then
            still=$((still + 1))
        else
            still=0
        fi
        mv "$current" "$previous"
    done
}

e2e_clipboard() { "$E2E_HELPER" clipboard "$@" 2>>"$E2E_ARTIFACTS/helper.log"; }

# Reads the closing box as a person would: selects its first line with a
# triple click (X copies a selection at once), opens the details and copies
# them with Ctrl+A, Ctrl+C. Sets e2e_box_first_line and e2e_box_details, then
# closes the box with Enter.
e2e_read_closing_box()
{
    local box=$1 before after
    e2e_wait_for_focus "$box"
    before=$(e2e_window_geometry "$box")
    # The box opens with OK focused; the next button is "Show Details...".
    e2e_key Tab space
    local tries=0
    while after=$(e2e_window_geometry "$box"); [[ $after == "$before" ]]; do
        ((tries++ < 50)) || e2e_fail "the box did not grow: it has no \"Show Details...\" button"
        sleep 0.1
    done
    e2e_screenshot "details"
    e2e_key ctrl+a ctrl+c
    e2e_box_details=$(e2e_clipboard)
    printf '%s\n' "$e2e_box_details" >"$E2E_ARTIFACTS/box-details.txt"
    xdotool mousemove --window "$box" 40 18 click --repeat 3 --delay 80 1
    e2e_box_first_line=$(e2e_clipboard selection)
    printf '%s\n' "$e2e_box_first_line" >"$E2E_ARTIFACTS/box-first-line.txt"
    e2e_key Return
    e2e_wait_until_gone "$box" "the closing box"
}

# Closes the window as a window manager does when its X is pressed, and
# waits for the program to end.
e2e_close_program()
{
    "$E2E_HELPER" close "$e2e_main_window" 2>>"$E2E_ARTIFACTS/helper.log" \
        || e2e_fail "could not ask window $e2e_main_window to close"
    local tries=0
    while kill -0 "$e2e_program_pid" 2>/dev/null; do
        ((tries++ < E2E_STEP_TIMEOUT * 10)) || e2e_fail "the program still runs ${E2E_STEP_TIMEOUT} s after its window was closed"
        sleep 0.1
    done
    local status=0
    wait "$e2e_program_pid" || status=$?
    e2e_program_pid=""
    ((status == 0)) || e2e_fail "the program ended with status $status"
}

# Every file and folder below a folder, one relative path a line.
e2e_tree() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }

# Tags that must not survive cleaning, as "path: group:tag" lines.
e2e_remaining_metadata()
{
    exiftool -G -s -a -- "$@" 2>/dev/null | awk -v only="$1" '
        BEGIN { file = only } # one file has no "========" header
        /^======== / { file = substr($0, 10); next }
        !/^\[/ { next }
        {
            group = $1; gsub(/[][]/, "", group); tag = $2
            value = $0; sub(/^[^:]*: /, "", value)
            pngText = tag ~ /^(Title|Author|Description|Copyright|Software|Source|CreationTime|ModifyDate|TextualData|InternationalText|CompressedText)$/
            # A copy keeps what decides how the picture looks, with the fields that hold it.
            keptExif = tag ~ /^(Orientation|ColorSpace|Gamma|InteropIndex|InteropVersion|ExifVersion|FlashpixVersion|ComponentsConfiguration|XResolution|YResolution|ResolutionUnit|YCbCrPositioning)$/
            if (group == "ICC_Profile" || (group == "EXIF" && keptExif)) next
            if (group ~ /^(EXIF|XMP|IPTC|Photoshop|MakerNotes|ICC_Profile)$/ || tag ~ /GPS/ || tag == "Comment" \
                || (group == "PNG" && pngText && value !~ /^\(Binary data 0 bytes/))
                print file ": " group ":" tag
        }'
}

# Remembers a folder's tree and the checksum of every file in it.
e2e_remember_folder()
{
    E2E_FOLDER=$1
    e2e_tree "$E2E_FOLDER" >"$E2E_ROOT/tree-before"
    (cd "$E2E_FOLDER" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) >"$E2E_ROOT/sums-before"
    [[ -n $(e2e_remaining_metadata "$E2E_FOLDER"/*.*) ]] || e2e_fail "the prepared images carry no metadata to remove"
}

# Checks the remembered folder after a run, given the files (relative paths)
# that must have got a clean copy: every source is unchanged, each of those
# has its removed_ copy without metadata, and nothing else appeared.
e2e_check_folder()
{
    local file expected=() copies=()
    (cd "$E2E_FOLDER" && sha256sum --quiet -c "$E2E_ROOT/sums-before") >"$E2E_ROOT/sums-check" 2>&1 \
        || e2e_fail "sources changed: $(cat "$E2E_ROOT/sums-check")"
    for file in "$@"; do
        if [[ $file == */* ]]; then expected+=("${file%/*}/removed_${file##*/}"); else expected+=("removed_$file"); fi
        copies+=("$E2E_FOLDER/${expected[-1]}")
    done
    { cat "$E2E_ROOT/tree-before"; printf '%s\n' "${expected[@]}"; } | LC_ALL=C sort >"$E2E_ROOT/tree-expected"
    e2e_tree "$E2E_FOLDER" >"$E2E_ROOT/tree-after"
    diff "$E2E_ROOT/tree-expected" "$E2E_ROOT/tree-after" >"$E2E_ARTIFACTS/tree.diff" \
        || e2e_fail "the folder holds other files than the sources and their clean copies (< missing, > unexpected):
$(cat "$E2E_ARTIFACTS/tree.diff")"
    local remaining
    remaining=$(e2e_remaining_metadata "${copies[@]}")
    [[ -z $remaining ]] || e2e_fail "clean copies still carry metadata:
$remaining"
    local leftovers
    leftovers=$(find "$E2E_TEMP" -type f)
    [[ -z $leftovers ]] || e2e_fail "the run left files in its temporary folder: $leftovers"
}

# Checks the closing box read by e2e_read_closing_box: it begins with "Done."
# and its details name exactly the given paths, each with a reason, before
# the leftovers and the totals.
e2e_check_closing_box()
{
    [[ $e2e_box_first_line == "Done." ]] || e2e_fail "the closing box begins with '$e2e_box_first_line', not 'Done.'"
    local path named
    for path in "$@"; do
        grep -qxF -- "$path" <<<"$e2e_box_details" || e2e_fail "the details do not name $path:
$e2e_box_details"
        grep -A1 -xF -- "$path" <<<"$e2e_box_details" | tail -n 1 | grep -q '^ .*[^ ]' \
            || e2e_fail "the details give no reason for $path"
    done
    # The files that got no copy come first, each line followed by its
    # indented reason; leftovers and totals follow after a blank line.
    named=$(awk '/^$/ { exit } /^ / && previous ~ /^[^ ]/ { n++ } { previous = $0 } END { print n + 0 }' <<<"$e2e_box_details")
    ((named == $#)) || e2e_fail "the details name $named files, not $#:
$e2e_box_details"
}

# Presses "Start Removing", waits for the closing box, reads it and checks
# that its details name exactly the given paths.
e2e_run_removal()
{
    e2e_step "start removing"
    e2e_click "$e2e_main_window" "${START_BUTTON[@]}"
    local box
    box=$(e2e_wait_for_window '^Kelvane$' 60)
    e2e_screenshot

    e2e_step "read the closing box"
    e2e_read_closing_box "$box"
    e2e_screenshot
    e2e_check_closing_box "$@"
}

e2e_finish()
{
    local status=$?
    trap - EXIT
    if [[ -n $e2e_program_pid ]] && kill -0 "$e2e_program_pid" 2>/dev/null; then
        kill "$e2e_program_pid" 2>/dev/null || true
        wait "$e2e_program_pid" 2>/dev/null || true
    fi
    local pid
    for pid in "$e2e_bus_pid" "$e2e_xvfb_pid"; do
        [[ -n $pid ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_ROOT"
    if ((status == 0)) && [[ ${E2E_KEEP_ARTIFACTS:-0} != 1 ]]; then
        rm -rf "$E2E_ARTIFACTS"
    else
        echo "Screenshots and logs of every step: $E2E_ARTIFACTS"
    fi
    exit "$status"
}
