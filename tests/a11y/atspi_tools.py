"""What the accessibility tests share: bounded waits, xdotool, and the program
as the AT-SPI bus shows it."""
import signal
import subprocess
import time

WAIT = 30.0  # seconds for anything the program or the screen reader must do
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
