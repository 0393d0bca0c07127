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


def application(pyatspi):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Script Velkar":
            return app
    return None


def named(pyatspi, root, name, role):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.name == name
                                  and node.getRoleName() == role)


def script_box(pyatspi):
    """The script box as the accessibility registry offers it."""
    app = application(pyatspi)
    return named(pyatspi, app, "Script", "text") if app else None


def shown(pyatspi, node):
    """What a screen reader speaks: objects it is told are visible and showing."""
    state = node.getState()
    return state.contains(pyatspi.STATE_VISIBLE) and state.contains(pyatspi.STATE_SHOWING)


def every_control_has_a_role_and_a_name(pyatspi, editor):
    app = application(pyatspi)
    window = pyatspi.findDescendant(app, lambda node: node is not None
                                    and node.getRoleName() == "frame")
    nodes = pyatspi.findAllDescendants(window, lambda node: node is not None)
    frames = [node for node in nodes if node.getRoleName() == "frame"]
    if frames:
        raise StepFailed(f"{len(frames)} objects inside the window are frames, as windows are: "
                         f"{[(node.name, node.parent.getRoleName()) for node in frames]}")
    for name, role in [("Comment", "text"), ("Script", "text"), ("Comment panel", "panel"),
                       ("Script panel", "panel"), ("Status panel", "panel"),
                       ("Status", "status bar")]:
        if not named(pyatspi, window, name, role):
            raise StepFailed(f"no {role} named {name!r}")
    for name in ("Lines: 3", "Kept: 2"):
        label = wait_for(lambda: named(pyatspi, window, name, "label"), f"the label {name!r}")
        if not label.getState().contains(pyatspi.STATE_ENABLED):
            raise StepFailed(f"the status label {name!r} is reported disabled")
    kept = named(pyatspi, window, "Kept: 2", "label")
    expect("the description of the kept lines", kept.description, "1: caf\u00e9 e\n2: put w")
    # Nothing shown without a name, but for the boxes' own inner parts.
    for node in nodes:
        if shown(pyatspi, node) and not node.name and node.getRoleName() in (
                "label", "image", "push button", "text", "panel"):
            raise StepFailed(f"a {node.getRoleName()} without a name is shown")
    editor.keys("alt+h", "a")
    about = wait_for(lambda: pyatspi.findDescendant(
        application(pyatspi), lambda node: node is not None
        and node.name == "About Script Velkar"), "the About box in the registry")
    parts = pyatspi.findAllDescendants(about, lambda node: node is not None and shown(pyatspi, node))
    titles = [node for node in parts if node.name == "Script Velkar"]
    expect("the About box's title read", len(titles), 1)
    images = [node for node in parts if node.getRoleName() in ("image", "unknown")]
    expect("the decorative pictures read", len(images), 0)
    if not [node for node in parts if node.getRoleName() == "push button" and node.name == "OK"]:
        raise StepFailed("the About box has no OK button a screen reader can name")
    editor.keys("Return")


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
    editor.keys("ctrl+z", "alt+t", "r")
    wait_for(lambda: text.getText(0, -1) == "caf\u00e9 e\nput w\nmove s\n",
             "the reversed script")


def a_german_screen_reader_hears_german(pyatspi, home, path):
    """Under LANG=de_DE.UTF-8 the names a screen reader speaks are German too."""
    wait_for(lambda: application(pyatspi) is None, "the English window to leave the registry",
             every=0.5, timeout=60)
    editor = Editor(PROGRAM, home, args=[path], lang="de_DE.UTF-8")
    try:
        app = wait_for(lambda: application(pyatspi), "the German window in the registry",
                       every=0.5, timeout=60)
        for name, role in [("Skript", "text"), ("Kommentar", "text"),
                           ("Kommentarbereich", "panel"), ("Statusbereich", "panel"),
                           ("Zeilen: 3", "label")]:
            wait_for(lambda: named(pyatspi, app, name, role), f"a {role} named {name!r}")
    finally:
        editor.stop()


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
                               every=0.5, timeout=60)
                reads_the_script_and_follows_the_caret(pyatspi, editor, box)
                every_control_has_a_role_and_a_name(pyatspi, editor)
                editor.stop()
                # A home of its own: the run just stopped left its edits to be offered back.
                german = fresh_home()
                german_path = os.path.join(german, "a.vlk")
                write_bytes(german_path, "#c\r\nmove n\r\nput w\r\ncaf\u00e9 e".encode())
                a_german_screen_reader_hears_german(pyatspi, german, german_path)
            except Exception as error:
                shot = os.path.join(RESULTS, "accessibility.png")
                screenshot(shot)
                print(f"FAIL accessibility: {error}\n"
                      f"     screenshot: {shot}")
                return 1
            finally:
                Editor.stop_all()
    finally:
        bus.terminate()
    print("ok   reads_the_script_and_follows_the_caret, every_control_has_a_role_and_a_name, "
          "a_german_screen_reader_hears_german")
    return 0


if __name__ == "__main__":
    sys.exit(main())
