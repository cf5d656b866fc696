#!/usr/bin/env bash
# Runs an on-screen check (onscreen-drill, onscreen-editor) on the screens a
# school has, each on an Xvfb of its own under a real window manager (openbox,
# metacity or xfwm4), some with a tint2 panel along the bottom edge: the check
# photographs every window of the program and fails on a control that is not
# drawn whole inside the work area.
# Usage: onscreen.sh CHECK DATA_DIR CASE...
# where each CASE is "SCREEN PANEL WM [VARIABLE=VALUE...]": SCREEN as WxH,
# PANEL "panel" or "bare", WM "openbox", "metacity" or "xfwm4", then the
# environment of the program.
set -euo pipefail
check=$(realpath "$1")
data=$2
shift 2
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xprop tint2
for screen_case in "$@"; do
    read -r _ _ wm _ <<<"$screen_case"
    case $wm in
    openbox | metacity) require_tools "$wm" ;;
    xfwm4) require_tools xfwm4 dbus-daemon ;;
    *)
        echo "onscreen: no such window manager in \"$screen_case\"" >&2
        exit 2
        ;;
    esac
done
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING \
    QT_SCREEN_SCALE_FACTORS QT_STYLE_OVERRIDE
export DBUS_SESSION_BUS_ADDRESS=disabled:

begin_x11_test
cp "$data"/*.txt "$work"/
cd "$work"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
# A 14-point desktop font, as qt6ct's dialog writes it.
printf '[Fonts]\ngeneral="Liberation Sans,14,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' \
    >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"

desktop_pids=()
end_desktop() {
    local id
    for id in "${desktop_pids[@]}"; do kill "$id" 2>/dev/null || true; done
    for id in "${desktop_pids[@]}"; do wait "$id" 2>/dev/null || true; done
    desktop_pids=()
}
trap 'end_desktop; end_x11_test' EXIT

fail() {
    echo "onscreen: $*" >&2
    exit 1
}

# Waits up to 60 seconds until COMMAND succeeds: a window manager that
# starts its settings daemon first takes long on a busy machine.
wait_until() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The work area has lost the panel's height at the bottom.
panel_reserved() {
    local height=$1
    xprop -root _NET_WORKAREA 2>/dev/null | awk -F'[=,]' -v h="$height" '{ exit !($5 + 0 < h) }'
}

# xfwm4 reads its settings from xfconfd, which it reaches on a session bus:
# a bus of its own, which ends with the case (and xfconfd with it). The
# program keeps no bus.
start_window_manager() {
    local wm=$1
    if [ "$wm" = xfwm4 ]; then
        dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
        desktop_pids+=($!)
        wait_until test -s "$work/bus" || fail "xfwm4: no session bus: $(cat "$work/bus.log")"
        # No accessibility bus: nothing of the desktop but the frames.
        DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus") NO_AT_BRIDGE=1 \
            xfwm4 --compositor=off --sm-client-disable >"$work/$wm.log" 2>&1 &
    else
        "$wm" >"$work/$wm.log" 2>&1 &
    fi
    desktop_pids+=($!)
}

failures=0
for screen_case in "$@"; do
    read -r screen panel wm environment <<<"$screen_case"
    start_xvfb "$work/xvfb.log" "${screen}x24"
    start_window_manager "$wm"
    wait_until wm_running || fail "$screen_case: $wm did not start: $(cat "$work/$wm.log")"
    if [ "$panel" = panel ]; then
        tint2 >"$work/tint2.log" 2>&1 &
        desktop_pids+=($!)
        wait_until panel_reserved "${screen#*x}" ||
            fail "$screen_case: tint2 reserved no room: $(cat "$work/tint2.log")"
    fi
    echo "onscreen: $screen_case"
    # shellcheck disable=SC2086 # the environment is words
    env $environment timeout 120 "$check" || failures=$((failures + 1))
    end_desktop
    stop_xvfb
done
[ "$failures" -eq 0 ] || fail "$failures of $# screens showed a control that is not whole"
echo "onscreen: every control whole and painted on every screen"
