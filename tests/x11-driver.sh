# Sourced by the tests that drive the real program on an X display with
# xdotool. They watch the program whose process id is in $pid and wait up to
# $x11_timeout seconds (default 20) for what they expect.

# Fails, naming the first missing one, unless every command given is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "$(basename "$0"): $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
    done
}

# Makes the test's folder, $work, and sees to it that the program in $pid, the
# server of start_xvfb and the folder are gone when the script exits.
begin_x11_test() {
    work=$(mktemp -d)
    xvfb_pid=
    pid=
    trap end_x11_test EXIT
}
end_x11_test() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}

# Starts a private Xvfb, its log in file $1 and its screen $2 (default
# 1280x1024x24), and returns once it answers, with DISPLAY exported and its process id in $xvfb_pid (stop_xvfb ends it).
# - The server picks a free display number itself (-displayfd), so servers
#   started side by side never race for one.
# - It writes the number as soon as it listens, before it may take
#   connections, so the display is used only once a client got an answer.
# - That client's end must not reset the server (-noreset): a program
#   connecting during the reset would be turned away.
# - Another server starting on the machine may unlink the socket file in
#   /tmp/.X11-unix while it tries numbers; the server also listens on the
#   abstract socket of that name (-listen local), which the kernel keeps for
#   it alone and which X clients try first.
# - Nothing started on the display may outlive the test: no session bus is
#   used (libdbus would otherwise start dbus-launch for the accessibility bridge).
start_xvfb() {
    local log=$1 screen=${2:-1280x1024x24} number_file display= line
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -listen local -noreset 3>"$number_file" >"$log" 2>&1 &
    xvfb_pid=$!
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    for _ in $(seq 200); do
        # read fails until the whole line, up to its line end, is written.
        if [ -z "$display" ] && IFS= read -r line <"$number_file"; then
            display=$line
        fi
        if [ -n "$display" ] && xdpyinfo -display ":$display" >/dev/null 2>&1; then
            rm -f "$number_file"
            export DISPLAY=:$display
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    echo "Xvfb did not answer on display ${display:-(none)}; its log:" >&2
    cat "$log" >&2
    return 1
}

# Ends the server that start_xvfb started and waits until it is gone.
stop_xvfb() {
    [ -n "${xvfb_pid:-}" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

# The ids of the visible windows whose title matches the extended regular
# expression NAME. The title is read from _NET_WM_NAME, which Qt writes as
# UTF-8 in every locale: xdotool's own search by name reads WM_NAME, where Qt
# writes a non-ASCII title that no pattern matches in the C locale (a minimal
# container, a login without LANG).
windows_named() {
    local id title
    for id in $(xdotool search --onlyvisible --class '' 2>/dev/null); do
        title=$(LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null) || continue
        [[ $title == '_NET_WM_NAME = "'* ]] || continue
        title=${title#*= \"}
        title=${title%\"}
        LC_ALL=C.UTF-8 grep -qE -- "$1" <<<"$title" && echo "$id"
    done
    return 0
}

# Prints the id of the last of at least COUNT (default 1) visible windows whose
# name matches NAME; fails when they do not come in time or the program ended.
wait_windows() {
    local name=$1 count=${2:-1} ids
    for _ in $(seq $((${x11_timeout:-20} * 10))); do
        ids=$(windows_named "$name")
        if [ "$(printf '%s\n' "$ids" | grep -c .)" -ge "$count" ]; then
            printf '%s\n' "$ids" | tail -n 1
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# Waits for the program to end and puts its exit status in $exit_status;
# fails when it is still running after the timeout.
wait_end() {
    for _ in $(seq $((${x11_timeout:-20} * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        return 1
    fi
    exit_status=0
    wait "$pid" || exit_status=$?
    pid=
}

# Gives window ID the keyboard focus (without a window manager the keys go
# where the focus is set); a window that has just been mapped may refuse it
# for a moment.
focus() {
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$1" 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}
