#!/usr/bin/python3
"""A lesson from the editor alone, to the drill started from its menu entry.

Usage (inside tests/a11y/a11y_session.py, on a display of its own, whose
temporary home holds the user's menu):
    lesson_menu.py EDITOR DATA_DIR

Opens the shipped list in the real editor, filters it by the ending -al and,
through AT-SPI as a teacher's screen reader would, makes a lesson of eight of
those nouns drawn at random and puts it in the menu. The entry it wrote must
satisfy desktop-file-validate; started with gio launch (its Path= and Exec=,
as a desktop launcher runs them), the drill must run in the lesson's folder
and ask exactly the lesson's nouns, read from its accessible fields. Then
"Leçons du menu…", "Retirer du menu" takes the entry out again. Every wait
is bounded; every process started is ended.
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

# The AT-SPI helpers of the editor's own test: its bound, its failure, and
# finding a node by its role and name.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "editor"))
from editor_atspi import WAIT, Failure, find, named, wait_for  # noqa: E402

TITLE = "5e B — les noms en -al"
DRAWN = 8


def application(name, pid=None):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name and (pid is None or app.get_process_id() == pid):
            return app
    return None


def control(app, role, name):
    return wait_for(f"no {role} named {name!r}", lambda: find(app, named(role, name)))


def press(app, role, name):
    """Runs the first action of the control: press, toggle or click."""
    control(app, role, name).queryAction().doAction(0)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=WAIT).stdout


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def text_of(node):
    return node.queryText().getText(0, -1)


def end(pid):
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    for _ in range(50):
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.1)
    os.kill(pid, signal.SIGKILL)


def entry_value(path, key):
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            if line.startswith(key + "="):
                return line[len(key) + 1:].rstrip("\n")
    return None


def focus_editor():
    window = wait_for("the editor's window did not show", lambda: xdotool(
        "search", "--onlyvisible", "--name", "Listes Plurinoms$").split()[-1])
    xdotool("windowfocus", "--sync", window)


def make_lesson(editor):
    """Filters the list by -al and makes the lesson with the dialog; returns
    the lesson's folder."""
    # On the keyboard, as a teacher does: Alt+T reaches the ending filter,
    # whose first item "toutes" is followed by "-al". With no window manager,
    # the keyboard goes where X puts the focus.
    focus_editor()
    xdotool("key", "alt+t")
    xdotool("key", "Down")
    # A combo box is named by the item it shows.
    control(editor, "combo box", "-al")
    # A command that opens a modal dialog is given on the keyboard: the
    # action through AT-SPI would wait for the dialog to close.
    xdotool("key", "alt+l", "n")
    dialog = control(editor, "dialog", "Nouvelle leçon")
    ending = control(dialog, "radio button", "Les noms de la terminaison\u00a0:")
    wait_for("the dialog does not offer the nouns of the ending filtered", lambda: checked(ending))
    control(dialog, "text", "Titre de la leçon").queryEditableText().setTextContents(TITLE)
    press(dialog, "check box", "En tirer au hasard\u00a0:")
    count = control(dialog, "spin button", "Nombre de noms tirés au hasard")
    wait_for("the number to draw cannot be set", lambda: count.getState().contains(
        pyatspi.STATE_ENABLED))
    count.queryValue().currentValue = DRAWN
    wait_for("the dialog does not count the nouns drawn", lambda: find(
        dialog, lambda node: node.getRoleName() == "label"
        and node.name.startswith(f"{DRAWN} noms tirés au hasard parmi ")))
    if not checked(control(dialog, "check box", "Mettre la leçon dans le menu des applications")):
        raise Failure("the lesson is not put in the menu by default")
    press(dialog, "push button", "Créer la leçon")
    folder = os.path.join(os.environ["HOME"], "Plurinoms", TITLE)
    wait_for(f"the lesson was not made in {folder}",
             lambda: os.path.isfile(os.path.join(folder, "plurinoms.txt")))
    return folder


def lesson_nouns(folder):
    nouns = []
    with open(os.path.join(folder, "plurinoms.txt"), encoding="utf-8") as lesson:
        for line in lesson:
            line = line.rstrip("\r\n")
            if line and not line.startswith("#"):
                nouns.append(line[:30].strip())
    return nouns


