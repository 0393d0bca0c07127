# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader gets of the script box: the real program on its own X server and session
bus, with at-spi2-core's registry, read through pyatspi as Orca would read it.
Usage: accessibility.py PROGRAM RESULTS_DIR"""

import os
import subprocess
import sys

from driver import Desktop, Editor, StepFailed, fresh_home, screenshot, wait_for, write_bytes

PROGRAM, RESULTS = sys.argv[1], sys.argv[2]


def session_bus():
    """A D-Bus session bus of the test's own, which starts the accessibility bus on demand."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    if not address:
        raise StepFailed("the session bus did not start")
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
    return bus


def script_box(pyatspi):
    """The script box as the accessibility registry offers it."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Script Velkar":
            return pyatspi.findDescendant(app, lambda node: node is not None
                                          and node.name == "Script")
    return None


def expect(what, found, expected):
    if found != expected:
        raise StepFailed(f"{what}: expected {expected!r}, found {found!r}")


def reads_the_script_and_follows_the_caret(pyatspi, editor, box):
    text = box.queryText()
    expect("the role", box.getRoleName(), "text")
    # Offsets count characters, never the bytes of their UTF-8; breaks are one '\n' each.
    expected = "move n\nput w\ncaf\u00e9 e"
    wait_for(lambda: text.getText(0, -1) == expected, f"the text {expected!r}")
    expect("the character count", text.characterCount, len(expected))
    editor.keys("ctrl+End")
    wait_for(lambda: text.caretOffset == len(expected), "the caret at the end")
    editor.keys("Up")
    wait_for(lambda: text.caretOffset == 12, "the caret at the end of the line above")
    expect("the line at the caret", text.getTextAtOffset(12, pyatspi.TEXT_BOUNDARY_LINE_START)[0], "put w\n")
    editor.type("x")
    wait_for(lambda: text.getText(0, -1) == "move n\nput wx\ncaf\u00e9 e", "the typed x")
    expect("the caret after typing", text.caretOffset, 13)
    editor.keys("alt+t", "r")
    wait_for(lambda: text.getText(0, -1) == "caf\u00e9 e\nput wx\nmove s\n",
             "the reversed script")


def main():
    os.makedirs(RESULTS, exist_ok=True)
    # Qt's bridge speaks to the accessibility bus whether or not a screen reader runs.
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    bus = session_bus()
    try:
        import pyatspi
        with Desktop():
            home = fresh_home()
            path = os.path.join(home, "a.vlk")
            write_bytes(path, "#c\r\nmove n\r\nput w\r\ncaf\u00e9 e".encode())
            editor = Editor(PROGRAM, home, args=[path])
            try:
                box = wait_for(lambda: script_box(pyatspi), "the script box in the registry",
                               every=0.5)
                reads_the_script_and_follows_the_caret(pyatspi, editor, box)
            except Exception as error:
                shot = os.path.join(RESULTS, "accessibility.png")
                screenshot(shot)
                print(f"FAIL reads_the_script_and_follows_the_caret: {error}\n"
                      f"     screenshot: {shot}")
                return 1
            finally:
                Editor.stop_all()
    finally:
        bus.terminate()
    print("ok   reads_the_script_and_follows_the_caret")
    return 0


if __name__ == "__main__":
    sys.exit(main())
