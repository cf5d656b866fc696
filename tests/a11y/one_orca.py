#!/usr/bin/python3
"""Runs a command that starts an Orca screen reader, one at a time on the
machine, beside any Orca that already runs.

Usage: one_orca.py WAIT COMMAND [ARG...]

/usr/bin/orca refuses to start while another process named orca of the same
user runs anywhere on the machine, and its --replace would end that one,
which may be someone's screen reader: it is never used. Two things keep the
tests' Orcas out of each other's way and out of everyone else's:
- a lock file in the system's temporary folder, shared by every checkout
  and build tree on the machine: this waits at most WAIT seconds for it and
  runs COMMAND while holding it, so another test's Orca is never running;
- COMMAND runs in a process-id namespace of its own (unshare, with a user
  namespace when not root), where Orca's check sees only the processes of
  the test, so that a user's own screen reader neither stops the test's
  Orca nor is touched by it; everything in the namespace ends with it.
Where the system allows no such namespace, COMMAND runs as it is, and while
an Orca that is not a test's runs for the same user the test is skipped
(status 77) with a message naming it. Exits with COMMAND's status; 1 when
the lock does not come in time.
"""
import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def isolated(command):
    """COMMAND in a process-id namespace of its own, or None where the system
    gives none."""
    unshare = shutil.which("unshare")
    if not unshare:
        return None
    prefix = [unshare, "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.getuid() != 0:
        prefix[1:1] = ["--map-current-user"]  # a user namespace, which anyone may make
    probe = subprocess.run(prefix + ["true"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    return prefix + command if probe.returncode == 0 else None


def other_orcas():
    """The process ids of the Orcas of this user, as Orca itself finds them."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return found.stdout.split()


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    wait = float(sys.argv[1])
    path = os.path.join(tempfile.gettempdir(), f"plurinoms-orca-{os.getuid()}.lock")
    with open(path, "a") as lock:
        deadline = time.monotonic() + wait
        while True:
            try:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    print(f"one-orca: another Orca test still held {path} after {wait:g} s",
                          file=sys.stderr)
                    return 1
                time.sleep(0.2)
        command = isolated(sys.argv[2:])
        if command is None:
            # Holding the lock, no other test's Orca runs: any Orca found is
            # someone's, and it is left alone.
            others = other_orcas()
            if others:
                print(f"one-orca: skipped: an Orca that is not a test's runs for this user "
                      f"(process {', '.join(others)}), and this system gives no process "
                      f"namespace to run the test's own beside it; it is never replaced",
                      file=sys.stderr)
                return SKIPPED
            command = sys.argv[2:]
        return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
