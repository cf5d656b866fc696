#!/usr/bin/python3
"""What assistive technology reads of the real program through AT-SPI.

Usage (inside a11y_session.py, on a display of its own):
    atspi_test.py PROGRAM HELP_DIR

Starts the program in a directory with a list of two nouns, puts a question
on the keyboard and types an answer, then asks the answer field, as a
screen reader would, for the character, the word, the sentence and the line
before, at and after every offset from 0 to the length: each call must be
answered within its own bound (a program that loops forever on one would
never answer again). Every process it starts it ends.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

from atspi_tools import Failure, application, focus_main_window, wait_for, wait_node, xdotool

CALL_BOUND_MS = 10000  # for each call: far above what an answer takes on a loaded machine
ANSWER = "genous"
NOUNS = {"cheval": "L", "genou": "L"}


def bounded_calls():
    import pyatspi
    from gi.repository import Atspi

    # Every call to the program through the bus fails past the bound instead
    # of waiting for good.
    Atspi.set_timeout(CALL_BOUND_MS, CALL_BOUND_MS)
    return pyatspi


def check_answer_text(app):
    pyatspi = bounded_calls()
    answer = wait_node(app, "Pluriel à taper", "text")
    text = answer.queryText()
    wait_for("the answer was not typed", lambda: text.getText(0, -1) == ANSWER)
    length = text.characterCount
    if length != len(ANSWER) or text.caretOffset != length:
        raise Failure(f"the answer field has {length} characters, the caret at {text.caretOffset}")
    boundaries = {
        "character": pyatspi.TEXT_BOUNDARY_CHAR,
        "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
        "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
        "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
        "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
        "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
        "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
    }
    # The word before the caret first: where Qt's own interface loops forever.
    order = [("word start", pyatspi.TEXT_BOUNDARY_WORD_START, length, "getTextAtOffset")]
    for name, boundary in boundaries.items():
        for offset in range(length + 1):
            for call in ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset"):
                order.append((name, boundary, offset, call))
    for name, boundary, offset, call in order:
        try:
            piece, start, end = getattr(text, call)(offset, boundary)
        except Exception as error:  # the bus gives up on a program that does not answer
            raise Failure(f"{call}({offset}, {name}) on {ANSWER!r} got no answer "
                          f"within {CALL_BOUND_MS} ms: {error}")
        none = piece == "" and start == end == -1  # no such piece, as Qt says it
        if not none and (not 0 <= start <= end <= length or piece != ANSWER[start:end]):
            raise Failure(f"{call}({offset}, {name}) gave {piece!r} [{start}, {end})")
    # The word the caret stands after, the one a screen reader says.
    piece, _, _ = text.getTextAtOffset(length, pyatspi.TEXT_BOUNDARY_WORD_START)
    if piece != ANSWER:
        raise Failure(f"the word at the caret is {piece!r}")
    print(f"atspi-test: {len(order)} text queries on the answer, each answered")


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
        wait_for("no question was put",
                 lambda: wait_node(tree, "Nom à mettre au pluriel", "text").queryText().characterCount)
        xdotool("type", "--delay", "30", ANSWER)
        check_answer_text(tree)
        status = 0
    except Failure as failure:
        print(f"atspi-test: {failure}", file=sys.stderr)
    finally:
        if app is not None and app.poll() is None:
            app.send_signal(signal.SIGTERM)
            try:
                app.wait(timeout=10)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
