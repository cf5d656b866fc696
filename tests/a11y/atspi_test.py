#!/usr/bin/python3
"""What assistive technology reads of the real program through AT-SPI.

Usage (inside a11y_session.py, on a display of its own):
    atspi_test.py PROGRAM HELP_DIR

Starts the program in a directory with a list of two nouns, puts a question
on the keyboard, reads the answer field's description (the question), types
an answer, then asks the answer field, as a
screen reader would, for the character, the word, the sentence and the line
before, at and after every offset from 0 to the length: each call must be
answered within its own bound (a program that loops forever on one would
never answer again). Then opens the grammar help on the keyboard: its text
must have the focus, its caret at the start, and come before Close in the
Tab order. Last, the item "Exclure plurinoms réguliers" must be a check box
with its place in its menu, checked and unchecked by Return. Every process
it starts it ends.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from atspi_tools import (Failure, application, ask_pieces, bounded_calls,
                         end_process, find_node, focus_main_window, wait_for, wait_node, xdotool)

ANSWER = "genous"
NOUNS = {"cheval": "L", "genou": "L"}


def check_answer_text(app):
    pyatspi = bounded_calls()
    answer = wait_node(app, "Pluriel à taper", "text")
    text = answer.queryText()
    wait_for("the answer was not typed", lambda: text.getText(0, -1) == ANSWER)
    length = text.characterCount
    if length != len(ANSWER) or text.caretOffset != length:
        raise Failure(f"the answer field has {length} characters, the caret at {text.caretOffset}")
    # The word before the caret first: where Qt's own interface loops forever.
    calls = ask_pieces(text, ANSWER, range(length + 1),
                       ("word start", pyatspi.TEXT_BOUNDARY_WORD_START, length, "getTextAtOffset"))
    # The word the caret stands after, the one a screen reader says.
    piece, _, _ = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)
    if piece != ANSWER:
        raise Failure(f"the word at the caret is {piece!r}")
    print(f"atspi-test: {calls} text queries on the answer, each answered")


def focused(node):
    import pyatspi

    return node.getState().contains(pyatspi.STATE_FOCUSED)


def open_grammar_help(app):
    """Chooses "Aide", "Aide grammaire" on the keyboard; returns the help text
    once it has the focus, its caret at the start."""
    for _ in range(3):
        xdotool("key", "alt")
        xdotool("key", "Right", "Right", "Down")
        xdotool("key", "Return")
        try:
            return wait_for("the help text did not take the focus", lambda: (
                (node := find_node(app, "Texte de l'aide", "text")) and focused(node)
                and node.queryText().caretOffset == 0 and node), 10)
        except Failure:
            continue
    raise Failure("the help window did not open with the focus in its text, the caret at 0")


def check_help(app, help_dir):
    """The help window opens with the focus in its text, the caret at the
    start, first in the Tab order before Close; the keyboard moves the
    caret, and the text reads through. Opened again after Close, the same."""
    import pyatspi

    with open(os.path.join(help_dir, "help1.txt"), encoding="utf-8") as grammar:
        content = grammar.read().replace("\r\n", "\n").replace("\r", "\n")
    help_text = open_grammar_help(app)
    state = help_text.getState()
    if state.contains(pyatspi.STATE_EDITABLE) or not state.contains(pyatspi.STATE_FOCUSABLE):
        raise Failure("the help text is editable, or cannot take the focus")
    text = help_text.queryText()
    if text.getText(0, -1) != content:
        raise Failure("the help text does not hold help1.txt")
    line, start, _ = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    if start != 0 or line.rstrip("\n") != content.split("\n")[0]:
        raise Failure(f"the first line of the help reads {line!r}")
    # Its start and its end, every boundary, each call bounded.
    length = len(content)
    calls = ask_pieces(text, content, list(range(0, 120)) + list(range(length - 120, length + 1)))
    # The arrow keys move a caret, as in any text, line by line.
    second_line = len(content.split("\n")[0]) + 1
    xdotool("key", "Down")
    wait_for("Down did not move the caret to the second line",
             lambda: text.caretOffset == second_line)
    close = find_node(app, "Close", "push button")
    xdotool("key", "Tab")
    wait_for("Tab did not move from the help text to Close", lambda: focused(close))
    xdotool("key", "Tab")
    wait_for("Tab did not come back to the help text", lambda: focused(help_text))
    xdotool("key", "Tab")
    wait_for("Tab did not move to Close again", lambda: focused(close))
    xdotool("key", "space")
    wait_for("Close did not close the help window", lambda: not help_text.getState().contains(
        pyatspi.STATE_SHOWING))
    focus_main_window()  # no window manager gives the focus back
    help_text = open_grammar_help(app)
    xdotool("key", "Tab", "space")
    wait_for("Close did not close the help window again", lambda: not help_text.getState().contains(
        pyatspi.STATE_SHOWING))
    print(f"atspi-test: the help text has the focus, its caret at the start, before Close; "
          f"{calls} text queries answered")


def check_item_in_menu(app):
    """The "exclude regular nouns" item is a check box in its menu, with its
    place there, checked or not as it stands; Return on it toggles it."""
    import pyatspi

    item = wait_node(app, "Exclure plurinoms réguliers", "check box")
    menu = item.parent
    index = item.getIndexInParent()
    if menu is None or menu.getRoleName() != "popup menu" or index < 0 or \
            menu.getChildAtIndex(index) != item:
        raise Failure(f"the item has no place in its menu (index {index} in {menu})")
    said = []
    for checked in (True, False):
        # "Options", then the item, on the keyboard, until it has the focus.
        for _ in range(3):
            xdotool("key", "alt")
            xdotool("key", "Right", "Down", "Down")
            try:
                wait_for("the item did not take the focus", lambda: focused(item), 10)
                break
            except Failure:
                xdotool("key", "Escape", "Escape")
                focus_main_window()
        state = item.getState()
        if not focused(item) or state.contains(pyatspi.STATE_CHECKED) == checked:
            raise Failure(f"before Return the item is {[pyatspi.stateToString(s) for s in state.getStates()]}")
        xdotool("key", "Return")
        wait_for(f"Return did not make the item {'checked' if checked else 'unchecked'}",
                 lambda: item.getState().contains(pyatspi.STATE_CHECKED) == checked)
        said.append("checked" if checked else "not checked")
        focus_main_window()
    print("atspi-test: the item is a check box in its menu, " + ", then ".join(said))


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, help_dir = (os.path.abspath(arg) for arg in sys.argv[1:])
    if not shutil.which("xdotool"):
        print("atspi-test: xdotool is missing (see scripts/setup.sh)", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix="atspi-test.")
    with open(os.path.join(work, "plurinoms.txt"), "w", encoding="utf-8") as nouns:
        for noun, kind in NOUNS.items():
            nouns.write(f"{noun:<30}{kind}\n")
    for name in ("help1.txt", "help2.txt"):
        shutil.copy(os.path.join(help_dir, name), work)
    app = None
    status = 1
    try:
        app = subprocess.Popen([program], cwd=work)
        focus_main_window()
        tree = application()
        xdotool("key", "space")
        noun = wait_for("no question was put", lambda: wait_node(
            tree, "Nom à mettre au pluriel", "text").queryText().getText(0, -1))
        # The answer field describes the question it waits for.
        description = wait_node(tree, "Pluriel à taper", "text").description
        if description != f"Mettre au pluriel\u00a0: {noun}":
            raise Failure(f"the answer field's description is {description!r}")
        xdotool("type", "--delay", "30", ANSWER)
        check_answer_text(tree)
        check_help(tree, help_dir)
        focus_main_window()
        check_item_in_menu(tree)
        status = 0
    except Failure as failure:
        print(f"atspi-test: {failure}", file=sys.stderr)
    finally:
        end_process(app)
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
