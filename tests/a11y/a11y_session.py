#!/usr/bin/python3
"""Runs a command in an accessibility session of its own and ends it.

Usage: a11y_session.py TIMEOUT COMMAND [ARG...]

Meant to run on a display of its own (xvfb-run -a). It starts a private
session bus, starts the AT-SPI bus on it, and runs COMMAND with Qt's
accessibility bridge switched on, a temporary home and runtime directory, and
at most TIMEOUT seconds. The bus daemons detach from whoever starts them, so
this process makes itself their reaper (PR_SET_CHILD_SUBREAPER): every
process started below it, detached or not, ends up its child, and all of them
are ended by their ids before it exits. Exits with COMMAND's status, or 1 when
the session cannot start or COMMAND runs out of time.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36


def children():
    """The ids of the processes whose parent is this one."""
    me = os.getpid()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                # The command name in parentheses may hold blanks.
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == me:
            found.append(int(entry))
    return found


def end_all():
    """Ends every process below this one: politely, then for good."""
    for sig, grace in ((signal.SIGTERM, 5.0), (signal.SIGKILL, 5.0)):
        for pid in children():
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            try:
                while os.waitpid(-1, os.WNOHANG)[0] > 0:
                    pass
            except ChildProcessError:
                return
            if not children():
                return
            time.sleep(0.05)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    limit = float(sys.argv[1])
    command = sys.argv[2:]
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("a11y-session: cannot become the reaper of its processes", file=sys.stderr)
        return 1
    if not os.environ.get("DISPLAY"):
        print("a11y-session: no DISPLAY (run under xvfb-run -a)", file=sys.stderr)
        return 1

    home = tempfile.mkdtemp(prefix="a11y-home.")
    env = dict(os.environ)
    env.update(HOME=home, XDG_RUNTIME_DIR=os.path.join(home, "run"),
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_DATA_HOME=os.path.join(home, "data"),
               LANG="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               NO_AT_BRIDGE="0", GTK_A11Y="")
    env.pop("QT_QPA_PLATFORM", None)  # the real X display, not offscreen
    env.pop("AT_SPI_BUS_ADDRESS", None)
    os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
    status = 1
    try:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            print("a11y-session: the session bus did not start", file=sys.stderr)
            return 1
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        # Asking for the AT-SPI bus's address starts it; the registry comes with it.
        started = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--reply-timeout=20000",
             "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=30)
        if started.returncode != 0:
            print("a11y-session: the AT-SPI bus did not start: " + started.stderr, file=sys.stderr)
            return 1
        try:
            status = subprocess.run(command, env=env, timeout=limit).returncode
        except subprocess.TimeoutExpired:
            print(f"a11y-session: {command[0]} still ran after {limit:g} s", file=sys.stderr)
            status = 1
    finally:
        end_all()
        shutil.rmtree(home, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
