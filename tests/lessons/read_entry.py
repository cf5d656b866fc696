#!/usr/bin/python3
"""Prints the Name and Path of a desktop entry as GLib, the reader of the
desktop's launchers, takes them.

Usage: read_entry.py FILE

Prints a JSON object of the two values, their escapes undone; exits 1 when
GLib cannot read the entry.
"""
import json
import sys

from gi.repository import GLib


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    entry = GLib.KeyFile()
    try:
        entry.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)
        values = {key: entry.get_string("Desktop Entry", key) for key in ("Name", "Path")}
    except GLib.Error as error:
        print(f"read_entry: {error.message}", file=sys.stderr)
        return 1
    json.dump(values, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
