#!/usr/bin/env bash
# The real program started where there is no graphical display to open on (an
# SSH session, a cron job, a kiosk set up wrong): it must end with status 1
# and one line that says what to set or install, never with Qt's abort and
# its advice to reinstall.
# Usage: nodisplay.sh PROGRAM DATA_DIR QTPATHS
set -euo pipefail
program=$(realpath "$1")
name=$(basename "$program")
data=$2
platforms=$("$3" --plugin-dir)/platforms

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/*.txt "$work"/
cd "$work"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORM_PLUGIN_PATH
export DBUS_SESSION_BUS_ADDRESS=disabled:

fail() {
    echo "nodisplay: $*"
    exit 1
}

# An X display number on which nothing listens: above those that the other
# tests' servers take (from 0 and 99 up, or drawn from 200 to 9000), so that
# none can start on it meanwhile.
free_display=
for number in $(seq 9500 9600); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || { free_display=:$number && break; }
done
[ -n "$free_display" ] || fail "no free display number"

# Runs the program with the environment given (until "--"); it must end
# with status 1 and print on standard error one line holding the text after
# "--", and nothing on standard output.
expect_line() {
    local case=$1 env=() status=0
    shift
    while [ "$1" != -- ]; do
        env+=("$1")
        shift
    done
    shift
    timeout 60 env "${env[@]}" "$program" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "$case: exit status $status, expected 1: $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "$case: it wrote on standard output: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$case: not one line: $(cat "$work/err")"
    grep -q "^$name : " "$work/err" || fail "$case: the line does not name the program: $(cat "$work/err")"
    grep -qF -- "$1" "$work/err" || fail "$case: the line does not say '$1': $(cat "$work/err")"
    echo "nodisplay: $case: $(cat "$work/err")"
}

expect_line "no display at all" -- "aucun affichage graphique n'a été trouvé"
expect_line "a display that does not answer" DISPLAY="$free_display" -- "DISPLAY=$free_display ne répond pas"
# Qt's Wayland plugin is only recommended by the package, so a build root may
# lack it: the program then says to install it, which is what is expected.
if compgen -G "$platforms/libqwayland-*.so" >/dev/null; then
    expect_line "Wayland without a compositor" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere -- \
        "WAYLAND_DISPLAY=nowhere ne répond pas"
    expect_line "Wayland asked for, an X display set" QT_QPA_PLATFORM=wayland DISPLAY="$free_display" -- \
        "WAYLAND_DISPLAY n'en donne aucun"
else
    echo "nodisplay: Qt's Wayland plugin is not in $platforms"
    expect_line "Wayland asked for, its plugin missing" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere -- \
        "installez le paquet qt6-wayland"
fi
expect_line "a platform that is not installed" QT_QPA_PLATFORM=nosuchplatform DISPLAY="$free_display" -- \
    "QT_QPA_PLATFORM=nosuchplatform ne nomme aucune plateforme installée"
echo "nodisplay: every start without a display ended with one line and status 1"
