#!/usr/bin/env bash
# The real program under Xvfb, where only a real display shows it: the main
# window keeps its pixel layout (815 x 328 with the menu bar, at 301, 77)
# whatever density the display announces, a scale factor set explicitly in
# QT_SCALE_FACTOR still applies, and the toolkit's command-line options change
# nothing. The window carries the program's icon.
# Usage: toolkit.sh PROGRAM DATA_DIR
set -euo pipefail
program=$(realpath "$1")
data=$2
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xdotool xwininfo xprop
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING QT_SCREEN_SCALE_FACTORS
# No session bus, so that nothing started for the program outlives the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:

begin_x11_test

# A display of our own, large enough for both windows at twice their size
# where they are laid out; it is never reset, so the density set on the root
# window outlives each client.
start_xvfb "$work/xvfb.log" 2560x1600x24

cp "$data"/*.txt "$work"/
cd "$work"

main_title='^Grammaire français\.e$'

fail() {
    echo "toolkit: $*"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    exit 1
}

# Chooses "Quitter" in the menu "Exercice", the leftmost menu.
quit_by_menu() {
    local X Y WINDOW SCREEN WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 30)) $((Y + 12)) click 1
    sleep 0.5
    xdotool key Down Down Return
}

# Starts the program with the given environment and arguments (after "--"),
# checks the main window's place and size against X Y WIDTH HEIGHT, and quits.
expect_window() {
    local case=$1 x=$2 y=$3 width=$4 height=$5
    shift 5
    local env=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        env+=("$1")
        shift
    done
    shift
    env "${env[@]}" "$program" "$@" &
    pid=$!
    local main geometry
    main=$(wait_windows "$main_title") || fail "$case: the main window did not appear"
    geometry=$(xwininfo -id "$main")
    grep -q "Absolute upper-left X: *$x\$" <<<"$geometry" || fail "$case: not at x $x: $geometry"
    grep -q "Absolute upper-left Y: *$y\$" <<<"$geometry" || fail "$case: not at y $y: $geometry"
    grep -q "Width: *$width\$" <<<"$geometry" || fail "$case: not $width wide: $geometry"
    grep -q "Height: *$height\$" <<<"$geometry" || fail "$case: not $height high: $geometry"
    # The program's icon reaches the window manager (it may follow the mapping).
    local icon=
    for _ in $(seq 50); do
        icon=$(xprop -id "$main" _NET_WM_ICON 2>&1 || true)
        grep -q 'Icon ([0-9]* x [0-9]*)' <<<"$icon" && break
        sleep 0.1
    done
    grep -q 'Icon ([0-9]* x [0-9]*)' <<<"$icon" || fail "$case: no icon: ${icon:0:200}"
    quit_by_menu "$main"
    wait_end || fail "$case: Quitter did not end the program"
    [ "$exit_status" -eq 0 ] || fail "$case: exit status $exit_status"
}

# 1. The display's own density, 96 and then 120 dots per inch, and a density
# forced on the toolkit: the layout stays as drawn.
expect_window "96 dpi" 301 77 815 328 --
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t120\n')"
xprop -root RESOURCE_MANAGER | grep -q 'Xft.dpi:\\t120' || fail "could not set Xft.dpi"
expect_window "Xft.dpi 120" 301 77 815 328 --
expect_window "QT_FONT_DPI 144" 301 77 815 328 QT_FONT_DPI=144 --
expect_window "QT_ENABLE_HIGHDPI_SCALING=1" 301 77 815 328 QT_ENABLE_HIGHDPI_SCALING=1 --

# 2. An explicit scale factor is the user's choice and still applies.
expect_window "QT_SCALE_FACTOR 2" 602 154 1630 656 QT_SCALE_FACTOR=2 --

# 3. The toolkit's options are not read: no other title, geometry, style sheet
# or direction (with -reverse the menu "Exercice" would move to the right, and
# the click that quits would miss it).
printf 'QMainWindow { min-width: 1000px; min-height: 600px; }\n' >evil.qss
expect_window "toolkit options" 301 77 815 328 -- \
    -qwindowtitle Autre -qwindowgeometry 300x200+5+5 -stylesheet evil.qss -reverse -style windows
echo "toolkit: the layout held at every density and against every option"
