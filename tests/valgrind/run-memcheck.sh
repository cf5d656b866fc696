#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on a private Xvfb display:
# start, one whole exercise of ten questions played with the keyboard, the
# grammar help, then "Quitter" from the menu.
# Usage: run-memcheck.sh PROGRAM SUPPRESSIONS
# Fails on any memcheck error or definite leak that the suppressions (system
# libraries only) do not name, on an exit status other than 0, and when the
# program does not reach the end of the exercise.
set -euo pipefail
program=$(realpath "$1")
suppressions=$(realpath "$2")

source "$(dirname "$0")/../x11-driver.sh"
require_tools valgrind Xvfb xdpyinfo xdotool xprop

work=$(mktemp -d)
xvfb_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
x11_timeout=120 # the program runs many times slower under memcheck

start_xvfb "$work/xvfb.log"

# Ten nouns; six share the plural typed for every question, so the exercise
# sees right and wrong answers.
mkdir "$work/run"
{
    for noun in cheval cheval cheval cheval cheval cheval genou bateau travail landau; do
        printf '%-30sL\n' "$noun"
    done
} >"$work/run/plurinoms.txt"
printf 'Aide grammaire\r\nDeuxième ligne\r\n' >"$work/run/help1.txt"

(cd "$work/run" && exec valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite --errors-for-leak-kinds=definite --num-callers=40 \
    --suppressions="$suppressions" --log-file="$work/memcheck.log" "$program") &
pid=$!

# The names of the visible windows, one line, to tell what the program showed instead.
visible_window_names() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf '"%s" ' "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

fail() {
    echo "FAIL: $*" >&2
    echo "---- memcheck log" >&2
    cat "$work/memcheck.log" >&2 || true
    echo "---- Xvfb log" >&2
    cat "$work/xvfb.log" >&2 || true
    exit 1
}
trap 'fail "command failed at line $LINENO: $BASH_COMMAND"' ERR
main=$(wait_windows 'Grammaire français.e' 1) || fail "the main window did not show"
focus "$main" || fail "the main window did not take the focus"
for _ in $(seq 10); do
    # Question, the answer into edPl (which has the focus then), Tab back to
    # the button, Réponse. X queues the keys, so a slow program gets them in order.
    xdotool key space
    xdotool type chevaux
    xdotool key Tab space
done
box=$(wait_windows 'Plurinoms français' 1) || fail "the end-of-exercise box did not show"
focus "$box" || fail "the end-of-exercise box did not take the focus"
xdotool key Return

# The grammar help from the menu (Alt opens the menu bar), then Quitter.
# Under memcheck the program can be slow enough to take Alt before it has
# given the focus back to its window after the box, and then the menu never
# opens: the keys are sent again (at most three times), after Escape has
# closed whatever they opened.
help_shown=
for _ in 1 2 3; do
    focus "$main" || fail "the main window did not take the focus"
    xdotool key alt Right Right Down Return
    if x11_timeout=40 wait_windows 'Grammaire français.e' 2 >/dev/null; then
        help_shown=1
        break
    fi
    xdotool key Escape Escape Escape
done
[ -n "$help_shown" ] || fail "the help window did not show; windows shown: $(visible_window_names)"
focus "$main" || fail "the main window did not take the focus"
xdotool key alt Down Down Return

wait_end || fail "the program did not end after Quitter"
grep -E 'ERROR SUMMARY|definitely lost' "$work/memcheck.log" || true
[ "$exit_status" -eq 0 ] || fail "exit status $exit_status (99: memcheck found errors or definite leaks)"
echo "memcheck: no error, no definite leak outside the suppressed system libraries"
