#!/usr/bin/python3
"""The real editor as assistive technology sees it, through AT-SPI.

Usage (inside tests/a11y/a11y_session.py, on a display of its own):
    editor_atspi.py PROGRAM

Opens a list of four nouns: the table has a row per line of the file and
reads the row of "cheval" as "cheval, code L, pluriel accepté chevaux";
the search field, given a word, answers every text query a screen reader
may send, each within its bound; "Enregistrer", pressed through AT-SPI,
writes the unchanged list back as the same bytes. Then opens a Latin-1 list:
the question about its encoding is answered "Oui", and the list is saved as
UTF-8. Every wait is bounded; every process started is ended.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
from atspi_tools import Failure, ask_pieces, bounded_calls, end_process  # noqa: E402

WAIT = 30.0
NOUNS = [("cheval", "L"), ("ail", "i"), ("bijou", "L"), ("Paris", "N")]
LIST = ("# Liste d'essai\r\n" + "".join(f"{noun:<30}{kind}\r\n" for noun, kind in NOUNS)
        + "\x1a").encode("utf-8")
LATIN = f"{'gâteau':<30}R\n{'émail':<30}L\n"


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            result = probe()
        except Exception:  # a node that went away while it was read
            result = None
        if result:
            return result
        time.sleep(0.1)
    raise Failure(f"{what} within {WAIT:g} s")


def application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "plurinoms-listes" and app.get_process_id() == process.pid:
            return app
    return None


def find(node, predicate):
    stack = [node]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if predicate(node):
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def named(role, *names):
    return lambda node: node.getRoleName() == role and node.name in names


def press(app, role, *names):
    """Presses the control found by its role and name through its first action."""
    node = wait_for(f"no {role} named {names[0]!r}", lambda: find(app, named(role, *names)))
    node.queryAction().doAction(0)


def table_of(app):
    return wait_for("the table of the list did not appear",
                    lambda: find(app, named("table", "Noms de la liste")))


def save_and_read(app, path):
    """Presses "Enregistrer" and returns the bytes written. The list is saved
    through a new file renamed over the old one, so the save shows as a new
    inode."""
    before = os.stat(path).st_ino
    press(app, "menu item", "Enregistrer")
    wait_for("the list was not saved", lambda: os.stat(path).st_ino != before)
    with open(path, "rb") as saved:
        return saved.read()


def start(program, path):
    process = subprocess.Popen([program, path], cwd=os.path.dirname(path))
    app = wait_for("the editor did not show on the AT-SPI bus", lambda: application(process))
    return process, app


def check_search_text(app):
    """The search field answers every text query at every offset: Qt's own
    interface of a line edit never answers a word query at its end."""
    bounded_calls()
    search = wait_for("no search field", lambda: find(app, named("text", "Chercher un nom")))
    word = "chevaux"
    search.queryEditableText().setTextContents(word)
    text = search.queryText()
    wait_for("the search field did not take the word", lambda: text.getText(0, -1) == word)
    ask_pieces(text, word, range(len(word) + 1),
               ("word start", pyatspi.TEXT_BOUNDARY_WORD_START, len(word), "getTextAtOffset"))
    search.queryEditableText().setTextContents("")


def check_list(program, work):
    path = os.path.join(work, "plurinoms.txt")
    with open(path, "wb") as out:
        out.write(LIST)
    process, app = start(program, path)
    try:
        table = table_of(app).queryTable()
        rows = 1 + len(NOUNS)
        wait_for(f"the table has not {rows} rows", lambda: table.nRows == rows)
        cells = {table.getAccessibleAt(row, 0).name for row in range(rows)}
        for noun, kind in NOUNS:
            if not any(cell.startswith(f"{noun}, code {kind},") for cell in cells):
                raise Failure(f"no row reads {noun} with code {kind}: {sorted(cells)}")
        if "cheval, code L, pluriel accepté chevaux" not in cells:
            raise Failure(f"the row of cheval reads otherwise: {sorted(cells)}")
        plurals = [table.getAccessibleAt(row, 2).name for row in range(rows)]
        if "pluriel accepté chevaux" not in plurals:
            raise Failure(f"the plural column does not show chevaux: {plurals}")
        check_search_text(app)
        saved = save_and_read(app, path)
        if saved != LIST:
            raise Failure(f"the unchanged list was saved as {saved!r}")
    finally:
        end_process(process)


def check_latin(program, work):
    path = os.path.join(work, "latin.txt")
    with open(path, "wb") as out:
        out.write(LATIN.encode("latin-1"))
    process, app = start(program, path)
    try:
        wait_for("no question about the encoding",
                 lambda: find(app, lambda node: node.getRoleName() == "label"
                              and "Windows-1252" in node.name))
        press(app, "push button", "Oui", "Yes")
        table = table_of(app).queryTable()
        wait_for("the converted list did not show",
                 lambda: table.nRows == 2 and table.getAccessibleAt(0, 0).name.startswith("gâteau"))
        saved = save_and_read(app, path)
        if saved != LATIN.encode("utf-8"):
            raise Failure(f"the Latin-1 list was saved as {saved!r}")
    finally:
        end_process(process)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="editor-atspi.")
    try:
        check_list(program, work)
        check_latin(program, work)
    except Failure as failure:
        print(f"editor-atspi: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("editor-atspi: the rows read as they should, the unchanged list was saved as the same "
          "bytes, the Latin-1 list as UTF-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
