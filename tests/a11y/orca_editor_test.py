#!/usr/bin/python3
"""The list editor read aloud by the Orca screen reader, on the keyboard only.

Usage (inside a11y_session.py, under one_orca.py):
    orca_editor_test.py EDITOR LIST

Opens a copy of LIST (the shipped list) in the editor with Orca running,
and as a teacher who cannot see the screen: moves up from the last row,
hearing each row; changes a code; presses Orca's own command keys (Insert+T,
KP_Insert+T, Insert+H and Escape, the keypad's Insert and Delete), which
must change nothing; adds a noun; undoes both steps of it; saves; and makes
a lesson, changing its code with the arrows on the way (heard with its
count) and reading its number of nouns to draw through AT-SPI. Each step waits, for a bounded while, for what Orca must say; the
saved file must be the list with the one code changed. How long Orca took
to speak each row after its key, and the lesson dialog after its key, is
printed as a measure. On failure it
prints what Orca wrote itself and all it said. Every process it starts it
ends.
"""
import os
import re
import shutil
import sys
import tempfile
import time

from atspi_tools import (Failure, application, bounded_calls, find_node,
                         visible_windows, wait_for, xdotool)
from orca_test import run_with_orca

TITLE = r"^plurinoms\.txt — Listes Plurinoms$"
MOVES = 12  # rows heard one key at a time
NEW_CODE = "-"  # typed with its key, "minus"


def rows_of(path):
    """The list's lines as the editor's rows: (noun, code) for a noun with a
    code, None for the others."""
    with open(path, encoding="utf-8") as source:
        text = source.read().replace("\r\n", "\n").rstrip("\x1a")
    rows = []
    for line in text.split("\n"):
        if line and not line.startswith("#") and len(line) >= 31:
            rows.append((line[:30].strip(), line[30]))
        else:
            rows.append(None)
    if rows and rows[-1] is None and text.endswith("\n"):
        rows.pop()  # the end of the last line starts no other
    return rows


def focus_editor():
    window = wait_for("the editor's window did not appear", lambda: visible_windows(TITLE)[-1:])[0]
    wait_for("the editor's window did not take the focus",
             lambda: xdotool("windowfocus", "--sync", window).returncode == 0)


def key(*names):
    xdotool("key", "--delay", "80", *names)


def move_through(speech, rows):
    """From the last row up, one key a row: Orca names each row's noun and
    code. Returns the row reached and the delays, in seconds."""
    at = speech.last()
    key("ctrl+End", "Home")
    row = len(rows) - 1
    noun, code = rows[row]
    at, _ = speech.wait(rf"{re.escape(noun)}, code {re.escape(code)}, .*", at)
    delays = []
    for _ in range(MOVES):
        row -= 1
        heard = rf"{re.escape(rows[row][0])}, code {re.escape(rows[row][1])}, .*" \
            if rows[row] else r"(commentaire|ligne vide).*"
        start = time.monotonic()
        key("Up")
        at, _ = speech.wait(heard, at)
        delays.append(time.monotonic() - start)
    return row, delays


def check_reader_keys(speech):
    """Orca's own commands: it answers them, and the list does not change
    (checked by the saved file)."""
    at = speech.last()
    # The time, or the date when pressed twice in a row.
    for command in ("Insert+t", "KP_Insert+t"):
        key(command)
        at, _ = speech.wait(r"[\d:/. APM-]+", at)
        time.sleep(1)
    key("Insert+h")
    at, _ = speech.wait(r"Entering learn mode\..*", at)
    key("Escape")
    at, _ = speech.wait(r"Exiting learn mode\.", at)
    key("KP_Insert", "KP_Delete", "Insert")
    time.sleep(1)


