#!/usr/bin/python3
"""Runs a command in an accessibility session of its own and ends it.

Usage: a11y_session.py TIMEOUT COMMAND [ARG...]

Starts an X server of its own (Xvfb), a private session bus and the AT-SPI bus on it, and runs COMMAND
there with Qt's accessibility bridge switched on, a temporary home and
runtime directory, and at most TIMEOUT seconds. The bus daemons detach from whoever starts them, so
this process makes itself their reaper (PR_SET_CHILD_SUBREAPER): every
process started below it, detached or not, ends up its child, and all of them
are ended by their ids before it exits. Exits with COMMAND's status, or 1 when
the session cannot start or COMMAND runs out of time.
"""
import ctypes
import os
import random
import select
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


def reap():
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        pass


def end(which):
    """Ends the processes that WHICH() lists: politely, then for good."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in which():
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            reap()
            if not which():
                return
            time.sleep(0.05)


def end_all(last=None):
    """Ends every process below this one, the process LAST (the X server)
    after all the others."""
    end(lambda: [pid for pid in children() if pid != last])
    end(children)


def start_xvfb():
    """Starts Xvfb on a display number of its own and returns it with the
    display's name once it answers, or (None, None). The number is drawn far
    above those that "xvfb-run -a" and "Xvfb -displayfd" pick, which start
    at 99 and 0: servers that start at the same moment would race for the
    same number. The server also listens on the abstract socket of its name
    (-listen local), which no other server starting on the machine can unlink,
    and is never reset, so no client is turned away while it resets."""
    for _ in range(20):
        number = random.randint(200, 9000)
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen",
                                 "0", "1280x1024x24", "-nolisten", "tcp", "-listen", "local",
                                 "-noreset"],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(write_end)
        ready = b""
        while not ready.endswith(b"\n") and select.select([read_end], [], [], 20)[0]:
            chunk = os.read(read_end, 16)  # the number, once the server answers
            if not chunk:
                break  # the server ended: the number was taken
            ready += chunk
        os.close(read_end)
        if ready.strip():
            return xvfb, f":{number}"
        xvfb.kill()
        xvfb.wait()
    return None, None


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    limit = float(sys.argv[1])
    command = sys.argv[2:]
    # Ended from outside (a runner's time-out, a kill), the session still
    # ends everything it started: the signal becomes an exit, which runs
    # the clean-up below.
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("a11y-session: cannot become the reaper of its processes", file=sys.stderr)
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
    xvfb = None
    try:
        xvfb, display = start_xvfb()
        if not xvfb:
            print("a11y-session: Xvfb did not start", file=sys.stderr)
            return 1
        env["DISPLAY"] = display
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
        end_all(last=xvfb.pid if xvfb else None)
        shutil.rmtree(home, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
