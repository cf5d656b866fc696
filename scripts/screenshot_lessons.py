#!/usr/bin/python3
"""Pictures of the lessons for the README: the "Nouvelle leçon" dialog, and
the first page of the worksheet and of the answer key of the shipped list.

Usage (inside tests/a11y/a11y_session.py, on a display of its own):
    screenshot_lessons.py EDITOR DATA_DIR OUTPUT_DIR

Opens the shipped list in the editor, filters it by the ending -al, opens
"Nouvelle leçon…", fills it in through AT-SPI and photographs it, then
cancels it; then exports the whole list as PDF with "Exporter en PDF…" and
renders the two first pages with pdftoppm. Writes lesson-dialog.png,
worksheet.png and answer-key.png.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

from screenshot import photograph, xdotool

WAIT = 30.0


def wait_for(what, probe):
    """As screenshot.wait_for, but a node that goes away while it is read
    counts as not there yet: dialogs open and close here."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            result = probe()
        except Exception:
            result = None
        if result:
            return result
        time.sleep(0.1)
    raise SystemExit(f"screenshot-lessons: {what} within {WAIT:g} s")


def find(node, role, name):
    """The first node below NODE of that role whose name is NAME, or for
    which NAME, a function, is true."""
    matches = name if callable(name) else lambda found: found == name
    stack = [node]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRoleName() == role and matches(node.name):
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def control(app, role, name):
    return wait_for(f"no {role} named {name!r}", lambda: find(app, role, name))


def window(name):
    return wait_for(f"no window {name!r}", lambda: xdotool(
        "search", "--onlyvisible", "--name", name).stdout.split()[-1])


def shoot(window_id, output):
    time.sleep(0.5)  # the last repaint
    width, height = photograph(window_id, output)
    print(f"screenshot-lessons: {output}, {width} x {height}")


def render(pdf, page, output):
    stem = output[:-len(".png")]
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", "-f", str(page), "-l",
                    str(page), pdf, stem], check=True, timeout=WAIT)
    print(f"screenshot-lessons: {output}, page {page} of {pdf}")


def main():
    program, data, out = (os.path.abspath(arg) for arg in sys.argv[1:4])
    work = tempfile.mkdtemp(prefix="screenshot-lessons.")
    shutil.copy(os.path.join(data, "plurinoms.txt"), work)
    editor = subprocess.Popen([program, os.path.join(work, "plurinoms.txt")], cwd=work)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("the editor did not show on the AT-SPI bus", lambda: next(
            (desktop.getChildAtIndex(i) for i in range(desktop.childCount)
             if desktop.getChildAtIndex(i).name == "plurinoms-listes"), None))
        xdotool("windowfocus", "--sync", window("Listes Plurinoms$"))
        xdotool("key", "alt+t", "Down")
        control(app, "combo box", "-al")
        xdotool("key", "alt+l", "n")
        dialog = control(app, "dialog", "Nouvelle leçon")
        control(dialog, "text", "Titre de la leçon").queryEditableText().setTextContents(
            "5e B — les noms en -al")
        control(dialog, "check box", "En tirer au hasard :").queryAction().doAction(0)
        control(dialog, "spin button", "Nombre de noms tirés au hasard").queryValue() \
            .currentValue = 12
        shoot(window("^Nouvelle leçon$"), os.path.join(out, "lesson-dialog.png"))
        xdotool("key", "Escape")
        wait_for("the dialog did not close", lambda: not find(app, "dialog", "Nouvelle leçon"))

        xdotool("windowfocus", "--sync", window("Listes Plurinoms$"))
        xdotool("key", "alt+t", "Up")
        control(app, "combo box", "toutes")
        xdotool("key", "alt+f", "x")
        sheet = control(app, "dialog", "Fiche et corrigé")
        control(sheet, "text", "Titre de la fiche").queryEditableText().setTextContents(
            "Le pluriel des noms")
        xdotool("key", "Return")
        window("^Exporter en PDF$")
        pdf = os.path.join(work, "fiche.pdf")
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", "20", pdf)
        xdotool("key", "Return")
        # Written through a temporary file: the status bar says when it is whole.
        wait_for("the editor did not say the PDF was written", lambda: find(
            app, "status bar", lambda name: name.startswith(pdf + " enregistré")))
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True, timeout=WAIT).stdout
        key = 1 + next(i for i, page in enumerate(text.split("\f"))
                       if "Corrigé — page 1 sur" in page)
        render(pdf, 1, os.path.join(out, "worksheet.png"))
        render(pdf, key, os.path.join(out, "answer-key.png"))
    finally:
        editor.send_signal(signal.SIGTERM)
        editor.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
