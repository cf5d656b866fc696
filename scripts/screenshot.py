#!/usr/bin/python3
"""Plays the start of an exercise and saves a picture of the main window.

Usage (inside tests/a11y/a11y_session.py, on a display of its own):
    screenshot.py PROGRAM HELP_DIR OUTPUT.png

The program runs with a list of five nouns. The script reads the noun asked
from the accessibility tree, answers the first and third questions right and
the second wrong on the keyboard, and photographs the window once the third
answer has been judged: a noun, its plural, the verdict and the score.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

import pyatspi  # noqa: E402

WAIT = 30.0
NOUNS = {"cheval": ("L", "chevaux"), "bijou": ("L", "bijoux"), "travail": ("L", "travaux"),
         "bateau": ("R", "bateaux"), "festival": ("L", "festivals")}
RIGHT = (True, False, True)


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.1)
    raise SystemExit(f"screenshot: {what} within {WAIT:g} s")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=WAIT)


def photograph(window, output):
    """Saves the X window WINDOW (an id of xdotool) as the PNG file OUTPUT;
    returns its width and height."""
    geometry = dict(line.split("=", 1) for line in
                    xdotool("getwindowgeometry", "--shell", window).stdout.split())
    root = Gdk.get_default_root_window()
    picture = Gdk.pixbuf_get_from_window(root, int(geometry["X"]), int(geometry["Y"]),
                                         int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
    picture.savev(output, "png", [], [])
    return geometry["WIDTH"], geometry["HEIGHT"]


def field(app, name):
    stack = [app]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.name == name and node.getRoleName() == "text":
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "plurinoms":
            return app
    return None


def main():
    program, help_dir, output = (os.path.abspath(arg) for arg in sys.argv[1:4])
    work = tempfile.mkdtemp(prefix="screenshot.")
    with open(os.path.join(work, "plurinoms.txt"), "w", encoding="utf-8") as nouns:
        for noun, (kind, _) in NOUNS.items():
            nouns.write(f"{noun:<30}{kind}\n")
    for name in ("help1.txt", "help2.txt"):
        shutil.copy(os.path.join(help_dir, name), work)
    app = subprocess.Popen([program], cwd=work)
    try:
        found = lambda: xdotool("search", "--onlyvisible", "--name",
                                r"^Grammaire français\.e$").stdout.split()
        window = wait_for("the main window did not appear", found)[-1]
        wait_for("the main window did not take the focus",
                 lambda: xdotool("windowfocus", "--sync", window).returncode == 0)
        tree = wait_for("the program did not show on the AT-SPI bus", application)
        singular = wait_for("no singular field", lambda: field(tree, "Nom à mettre au pluriel"))
        verdict = wait_for("no evaluation field", lambda: field(tree, "Résultat de la réponse"))
        for right in RIGHT:
            before = text_of(singular)
            xdotool("key", "space")
            noun = wait_for("no question was put", lambda: text_of(singular) != before and
                            text_of(singular))
            # The singular itself is wrong for every noun of the list (none is
            # invariable); the noun with s would be right for festival.
            xdotool("type", "--delay", "30", NOUNS[noun][1] if right else noun)
            xdotool("key", "Tab")
            xdotool("key", "space")
            wait_for("the answer was not judged", lambda: text_of(verdict))
        time.sleep(0.5)  # the last repaint after the verdict
        width, height = photograph(window, output)
        print(f"screenshot: {output}, {width} x {height}")
    finally:
        app.send_signal(signal.SIGTERM)
        app.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