def play(entry, folder, expected):
    """Starts the drill from the entry and returns the nouns it asks."""
    subprocess.run(["gio", "launch", entry], check=True, timeout=WAIT, cwd="/")
    drill = wait_for("the drill did not show on the AT-SPI bus", lambda: application("plurinoms"))
    pid = drill.get_process_id()
    try:
        cwd = os.readlink(f"/proc/{pid}/cwd")
        if cwd != os.path.realpath(folder):
            raise Failure(f"the drill runs in {cwd}, not in the lesson's folder {folder}")
        # The desktop ties the window to the entry by the window's class.
        window = wait_for("the drill's window did not show", lambda: xdotool(
            "search", "--onlyvisible", "--pid", str(pid)).split()[-1])
        classes = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True,
                                 text=True, timeout=WAIT).stdout
        if f'"{entry_value(entry, "StartupWMClass")}"' not in classes.split("=")[-1].split(",")[-1]:
            raise Failure(f"the drill's window is of class {classes.strip()}, the entry names "
                          f"{entry_value(entry, 'StartupWMClass')}")
        singular = control(drill, "text", "Nom à mettre au pluriel")
        asked = []
        last = len(expected)
        for number in range(1, last + 1):
            if number > 1:
                press(drill, "push button", "Réponse")
            press(drill, "push button", "Commencer" if number == 1 else "Question")
            # As many questions as the lesson has nouns.
            control(drill, "label", f"Question {number} / {last}")
            noun = wait_for(f"question {number} did not show a new noun",
                            lambda: (lambda text: text if text and text not in asked else None)(
                                text_of(singular)))
            asked.append(noun)
        return asked
    finally:
        end(pid)


def remove(editor, entry):
    focus_editor()
    xdotool("key", "alt+l", "l")
    dialog = control(editor, "dialog", "Leçons du menu")
    wait_for("the lesson is not listed", lambda: find(dialog, named("table cell", TITLE)))
    press(dialog, "push button", "Retirer du menu")
    wait_for("the entry was not removed", lambda: not os.path.exists(entry))
    wait_for("the list still shows the lesson",
             lambda: find(dialog, named("table cell", "Aucune leçon n'est dans le menu.")))
    press(dialog, "push button", "Fermer")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, data = (os.path.abspath(arg) for arg in sys.argv[1:])
    work = tempfile.mkdtemp(prefix="lesson-menu.")
    process = None
    try:
        shutil.copy(os.path.join(data, "plurinoms.txt"), work)
        process = subprocess.Popen([program, os.path.join(work, "plurinoms.txt")], cwd=work)
        editor = wait_for("the editor did not show on the AT-SPI bus",
                          lambda: application("plurinoms-listes", process.pid))
        folder = make_lesson(editor)
        nouns = lesson_nouns(folder)
        # The ending is that of the word before a note: "étal (marché)".
        if len(nouns) != DRAWN or not all(noun.split(" (")[0].endswith("al") for noun in nouns):
            raise Failure(f"the lesson holds {nouns}, not {DRAWN} nouns in -al")
        pattern = os.path.join(os.environ["XDG_DATA_HOME"], "applications", "*.desktop")
        entry = wait_for("no entry in the menu", lambda: glob.glob(pattern))[0]
        if len(glob.glob(pattern)) != 1:
            raise Failure(f"the menu holds {glob.glob(pattern)}, not one entry")
        if entry_value(entry, "Name") != "Plurinoms — " + TITLE:
            raise Failure(f"the entry is named {entry_value(entry, 'Name')!r}")
        valid = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True,
                               timeout=WAIT)
        if valid.returncode != 0 or valid.stdout or valid.stderr:
            raise Failure(f"desktop-file-validate: {valid.stdout}{valid.stderr}")
        asked = play(entry, folder, nouns)
        if sorted(asked) != sorted(nouns):
            raise Failure(f"the drill asked {asked}, the lesson holds {nouns}")
        remove(editor, entry)
    except Failure as failure:
        print(f"lesson-menu: {failure}", file=sys.stderr)
        return 1
    finally:
        if process is not None:
            end(process.pid)
            process.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)
    print(f"lesson-menu: {DRAWN} nouns in -al made a lesson, its menu entry validates, the drill "
          "started from it asked them alone, and the entry was taken out")
    return 0


if __name__ == "__main__":
    sys.exit(main())
