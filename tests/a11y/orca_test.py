#!/usr/bin/python3
"""The real program read aloud by the Orca screen reader.

Usage (inside a11y_session.py, on a display of its own):
    orca_test.py PROGRAM HELP_DIR

Starts Orca with its debug log, whose SPEECH OUTPUT lines are what it speaks,
and the program in a directory with a list of two nouns; checks that the
accessibility tree names the main controls; then plays the exercise on the
keyboard, as a learner who cannot see the screen does (Space on the button,
the answer typed, Tab, Space), and waits, each time for a bounded while, for
Orca to speak the noun to put in the plural, the verdict with the success
percentage, and the end of the exercise. Every process it starts it ends.
"""
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

WAIT = 30.0  # seconds for each thing Orca must say
NOUNS = {  # the list: noun, kind, an accepted plural, the plurals a wrong answer shows, spelt
    "cheval": ("L", "chevaux", "chevaux", "c, h, e, v, a, u, x"),
    "ail": ("i", "ails", "aulx / ails", "a, u, l, x ; ou a, i, l, s"),
}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'")


class Failure(Exception):
    pass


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


def spoken(log):
    return SPOKEN.findall(log.text())


def wait_speech(log, pattern, after):
    """Waits until Orca speaks a line matching PATTERN, later than line AFTER;
    returns the line's index and its match."""
    regex = re.compile(pattern)
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        lines = spoken(log)
        for index in range(after + 1, len(lines)):
            match = regex.fullmatch(lines[index])
            if match:
                return index, match
        time.sleep(0.1)
    said = "\n  ".join(spoken(log)[after + 1:]) or "(nothing)"
    raise Failure(f"Orca did not say /{pattern}/ within {WAIT:g} s; it said:\n  {said}")


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.1)
    raise Failure(f"{what} within {WAIT:g} s")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=WAIT)


def main_window():
    found = xdotool("search", "--onlyvisible", "--name", r"^Grammaire français\.e$")
    ids = found.stdout.split()
    return ids[-1] if found.returncode == 0 and ids else None


def check_tree():
    """The accessibility tree names the controls that a learner uses."""
    import pyatspi

    def find_app():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "plurinoms":
                return app
        return None

    app = wait_for("the program did not show on the AT-SPI bus", find_app)
    seen = {}
    stack = [app]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        seen.setdefault((node.name, node.getRoleName()), node)
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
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


def play(log):
    """One exercise of two questions on the keyboard: the first answered
    right, the second wrong."""
    at, _ = wait_speech(log, r"Commencer push button\.", -1)
    asked = []
    for number in (1, 2):
        xdotool("key", "space")
        at, match = wait_speech(
            log, rf"notification Question {number} sur 2\. Mettre au pluriel : (\w+)\.", at)
        noun = match.group(1)
        if noun not in NOUNS:
            raise Failure(f"Orca named the noun {noun!r}, which is not in the list")
        _, plural, shown, spelt = NOUNS[noun]
        typed = plural if number == 1 else "xyz"
        xdotool("type", "--delay", "50", typed)
        xdotool("key", "Tab")
        at, _ = wait_speech(log, r"Réponse push button\.", at)
        xdotool("key", "space")
        if number == 1:
            at, _ = wait_speech(log, r"notification Réponse correcte\. Succès : 100%", at)
        else:
            # The end box first, then the one announcement, which it does not cut off.
            at, _ = wait_speech(log, r"Fin de l'exercice\.", at)
            at, _ = wait_speech(log, rf"notification Faux! Réponse correcte: {re.escape(shown)}\. "
                                rf"Épelé : {re.escape(spelt)}\. Succès : 50%\. Fin de l'exercice : "
                                r"1 réponse correcte sur 2\. Pour recommencer : menu Exercice, "
                                r"Nouveau\.", at)
        asked.append(noun)
    xdotool("key", "Return")
    return asked


def end(process):
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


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
    log = DebugLog()
    with open(os.path.join(work, "plurinoms.txt"), "w", encoding="utf-8") as nouns:
        for noun, (kind, *_) in NOUNS.items():
            nouns.write(f"{noun:<30}{kind}\n")
    for name in ("help1.txt", "help2.txt"):
        shutil.copy(os.path.join(help_dir, name), work)
    orca = app = None
    status = 1
    try:
        orca = subprocess.Popen(["orca", "--debug-file", log.path], cwd=work,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_speech(log, r"Screen reader on\.", -1)
        app = subprocess.Popen([program], cwd=work)
        window = wait_for("the main window did not appear", main_window)
        wait_for("the main window did not take the focus",
                 lambda: xdotool("windowfocus", "--sync", window).returncode == 0)
        check_tree()
        nouns = play(log)
        print("orca-test: Orca spoke the nouns " + " and ".join(nouns) +
              ", both verdicts and the end of the exercise")
        status = 0
    except Failure as failure:
        print(f"orca-test: {failure}", file=sys.stderr)
    finally:
        end(app)
        end(orca)
        print("Orca said:\n  " + "\n  ".join(spoken(log)))
        log.close()
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
