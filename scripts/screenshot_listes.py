#!/usr/bin/python3
"""Photographs the list editor on a list of a class.

Usage (inside tests/a11y/a11y_session.py, on a display of its own):
    screenshot_listes.py PROGRAM OUTPUT.png

The list holds what the table shows a teacher: the plural accepted for each
noun, two where there are two, a code that forms no plural, the French
dictionary's remark on a wrong code, and nouns typed without a code, with
the code suggested. The script waits until the table is on the AT-SPI bus,
then photographs the window.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

from screenshot import photograph, wait_for, xdotool

LINES = ["# 5e B : les pluriels en -al, -ail, -ou", "", "# Les noms en -al",
         f"{'cheval':<30}L", f"{'festival':<30}L", f"{'narval':<30}L", "",
         "# Les noms en -ail et -ou", f"{'travail':<30}L", f"{'ail':<30}i",
         f"{'bijou':<30}L", f"{'chou':<30}-", f"{'clou':<30}R", "", "# À coder", "hibou", "chandail"]


def table(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is None or app.get_process_id() != process.pid:
            continue
        stack = [app]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if node.getRoleName() == "table" and node.name == "Noms de la liste":
                return node
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def main():
    program, output = (os.path.abspath(arg) for arg in sys.argv[1:3])
    work = tempfile.mkdtemp(prefix="screenshot-listes.")
    path = os.path.join(work, "5eB.txt")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(LINES) + "\n")
    app = subprocess.Popen([program, path], cwd=work)
    try:
        found = lambda: xdotool("search", "--onlyvisible", "--name", r"^5eB\.txt").stdout.split()
        window = wait_for("the window did not appear", found)[-1]
        xdotool("windowsize", "--sync", window, "1000", "560")
        found_table = wait_for("the table did not show on the AT-SPI bus", lambda: table(app))
        rows = found_table.queryTable()
        wait_for("the list did not fill the table", lambda: rows.nRows == len(LINES))
        time.sleep(0.5)  # the repaint after the resize
        width, height = photograph(window, output)
        print(f"screenshot-listes: {output}, {width} x {height}")
    finally:
        app.send_signal(signal.SIGTERM)
        app.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
