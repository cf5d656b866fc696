#!/usr/bin/env bash
# Starts the real program under Xvfb in a temporary directory holding the data
# files: its window must appear where it belongs and "Quitter" must end it with
# status 0. Then, without the noun list, the error box must come before the
# main window: OK goes on to the main window, Abort ends with status 1.
# Usage: smoke.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xdotool xwininfo xprop
unset QT_QPA_PLATFORM # the real X display, not offscreen
# No session bus, so that nothing started for the program outlives the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:

begin_x11_test
start_xvfb "$work/xvfb.log"
mkdir "$work/run"
cp "$data"/*.txt "$work/run"/
cd "$work/run"

main_title='^Grammaire français\.e$'
box_title='^plurinoms$'

fail() {
    echo "smoke: $*"
    exit 1
}

visible() { [ -n "$(windows_named "$1")" ]; }

# Waits for the program to end and checks its exit status.
expect_exit() {
    wait_end || fail "$2: the program did not end"
    [ "$exit_status" -eq "$1" ] || fail "$2: exit status $exit_status, expected $1"
}

# Chooses "Quitter" in the menu "Exercice", as a learner does with the mouse.
quit_by_menu() {
    local x y
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 30)) $((Y + 12)) click 1
    sleep 0.5
    xdotool key Down Down Return
}

# 1. A normal start and quit.
"$program" &
pid=$!
main=$(wait_windows "$main_title") || fail "the main window did not appear"
geometry=$(xwininfo -id "$main")
grep -q 'Absolute upper-left X: *301$' <<<"$geometry" || fail "main window not at x 301: $geometry"
grep -q 'Absolute upper-left Y: *77$' <<<"$geometry" || fail "main window not at y 77: $geometry"
grep -q 'Width: *815$' <<<"$geometry" || fail "main window not 815 wide: $geometry"
quit_by_menu "$main"
expect_exit 0 "Quitter"

# 2. Without the noun list: the box first, then OK opens the main window.
rm plurinoms.txt
"$program" &
pid=$!
box=$(wait_windows "$box_title") || fail "no error box without the noun list"
visible "$main_title" && fail "the main window came before the error box"
focus "$box" || fail "the error box did not take the focus"
xdotool key Return
main=$(wait_windows "$main_title") || fail "OK did not open the main window"
quit_by_menu "$main"
expect_exit 0 "Quitter after OK"

# 3. Abort in that box ends the program before any window is shown.
"$program" &
pid=$!
box=$(wait_windows "$box_title") || fail "no error box without the noun list"
focus "$box" || fail "the error box did not take the focus"
xdotool key Tab space
expect_exit 1 "Abort"
echo "smoke: all three starts behaved"
