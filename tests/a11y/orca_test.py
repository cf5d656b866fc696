#!/usr/bin/python3
"""The real program read aloud by the Orca screen reader.

Usage (inside a11y_session.py, on a display of its own):
    orca_test.py PROGRAM HELP_DIR

Starts Orca with its debug log, whose SPEECH OUTPUT lines are what it speaks,
and the program in a directory with a list of two nouns; checks that the
accessibility tree names the main controls; then, on the keyboard only, as a
learner who cannot see the screen does, plays the exercise (Space on the
button, the answer typed, Tab, Space), the first answer right and the second
wrong, asking "where am I" once; opens the menu "Options" twice, toggling "Exclure plurinoms réguliers"
between; and opens the grammar help. Each time it waits, for a bounded while,
for what Orca must say: the noun to put in the plural, said again where
asked, each verdict with the
percentage, the correct plural spelt after "Faux", the end of the exercise
with the count and the next step, the item in both of its states, the help
window and its lines. On failure it prints what Orca wrote itself and all it
said. Every process it starts it ends.
"""
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

from atspi_tools import (Failure, application, end_process, focus_main_window, nodes,
                         visible_windows, wait_for, xdotool)

WAIT = 30.0  # seconds for each thing Orca must say
STEP_WAIT = 20.0  # for each step of a walk through the menus, which is retried
NOUNS = {  # the list: noun, kind, an accepted plural, the plurals a wrong answer shows, spelt
    "cheval": ("L", "chevaux", "chevaux", "c, h, e, v, a, u, x"),
    "ail": ("i", "ails", "aulx / ails", "a, u, l, x\u00a0; ou a, i, l, s"),
}
ITEM = "Exclure plurinoms réguliers"
ANSWER_FOCUSED = r"Pluriel text\."  # the answer field, by its label, has the focus
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'")


class DebugLog:
    """Orca's debug log, read as Orca writes it. Orca writes the log through a
    buffer that it flushes only when full, unless the log is a terminal: so
    it gets a pseudo-terminal, and a thread here keeps reading the other end."""

    def __init__(self):
        self.master, slave = pty.openpty()
        tty.setraw(slave)  # the bytes as written, no line-end translation
        self.path = os.ttyname(slave)
        self.slave = slave
        self.chunks = []
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # the terminal is closed
                return
            if not chunk:
                return
            with self.lock:
                self.chunks.append(chunk)

    def text(self):
        with self.lock:
            return b"".join(self.chunks).decode("utf-8", errors="replace")

    def close(self):
        os.close(self.slave)
        os.close(self.master)
        self.reader.join(timeout=5)