def run(speech, rows, path):
    speech.wait(r"notification «\u00a0plurinoms\.txt\u00a0»\u00a0: \d+ lignes\.", -1)
    row, delays = move_through(speech, rows)
    noun, code = rows[row]
    if code == NEW_CODE:
        raise Failure(f"the row reached, {noun}, already has the code {NEW_CODE}")
    # The code: its column, its chooser, the code's key.
    at = speech.last()
    key("Right")
    at, _ = speech.wait(r".*code " + re.escape(code) + r".*", at)
    key("F2")
    at, _ = speech.wait(r".*combo box.*", at)
    key("minus")
    key("Return")
    at, _ = speech.wait(rf"{re.escape(noun)}, code {re.escape(NEW_CODE)}, .*", at)
    check_reader_keys(speech)
    # A noun added, then both of its steps undone.
    at = speech.last()
    key("ctrl+plus")
    xdotool("type", "--delay", "60", "zorglub")
    key("Return")
    at, _ = speech.wait(r"zorglub, sans code, .*", at)
    key("ctrl+z")
    at, _ = speech.wait(r"notification Annulé\u00a0: Nom «\u00a0zorglub\u00a0»\. .*", at)
    key("ctrl+z")
    at, _ = speech.wait(r"notification Annulé\u00a0: Ajout d'un nom\. .*", at)
    key("ctrl+s")
    at, _ = speech.wait(r"notification «\u00a0plurinoms\.txt\u00a0» enregistré\.", at)
    # A lesson of the whole list, from the menu.
    key("alt+l")
    at, _ = speech.wait(r"Nouvelle leçon…", at)
    start = time.monotonic()
    key("Return")
    at, _ = speech.wait(r"Titre.* text\.", at)
    heard_after = time.monotonic() - start
    at = check_lesson_choices(speech, at)
    xdotool("type", "--delay", "60", "Essai")
    key("Return")
    # The box that names the nouns with findings first: the lesson keeps them.
    at, _ = speech.wait(r"Corriger push button\.", at)
    for _ in range(3):  # the buttons in the order the style lays them out
        key("Tab")
        at, match = speech.wait(r"(Continuer quand même|Annuler|Corriger) push button\.", at)
        if match.group(1) == "Continuer quand même":
            break
    else:
        raise Failure("Tab never reached « Continuer quand même »")
    key("space")
    # The boxes closed, the window gets the keyboard back, as a window
    # manager gives it; the message waits for it.
    wait_for("the box did not close", lambda: len(visible_windows(r"^Listes Plurinoms$")) == 0)
    time.sleep(1)
    focus_editor()
    at, _ = speech.wait(r"notification Leçon «\u00a0Essai\u00a0» créée dans .* \(\d+ noms\)\..*", at)
    return noun, delays, heard_after


def check_lesson_choices(speech, at):
    """In the lesson dialog: a code changed with the arrows is heard with its
    count; the number of nouns to draw reads whole through AT-SPI, its
    attribute runs to its end. Leaves the dialog as it was, on its title."""
    key("Tab")  # the nouns' choice, on "all"
    at, _ = speech.wait(r"Tous les noms de la liste\.", at)
    key("Tab")
    at, _ = speech.wait(r".* combo box\.", at)
    key("Down")
    at, _ = speech.wait(r"notification R — .*\. \d+ noms dans la leçon\.", at)
    key("Up")
    at, _ = speech.wait(r"notification - — .*\. \d+ noms dans la leçon\.", at)
    check_draw_count()
    # Back to all the nouns, and to the title, by their letters.
    key("alt+l")
    at, _ = speech.wait(r"Tous les noms de la liste\..*", at)
    key("alt+t")
    at, _ = speech.wait(r"Titre.* text\.", at)
    return at


def check_draw_count():
    """The number of nouns drawn, as a screen reader reads it: the whole
    text, and attribute runs that reach its end."""
    pyatspi = bounded_calls()
    box = wait_for("no spin box for the nouns drawn", lambda: find_node(
        application("plurinoms-listes"), "Nombre de noms tirés au hasard", "spin button"))
    text = box.queryText()
    content = text.getText(0, -1)
    if not re.fullmatch(r"\d+ noms?", content) or text.characterCount != len(content):
        raise Failure(f"the spin box reads {content!r} ({text.characterCount} characters)")
    for offset in range(len(content) + 1):
        _, start, end = text.getAttributeRun(offset, False)
        if not 0 <= start <= offset or end != len(content):
            raise Failure(f"the spin box's run at {offset} of {content!r} is [{start}, {end})")
    del pyatspi


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    editor, source = (os.path.abspath(arg) for arg in sys.argv[1:])
    for tool in ("orca", "xdotool"):
        if not shutil.which(tool):
            print(f"orca-editor-test: {tool} is missing (see scripts/setup.sh)", file=sys.stderr)
            return 1
    work = tempfile.mkdtemp(prefix="orca-editor-test.")
    path = os.path.join(work, "plurinoms.txt")
    shutil.copy(source, path)
    with open(path, "rb") as original:
        before = original.read()
    rows = rows_of(path)
    def body(speech):
        focus_editor()
        noun, delays, heard_after = run(speech, rows, path)
        with open(path, "rb") as saved:
            after = saved.read()
        lines = before.decode("utf-8").split("\n")
        index = next(i for i, line in enumerate(lines) if line[:30].strip() == noun
                     and len(line) > 30)
        lines[index] = lines[index][:30] + NEW_CODE + lines[index][31:]
        if after.decode("utf-8") != "\n".join(lines):
            raise Failure("the saved list is not the list with the code of "
                          f"{noun} changed ({len(after)} bytes for {len(before)})")
        delays.sort()
        return (f"Orca read {len(delays)} rows, each heard "
                f"{delays[len(delays) // 2] * 1000:.0f} ms after its key (median), "
                f"{delays[-1] * 1000:.0f} ms at most; the lesson dialog heard "
                f"{heard_after * 1000:.0f} ms after its key; the code change, Orca's own keys, "
                f"the noun added and undone, the save, the lesson's choices and the lesson "
                f"were all confirmed")

    return run_with_orca("orca-editor-test", work, [editor, path], body)


if __name__ == "__main__":
    sys.exit(main())
