#!/usr/bin/env bash
# The real program under Xvfb on the screens a school has: both windows open
# where they are laid out where they fit, and otherwise move into the
# available geometry of the screen they open on, never across two monitors;
# where they cannot fit at the scale asked for, the program lays both out at
# the largest scale at which they fit whole, with room for a frame (8 pixels
# wide and 32 high) around each.
# Usage: screens.sh PROGRAM DATA_DIR
set -euo pipefail
program=$(realpath "$1")
data=$2
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xdotool xwininfo xprop xrandr
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_SCREEN_SCALE_FACTORS
# No session bus, so that nothing started for the program outlives the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:

begin_x11_test
cp "$data"/*.txt "$work"/
cd "$work"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

fail() {
    echo "screens: $*" >&2
    exit 1
}

main_title='^Grammaire français\.e$'

# Prints "X Y WIDTH HEIGHT" of a window on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# Starts the program and opens the help window ("Aide", "Aide grammaire" on
# the keyboard); sets $main_geometry and $help_geometry.
open_both() {
    env "$@" "$program" &
    pid=$!
    local main help window
    main=$(wait_windows "$main_title") || fail "$case: the main window did not appear"
    focus "$main" || fail "$case: the main window did not take the focus"
    main_geometry=$(geometry "$main")
    for _ in 1 2 3; do
        xdotool key alt
        sleep 0.3
        xdotool key Right Right Down
        sleep 0.3
        xdotool key Return
        help=$(x11_timeout=5 wait_windows "$main_title" 2) && break
    done
    [ -n "$help" ] && [ "$help" != "$main" ] || fail "$case: the help window did not open"
    help_geometry=$(geometry "$help")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# Fails unless the window's geometry "X Y WIDTH HEIGHT" lies whole inside
# the rectangle given.
expect_inside() {
    local what=$1 geometry=$2 ax=$3 ay=$4 aw=$5 ah=$6 x y w h
    read -r x y w h <<<"$geometry"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] &&
        [ $((y + h)) -le $((ay + ah)) ] ||
        fail "$case: the $what window at $geometry is not whole inside $ax $ay $aw $ah"
}
expect_geometry() {
    [ "$2" = "$3" ] || fail "$case: the $1 window is at $2, not at $3"
}
# Fails unless WIDTH is the laid-out width times the scale, to a pixel.
expect_scale() {
    local what=$1 width=$2 laid_out=$3 scale=$4
    awk -v w="$width" -v l="$laid_out" -v s="$scale" 'BEGIN { d = w - l * s; exit !(d < 1.5 && d > -1.5) }' ||
        fail "$case: the $what window is $width wide, not $laid_out at scale $scale"
}

# Runs one case on an Xvfb of its own of the size given, after the commands
# in $prepare (a panel, monitors), with the environment given.
run_case() {
    case=$1 screen=$2
    shift 2
    start_xvfb "$work/xvfb.log" "$screen"
    eval "${prepare:-}"
    open_both "$@"
    stop_xvfb
}

# 1. A screen that holds both: as laid out.
run_case "1280x1024" 1280x1024x24
expect_geometry main "$main_geometry" "301 77 815 328"
expect_geometry help "$help_geometry" "303 143 963 510"

# 2. Too narrow for both: each moves left until it ends at the right edge.
run_case "1024x768" 1024x768x24
expect_geometry main "$main_geometry" "209 77 815 328"
expect_geometry help "$help_geometry" "61 143 963 510"

# 3. A panel along the bottom: the help window moves up above it.
prepare='xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 0,0,1024,560' \
    run_case "1024x600 with a panel" 1024x600x24
expect_geometry main "$main_geometry" "209 77 815 328"
expect_geometry help "$help_geometry" "61 50 963 510"

# 4. Two monitors side by side: each window whole on the left one.
prepare='xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null &&
    xrandr --setmonitor right 1024/270x768/203+1024+0 none >/dev/null' \
    run_case "two monitors of 1024x768" 2048x768x24
expect_geometry main "$main_geometry" "209 77 815 328"
expect_geometry help "$help_geometry" "61 143 963 510"

# 5. Too small for the help window at its size: both shrink to (800 - 8)/963.
run_case "800x600" 800x600x24
expect_inside main "$main_geometry" 0 0 800 600
expect_inside help "$help_geometry" 0 0 800 600
expect_scale main "$(cut -d' ' -f3 <<<"$main_geometry")" 815 0.8224
expect_scale help "$(cut -d' ' -f3 <<<"$help_geometry")" 963 0.8224

# 6. Twice the size asked for on 1280x1024, 640x512 at that scale: the
# layout shrinks to (640 - 8)/963, and Qt doubles that.
run_case "QT_SCALE_FACTOR=2 on 1280x1024" 1280x1024x24 QT_SCALE_FACTOR=2
expect_inside main "$main_geometry" 0 0 1280 1024
expect_inside help "$help_geometry" 0 0 1280 1024
expect_scale main "$(cut -d' ' -f3 <<<"$main_geometry")" 815 1.3126
expect_scale help "$(cut -d' ' -f3 <<<"$help_geometry")" 963 1.3126
echo "screens: both windows opened whole on every screen, as laid out where they fit"