class Speech:
    """What Orca says, and the Orca process saying it."""

    def __init__(self, log, orca):
        self.log = log
        self.orca = orca

    def lines(self):
        return SPOKEN.findall(self.log.text())

    def wait(self, pattern, after, wait=WAIT):
        """Waits until Orca speaks a line matching PATTERN, later than line
        AFTER; returns the line's index and its match."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            lines = self.lines()
            for index in range(after + 1, len(lines)):
                match = regex.fullmatch(lines[index])
                if match:
                    return index, match
            if self.orca.poll() is not None:
                raise Failure(f"Orca ended (status {self.orca.returncode}) before it said /{pattern}/")
            time.sleep(0.1)
        said = "\n  ".join(self.lines()[after + 1:]) or "(nothing)"
        raise Failure(f"Orca did not say /{pattern}/ within {wait:g} s; it said:\n  {said}")

    def last(self):
        return len(self.lines()) - 1


def run_with_orca(name, work, command, body):
    """Starts Orca, its speech read from its debug log, and once it is on,
    command in the folder work; then runs body(speech), which returns what
    was heard. Returns 0 when body returns, 1 on a Failure, told with what
    Orca wrote itself and all it said. Ends both processes and removes work."""
    log = DebugLog()
    orca_output = os.path.join(work, "orca-output.txt")
    orca = app = speech = None
    status = 1
    try:
        with open(orca_output, "w") as output:
            orca = subprocess.Popen(["orca", "--debug-file", log.path], cwd=work,
                                    stdout=output, stderr=subprocess.STDOUT)
        speech = Speech(log, orca)
        speech.wait(r"Screen reader on\.", -1)
        app = subprocess.Popen(command, cwd=work)
        print(f"{name}: {body(speech)}")
        status = 0
    except Failure as failure:
        print(f"{name}: {failure}", file=sys.stderr)
    finally:
        end_process(app)
        end_process(orca)
        if status != 0:
            with open(orca_output, errors="replace") as output:
                print("Orca's own output:\n  " + "\n  ".join(output.read().splitlines()))
            if speech:
                print("Orca said:\n  " + "\n  ".join(speech.lines()))
        log.close()
        shutil.rmtree(work, ignore_errors=True)
    return status


def check_tree():
    """The accessibility tree names the controls that a learner uses."""
    import pyatspi

    app = application()
    seen = {}
    for node in nodes(app):
        seen.setdefault((node.name, node.getRoleName()), node)
    expected = [("Nom à mettre au pluriel", "text"), ("Pluriel à taper", "text"),
                ("Résultat de la réponse", "text"), ("Questions", "text"), ("Correct", "text"),
                ("Faux", "text"), ("Succès", "text"), ("Commencer", "push button")]
    expected += [(letter, "push button") for letter in (
        "a accent circonflexe", "e accent aigu", "e accent grave", "e accent circonflexe",
        "e tréma", "i accent circonflexe", "i tréma", "u accent circonflexe", "c cédille")]
    missing = [f"{name} ({role})" for name, role in expected if (name, role) not in seen]
    if missing:
        raise Failure("the accessibility tree lacks: " + ", ".join(missing))
    # The answer field is labelled by its label.
    answer = seen[("Pluriel à taper", "text")]
    labels = [target.name for relation in answer.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    if labels != ["Pluriel"]:
        raise Failure(f"the answer field is labelled by {labels}")


def play(speech):
    """One exercise of two questions on the keyboard: the first answered
    right, the second wrong. Returns the nouns asked and the last line."""
    at, _ = speech.wait(r"Commencer push button\.", -1)
    asked = []
    for number in (1, 2):
        xdotool("key", "space")
        at, match = speech.wait(
            rf"notification Question {number} sur 2\. Mettre au pluriel\u00a0: (\w+)\.", at)
        noun = match.group(1)
        if noun not in NOUNS:
            raise Failure(f"Orca named the noun {noun!r}, which is not in the list")
        if number == 1:
            # "Where am I" (the keypad's Enter) says the question again.
            xdotool("key", "KP_Enter")
            at, _ = speech.wait(rf"Mettre au pluriel\u00a0: {noun}\.", at)
        _, plural, shown, spelt = NOUNS[noun]
        xdotool("type", "--delay", "50", plural if number == 1 else "xyz")
        xdotool("key", "Tab")
        at, _ = speech.wait(r"Réponse push button\.", at)
        xdotool("key", "space")
        if number == 1:
            at, _ = speech.wait(r"notification Réponse correcte\. Succès\u00a0: 100%", at)
        else:
            # The end box first, then the one announcement, which it does not cut off.
            at, _ = speech.wait(r"Fin de l'exercice\.", at)
            at, _ = speech.wait(rf"notification Faux! Réponse correcte: {re.escape(shown)}\. "
                                rf"Épelé\u00a0: {re.escape(spelt)}\. Succès\u00a0: 50%\. Fin de "
                                r"l'exercice\u00a0: 1 réponse correcte sur 2\. Pour recommencer\u00a0: "
                                r"menu Exercice, Nouveau\.", at)
        asked.append(noun)
    xdotool("key", "Return")
    # The box closed, the focus goes back to the window (as a window manager
    # gives it), to its answer field: the button is disabled now.
    wait_for("the end box did not close", lambda: len(visible_windows(r"^Plurinoms français$")) == 0)
    focus_main_window()
    at, _ = speech.wait(ANSWER_FOCUSED, at)
    return asked, at


def walk_menus(speech, steps):
    """From the window, Alt into the menu bar, then each (key, pattern) of
    STEPS, waiting after each for Orca to say the pattern; the walk starts
    again (Escape out, the window focused) when a step is not spoken, at most
    three times. Returns the index of the last line."""
    failure = None
    for _ in range(3):
        # The window has the keyboard, as a window manager gives it back once a
        # menu or a box has closed.
        focus_main_window()
        at = speech.last()
        try:
            xdotool("key", "alt")
            at, _ = speech.wait(r"Exercice\.", at, STEP_WAIT)
            for key, pattern in steps:
                xdotool("key", key)
                at, _ = speech.wait(pattern, at, STEP_WAIT)
            return at
        except Failure as error:
            failure = error
            for _ in range(2):
                xdotool("key", "Escape")
                time.sleep(0.5)
    raise failure


def check_menu_item(speech):
    """The item with a check mark is spoken in both of its states. Each walk
    ends once the focus is back in the window, where the next Alt is heard."""
    to_item = [("Right", r"Options\."), ("Down", r"Nombre de questions \.\.\."),
               ("Down", rf"{ITEM} check box not checked\.")]
    at = walk_menus(speech, to_item)
    xdotool("key", "Return")  # the item's command: the check mark is set
    at, _ = speech.wait(ANSWER_FOCUSED, at)
    to_item[-1] = ("Down", rf"{ITEM} check box checked\.")
    at = walk_menus(speech, to_item)
    xdotool("key", "Escape")  # out of the menu, back on its title
    at, _ = speech.wait(r"Options\.", at)
    xdotool("key", "Escape")  # out of the menu bar
    at, _ = speech.wait(ANSWER_FOCUSED, at)
    return at


def check_help(speech, help_dir):
    """The grammar help opens with its text focused, read from its first
    line; the arrow keys read the next ones."""
    with open(os.path.join(help_dir, "help1.txt"), encoding="utf-8") as grammar:
        lines = grammar.read().replace("\r\n", "\n").replace("\r", "\n").split("\n")
    walk_menus(speech, [("Right", r"Options\."), ("Right", r"Aide\."),
                        ("Down", r"Aide grammaire\.")])
    at = speech.last()
    xdotool("key", "Return")
    at, _ = speech.wait(r"Texte de l'aide read only text\.", at)
    at, _ = speech.wait(rf"{re.escape(lines[0])}\.?", at)
    # The fourth line, past the underline and a blank line.
    xdotool("key", "Down", "Down", "Down")
    at, _ = speech.wait(rf"{re.escape(lines[3].rstrip())}\.?", at)
    return at


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, help_dir = (os.path.abspath(arg) for arg in sys.argv[1:])
    for tool in ("orca", "xdotool"):
        if not shutil.which(tool):
            print(f"orca-test: {tool} is missing (see scripts/setup.sh)", file=sys.stderr)
            return 1
    work = tempfile.mkdtemp(prefix="orca-test.")
    with open(os.path.join(work, "plurinoms.txt"), "w", encoding="utf-8") as nouns:
        for noun, (kind, *_) in NOUNS.items():
            nouns.write(f"{noun:<30}{kind}\n")
    for name in ("help1.txt", "help2.txt"):
        shutil.copy(os.path.join(help_dir, name), work)

    def body(speech):
        focus_main_window()
        check_tree()
        nouns, _ = play(speech)
        check_menu_item(speech)
        check_help(speech, help_dir)
        return ("Orca spoke the nouns " + " and ".join(nouns) + ", both verdicts, the plural "
                "spelt, the end of the exercise, the check item in both states and the help")

    return run_with_orca("orca-test", work, [program], body)


if __name__ == "__main__":
    sys.exit(main())
