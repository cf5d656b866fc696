#!/usr/bin/env bash
# The real program under Xvfb on the desktops a school has, each through an
# installed platform theme as the desktop sets it: no theme, qt6ct with the
# DejaVu Sans font, qt6ct's dark "darker" colour scheme, and GTK's
# Adwaita:dark through the GTK platform theme. On each, an exercise of two
# questions answered right once and wrong once shows the verdict on lime and
# red and the score on lime or red and then yellow; every one of them must
# keep its colour and carry its text at 4.5 to 1 at least, photographed on
# the screen. The desktop's font must leave the window as it looks without
# it, pixel for pixel, while an ordinary Qt program takes it.
# Usage: themes.sh PROGRAM PROBE
set -euo pipefail
program=$(realpath "$1")
probe=$(realpath "$2")
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xdotool xprop
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE GTK_THEME QT_SCALE_FACTOR
# No session bus, so that nothing started for the program outlives the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:

begin_x11_test
start_xvfb "$work/xvfb.log"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Two proper nouns: "Dupont" answers one of them right and the other wrong.
mkdir "$work/run"
printf '%-30sN\n%-30sN\n' Dupont Durand >"$work/run/plurinoms.txt"
cd "$work/run"

# qt6ct's settings as its dialog writes them: a font, and a font with the dark scheme.
qt6ct_font='fixed="DejaVu Sans Mono,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,11,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"'
mkdir -p "$work/font/qt6ct" "$work/dark/qt6ct"
printf '[Fonts]\n%s\n' "$qt6ct_font" >"$work/font/qt6ct/qt6ct.conf"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n\n[Fonts]\n%s\n' \
    "$qt6ct_font" >"$work/dark/qt6ct/qt6ct.conf"

# To standard error: it may run inside a command substitution.
fail() {
    echo "themes: $*" >&2
    exit 1
}

# The fields in the window's own pixels (the client area lies below the
# 25-pixel menu bar), inside their frames.
eval_rect=(13 241 587 25)
success_rect=(755 241 50 25)
noun_rect=(86 132 237 25)

# Prints the probe's measure of a field: background, text, contrast, luminance.
measure() {
    local window=$1
    shift
    "$probe" contrast "$window" "$@" | awk '{ print $2, $4, $6, $8 }'
}

# Fails unless the field shows one of the colours given with its text
# readable on it; prints the colour.
expect_readable() {
    local case=$1 what=$2 window=$3 colours=$4 background text contrast luminance
    shift 4
    read -r background text contrast luminance < <(measure "$window" "$@")
    grep -qw -- "$background" <<<"$colours" ||
        fail "$case: $what is on $background, not on one of $colours"
    awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' ||
        fail "$case: $what shows $text on $background, $contrast to 1"
    echo "$background"
}

# Waits until the verdict field shows a verdict's colour.
wait_verdict() {
    local window=$1 background
    for _ in $(seq 100); do
        read -r background _ < <(measure "$window" "${eval_rect[@]}")
        case $background in '#00ff00' | '#ff0000') return 0 ;; esac
        sleep 0.1
    done
    return 1
}

# Photographs the window once it is painted: two pictures taken a moment
# apart agree and hold more than one colour.
grab_painted() {
    local window=$1 file=$2
    for _ in $(seq 50); do
        "$probe" grab "$window" "$file.1" && sleep 0.3 && "$probe" grab "$window" "$file" &&
            "$probe" compare "$file.1" "$file" >/dev/null &&
            [ "$(measure "$window" 0 0 815 328 | cut -d' ' -f3)" != 1.00 ] && return 0
        sleep 0.1
    done
    fail "$case: the window was not painted"
}

# Answers "Dupont" to the question that the button puts.
answer() {
    xdotool key space
    sleep 0.3
    xdotool type --delay 20 Dupont
    xdotool key Tab space
}

# Starts the program with the environment given and waits for its window.
start() {
    env "$@" "$program" &
    pid=$!
    main=$(wait_windows '^Grammaire français\.e$') || fail "$case: the main window did not appear"
    focus "$main" || fail "$case: the main window did not take the focus"
}
quit() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

# Plays the exercise on a theme; the second verdict ends it with its box.
play() {
    local case=$1 seen first second
    shift
    start "$@"
    if [ -n "${dark:-}" ]; then
        local luminance
        read -r _ _ _ luminance < <(measure "$main" "${noun_rect[@]}")
        awk -v l="$luminance" 'BEGIN { exit !(l < 0.2) }' ||
            fail "$case: the theme did not apply (a field of luminance $luminance)"
    fi
    answer
    wait_verdict "$main" || fail "$case: no verdict after the first answer"
    first=$(expect_readable "$case" "the first verdict" "$main" '#00ff00 #ff0000' "${eval_rect[@]}")
    seen=$(expect_readable "$case" "the first score" "$main" "$first" "${success_rect[@]}")
    answer
    box=$(wait_windows '^Plurinoms français$') || fail "$case: no box at the end of the exercise"
    focus "$box" || fail "$case: the end box did not take the focus"
    xdotool key Return
    for _ in $(seq 100); do
        [ -n "$(windows_named '^Plurinoms français$')" ] || break
        sleep 0.1
    done
    second=$(expect_readable "$case" "the second verdict" "$main" '#00ff00 #ff0000' "${eval_rect[@]}")
    [ "$second" != "$first" ] || fail "$case: two verdicts on $first, one answer was right and one wrong"
    expect_readable "$case" "the score of 50 %" "$main" '#ffff00' "${success_rect[@]}" >/dev/null
    quit
    echo "themes: $case: verdicts on $first and $second, score on $seen and yellow, all readable"
}

play "no theme"

# The desktop's font reaches an ordinary Qt program, but not the window,
# photographed as it opens (the focus on the button, so no caret blinks).
case="qt6ct DejaVu Sans"
font=$(XDG_CONFIG_HOME="$work/font" QT_QPA_PLATFORMTHEME=qt6ct "$probe" font) ||
    fail "$case: the probe did not start"
[ "$font" = "DejaVu Sans" ] || fail "$case: qt6ct gave a Qt program the font '$font'"
start
grab_painted "$main" "$work/plain.png"
quit
start XDG_CONFIG_HOME="$work/font" QT_QPA_PLATFORMTHEME=qt6ct
grab_painted "$main" "$work/font.png"
quit
difference=$("$probe" compare "$work/plain.png" "$work/font.png") ||
    fail "$case: the window does not look as it does without the desktop's font: $difference"
echo "themes: $case: the window looks as it does without it"

dark=1 play "qt6ct darker" XDG_CONFIG_HOME="$work/dark" QT_QPA_PLATFORMTHEME=qt6ct
dark=1 play "GTK Adwaita:dark" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
echo "themes: every coloured field stayed readable on every theme"
