"""What the accessibility tests share: bounded waits, xdotool, and the program
as the AT-SPI bus shows it."""
import signal
import subprocess
import time

WAIT = 30.0  # seconds for anything the program or the screen reader must do
CALL_BOUND_MS = 10000  # for each call: far above what an answer takes on a loaded machine
MAIN_TITLE = r"^Grammaire français\.e$"


class Failure(Exception):
    pass


def wait_for(what, probe, wait=WAIT):
    """Returns PROBE()'s first true result; fails with WHAT past WAIT seconds."""
    deadline = time.monotonic() + wait
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(0.1)
    raise Failure(f"{what} within {wait:g} s")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=WAIT)


def visible_windows(title=MAIN_TITLE):
    found = xdotool("search", "--onlyvisible", "--name", title)
    return found.stdout.split() if found.returncode == 0 else []


def focus_main_window():
    """Waits for the main window and gives it the keyboard focus."""
    window = wait_for("the main window did not appear", lambda: visible_windows()[-1:])[0]
    wait_for("the main window did not take the focus",
             lambda: xdotool("windowfocus", "--sync", window).returncode == 0)
    return window


def application(name="plurinoms"):
    """The program's node on the AT-SPI bus, once it shows there."""
    import pyatspi

    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                return app
        return None

    return wait_for("the program did not show on the AT-SPI bus", find)


def nodes(root):
    """Every node below ROOT, ROOT included."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))


def find_node(root, name, role):
    for node in nodes(root):
        if node.name == name and node.getRoleName() == role:
            return node
    return None


def wait_node(root, name, role):
    return wait_for(f"no {role} named {name!r}", lambda: find_node(root, name, role))


def end_process(process):
    """Ends PROCESS, started by the test: politely, then for good."""
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def bounded_calls():
    import pyatspi
    from gi.repository import Atspi

    # Every call to the program through the bus fails past the bound instead
    # of waiting for good.
    Atspi.set_timeout(CALL_BOUND_MS, CALL_BOUND_MS)
    return pyatspi


def ask_pieces(text, content, offsets, first=None):
    """Asks TEXT, which holds CONTENT, for the pieces before, at and after
    each of OFFSETS at every boundary, FIRST (boundary, offset, call) before
    all; fails on a call that gets no answer in time or a piece that is not
    the text's. Returns the number of calls."""
    import pyatspi

    boundaries = {
        "character": pyatspi.TEXT_BOUNDARY_CHAR,
        "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
        "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
        "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
        "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
        "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
        "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
    }
    order = [first] if first else []
    for name, boundary in boundaries.items():
        for offset in offsets:
            for call in ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset"):
                order.append((name, boundary, offset, call))
    length = len(content)
    for name, boundary, offset, call in order:
        try:
            piece, start, end = getattr(text, call)(offset, boundary)
        except Exception as error:  # the bus gives up on a program that does not answer
            raise Failure(f"{call}({offset}, {name}) on {content[:40]!r} got no answer "
                          f"within {CALL_BOUND_MS} ms: {error}")
        none = piece == "" and start == end == -1  # no such piece, as Qt says it
        if not none and (not 0 <= start <= end <= length or piece != content[start:end]):
            raise Failure(f"{call}({offset}, {name}) gave {piece!r} [{start}, {end})")
    return len(order)
