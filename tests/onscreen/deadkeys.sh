#!/usr/bin/env bash
# Dead keys under Xvfb in the locales a machine may name: ^e ´e `a ¨i give
# "êéàï" in the C locale, in French, and in a locale the system does not
# know, where Qt finds no compose table of its own.
# Usage: deadkeys.sh CHECK
set -euo pipefail
check=$(realpath "$1")
source "$(dirname "$0")/../x11-driver.sh"

require_tools Xvfb xdpyinfo xdotool
unset QT_QPA_PLATFORM QT_IM_MODULE XCOMPOSEFILE XMODIFIERS LC_ALL LC_CTYPE
export DBUS_SESSION_BUS_ADDRESS=disabled:
begin_x11_test
start_xvfb "$work/xvfb.log"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
[ ! -e "$HOME/.XCompose" ] || { echo "deadkeys: $HOME/.XCompose would decide" >&2; exit 1; }

failures=0
for locale in C C.UTF-8 fr_FR.UTF-8 xx_YY.UTF-8; do
    typed=$(LANG=$locale timeout 60 "$check" dead_circumflex e dead_acute e dead_grave a \
        dead_diaeresis i 2>"$work/check.log") || { cat "$work/check.log" >&2; typed='(failed)'; }
    if [ "$typed" = "êéàï" ]; then
        echo "deadkeys: LANG=$locale: $typed"
    else
        echo "deadkeys: LANG=$locale gave '$typed', not 'êéàï'" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "deadkeys: the dead keys composed in every locale"
