#!/usr/bin/python3
"""Runs a command while holding the machine's Orca lock.

Usage: one_orca.py WAIT COMMAND [ARG...]

Orca refuses to start while another Orca of the same user runs (and its
--replace would end someone's screen reader), so the tests that start one
take turns: this waits at most WAIT seconds for a lock file in the system's
temporary folder, shared by every checkout and build tree on the machine,
runs COMMAND while holding it, and exits with its status; 1 when the lock
does not come in time.
"""
import fcntl
import os
import subprocess
import sys
import tempfile
import time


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
        return subprocess.run(sys.argv[2:]).returncode


if __name__ == "__main__":
    sys.exit(main())
