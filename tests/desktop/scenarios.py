# SPDX-License-Identifier: GPL-3.0-or-later
"""The editor on a real desktop: every scenario starts the real program in its own home folder
and drives it by keys and mouse alone, then checks the bytes on disk and the settings store.
Usage: scenarios.py PROGRAM RESULTS [SCENARIO ...]; VELKAR_SCENARIOS names them too."""

import contextlib
import glob
import os
import random
import re
import signal
import subprocess
import sys
import time
import traceback
from collections import Counter

from driver import (Desktop, Editor, StepFailed, Watch, fresh_home, grab, read_bytes,
                    read_text, screen_bytes, screenshot, wait_bytes, wait_for, write_bytes)

PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/script-velkar")
RESULTS = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "build/desktop-results")
SCREEN = (1024, 768)
CAPTION = "Morvane's Script Velkar"
# The top of the maximised window: its title bar, white on blue, which the OCR leaves out, and its
# menu bar.
MENU_BAR = (0, 0, 480, 60)
# The status bar's panel: 28 pixels high in the style the suite runs with, which its text needs.
STATUS_BAR = (0, SCREEN[1] - 28, 420, 28)


def crlf(*lines):
    return "\r\n".join(lines).encode()


def script_file(home, name, *lines, comment="c"):
    path = os.path.join(home, name)
    write_bytes(path, b"#" + comment.encode() + b"\r\n" + crlf(*lines))
    return path


def open_by_typing(editor, path, timeout=20.0):
    """File > Open through its shortcut, the path typed over whatever the dialog offers."""
    editor.keys("ctrl+o")
    editor.wait_active("^Open Script$", timeout=timeout)
    editor.type(path)
    editor.keys("Return")
    editor.wait_title(re.escape(f"[{os.path.basename(path)}]"), timeout=timeout)


def click_first_line_end(editor):
    """A click into the script box, right of its first line: the cursor goes to that line's end."""
    editor.click(600, 80)


def run_tool(editor, keys):
    """A Tools command by its keys; done when the status bar shows its result and the meter has
    gone (the status bar also greys while the tool disables the window)."""
    watch = Watch(STATUS_BAR)
    editor.keys(*keys)
    watch.wait_change(f"the status bar to show the result of {' '.join(keys)}")
    wait_for(lambda: not meter(editor), f"the meter to close after {' '.join(keys)}")


def save_and_expect(editor, path, expected, what, timeout=20.0):
    editor.keys("ctrl+s")
    wait_bytes(path, expected, what, timeout)


def meter(editor):
    """The progress window while it shows: a frameless window of the program, 265 wide."""
    for window in editor.windows():
        try:
            if editor.geometry(window)[2] == 265:
                return window
        except StepFailed:  # gone meanwhile
            pass
    return None


def prompt(editor):
    return editor.window_titled("^Script Velkar$")


# Every Tools entry by its access keys, each on a file opened by typing its path, right after
# the open dialog closes.
TOOL_ROWS = [
    ("reverse", ["alt+t", "r"], ["move n", "move sneak e", "put w", "move go up"],
     crlf("move go down", "put w", "move sneak w", "move s", "")),
    ("insert-put", ["alt+t", "i", "p"], ["n", "move s"], crlf("put n", "move s")),
    ("insert-move", ["alt+t", "i", "m"], ["n", "put n"], crlf("move n", "put n")),
    ("insert-move-sneak", ["alt+t", "i", "s"], ["e"], crlf("move sneak e")),
    ("delete-put", ["alt+t", "d", "p"], ["pickup", "move n"], crlf("up", "move n")),
    ("delete-move", ["alt+t", "d", "m"], ["move sneak n", "mark"], crlf("sneak n", "")),
    ("delete-sneak", ["alt+t", "d", "s"], ["sneak n", "sn", "s"], crlf("n", "", "s")),
    ("delete-move-sneak", ["alt+t", "d", "n"], ["move sneak ne"], crlf("ne")),
    ("delete-double-spacing", ["alt+t", "d", "d"], ["a", "", "b", "", "c"], crlf("a", "b", "c")),
    ("put-to-move", ["alt+t", "c", "p"], ["put ne"], crlf("move ne")),
    ("move-to-put", ["alt+t", "c", "m"], ["move sneak n"], crlf("put sneak n")),
    ("fast", ["alt+t", "t", "f"], ["move n"] * 8,
     crlf(*(["move n"] * 3 + ["put n"] + ["move n"] * 3 + ["put n"]))),
    ("realy-fast", ["alt+t", "t", "r"], ["move n"] * 3, crlf("move n", "move n", "put n")),
    ("extremely-fast", ["alt+t", "t", "e"], ["move n", "move e", "move sneak s", "move w"],
     crlf("move n", "put e", "move sneak s", "put w")),
]


def every_tool_by_its_keys(home):
    editor = Editor(PROGRAM, home)
    for name, keys, lines, expected in TOOL_ROWS:
        path = script_file(home, name + ".vlk", *lines)
        open_by_typing(editor, path)
        run_tool(editor, keys)
        save_and_expect(editor, path, b"#c\r\n" + expected, f"{name} saved")
    editor.keys("alt+f", "x")
    editor.wait_exit()


def reverse_two_lines(home):
    """Opens a two-line script, puts the cursor at its first line's end and reverses it."""
    path = script_file(home, "a.vlk", "move n", "put w")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    run_tool(editor, ["alt+t", "r"])
    return editor, path


def typing_right_after_a_tool(home):
    editor, path = reverse_two_lines(home)
    editor.type("zz")
    # The cursor stays on its line, at its column where the line is long enough: the end of
    # the first line, which after the reversal is "put w".
    save_and_expect(editor, path, crlf("#c", "put wzz", "move s", ""),
                    "the typed text on the line the cursor stood on")
    editor.stop()


def undo_right_after_a_tool(home):
    editor, path = reverse_two_lines(home)
    editor.keys("ctrl+z")
    editor.keys("ctrl+s")
    wait_bytes(path, crlf("#c", "move n", "put w"), "the tool taken back by one undo")
    editor.keys("ctrl+shift+z", "ctrl+s")
    wait_bytes(path, crlf("#c", "put w", "move s", ""), "the tool done again by one redo")
    editor.stop()


def keys_and_clicks_during_a_long_tool(home):
    lines = ["move n", "move sneak e", "put w", "move go up"] * 2000000
    path = script_file(home, "long.vlk", *lines)
    expected = b"#c\r\n" + crlf(*reversed(
        [{"move n": "move s", "move sneak e": "move sneak w", "move go up": "move go down"}
         .get(line, line) for line in lines])) + b"\r\n"
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    editor.keys("alt+t", "r")
    wait_for(lambda: meter(editor), "the progress meter")
    editor.click(10, 90)  # into the script
    editor.type("zzz")
    editor.click(155, 27)  # on the Help menu
    # The status bar greys while the window is disabled, so the meter closing is what marks the
    # tool's end.
    wait_for(lambda: not meter(editor), "the meter to close after the tool", timeout=120)
    editor.wait_active(r"\[long\.vlk\]", "the main window after the tool")
    # Saving 8,000,000 lines takes a while in the build with sanitizers.
    save_and_expect(editor, path, expected, "the reversed script without the keys typed during it",
                    timeout=120)
    editor.stop()


def a_close_during_a_tool_waits_for_it(home):
    """The main window's close box while the meter shows: the close query comes after the tool,
    and its prompt takes the answer."""
    path = script_file(home, "long.vlk", *(["move n"] * 6000000))
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    editor.type("x")
    editor.keys("alt+t", "r")
    wait_for(lambda: meter(editor), "the progress meter")
    # The close box at the right of the maximised window's title bar.
    editor.click(SCREEN[0] - 11, editor.frame_extents(editor.window)[2] // 2)
    wait_for(lambda: not meter(editor), "the end of the tool", timeout=60)
    wait_for(lambda: prompt(editor), "the save prompt after the tool")
    editor.keys("alt+n")
    editor.wait_exit()
    if b"long.vlk" not in read_bytes(editor.settings_path()):
        raise StepFailed("the settings were not written on the way out")


def cancel_at_the_save_prompt(home):
    """Escape and the prompt's close box are Cancel: the command is called off and the script
    stays as it was; asked again, No lets the command go on."""
    path = script_file(home, "a.vlk", "move n")
    other = script_file(home, "b.vlk", "move s")
    cases = [
        # command keys, what leads to the prompt, how it is cancelled, what No then gives
        ("Close", ["alt+f", "c"], None, "Escape", lambda e: e.wait_title(f"^{CAPTION}$")),
        ("Open", ["ctrl+o"], other, "alt+F4", lambda e: e.wait_title(r"\[b\.vlk\]")),
        ("New", ["ctrl+n"], os.path.join(home, "n.vlk"), "Escape",
         lambda e: e.wait_title(r"\[n\.vlk\]")),
    ]
    for name, keys, dialog_path, cancel, then in cases:
        editor = Editor(PROGRAM, home)
        open_by_typing(editor, path)
        click_first_line_end(editor)
        editor.type("x")
        for attempt in ("cancel", "no"):
            editor.keys(*keys)
            if dialog_path:
                editor.wait_active("^(Open|New) Script$")
                editor.type(dialog_path)
                editor.keys("Return")
            wait_for(lambda: prompt(editor), f"the save prompt on {name}")
            editor.wait_active("^Script Velkar$", f"the save prompt on {name} to have the focus")
            if attempt == "cancel":
                editor.keys(cancel)
                wait_for(lambda: not prompt(editor), f"{cancel} to cancel the prompt on {name}")
                editor.wait_active(r"\[a\.vlk\]", f"the script after cancelling {name}")
            else:
                editor.keys("alt+n")
                then(editor)
        if read_bytes(path) != crlf("#c", "move n"):
            raise StepFailed(f"Cancel or No on {name} wrote the file")
        editor.stop()
    # Exit: Escape keeps the program running with the edit; then Yes writes it and ends.
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.type("x")
    editor.keys("alt+f", "x")
    wait_for(lambda: prompt(editor), "the save prompt on Exit")
    editor.wait_active("^Script Velkar$", "the save prompt on Exit to have the focus")
    editor.keys("Escape")
    wait_for(lambda: not prompt(editor), "Escape to cancel Exit")
    if editor.proc.poll() is not None:
        raise StepFailed("Escape at the prompt on Exit ended the program")
    editor.keys("alt+f", "x")
    wait_for(lambda: prompt(editor), "the save prompt on Exit again")
    editor.wait_active("^Script Velkar$", "the second save prompt to have the focus")
    editor.keys("alt+y")
    if editor.wait_exit() != 0:
        raise StepFailed("the program did not end cleanly")
    wait_bytes(path, crlf("#c", "xmove n"), "Yes on Exit saved the edit")


def reopen_after_an_empty_look(home):
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    editor.keys("alt+f", "r")
    time.sleep(0.3)
    editor.keys("Escape", "Escape")
    open_by_typing(editor, path)
    editor.keys("alt+f", "c")
    editor.wait_title(f"^{CAPTION}$")
    editor.keys("alt+f", "r", "1")
    editor.wait_title(r"\[a\.vlk\]", "File > Reopen > 1 to open the file")
    editor.stop()


def a_large_line_count_is_whole(home):
    path = script_file(home, "big.vlk", *(["move n"] * 200000))
    editor = Editor(PROGRAM, home)
    watch = Watch(STATUS_BAR)
    open_by_typing(editor, path)
    watch.wait_change("the line count")
    left, right, text = panel_extent(grab(*STATUS_BAR))
    if text is None or text[0] <= left + 1 or text[1] >= right - 1:
        screenshot(os.path.join(RESULTS, "line-count.png"))
        raise StepFailed(f"the line count is cut: panel {left}-{right}, text {text}")
    editor.stop()


def panel_extent(pixels):
    """Where status panel 0 stands in the band (its left and right frame lines) and where the
    text inside it stands."""
    background = pixels[3][4]
    middle = len(pixels) // 2
    left = next(x for x in range(3, len(pixels[0])) if pixels[middle][x] != background)
    top, bottom = middle, middle
    while pixels[top - 1][left] != background:
        top -= 1
    while pixels[bottom + 1][left] != background:
        bottom += 1
    inner = pixels[top + 1:bottom]
    right = next(x for x in range(left + 1, len(pixels[0]))
                 if all(row[x] != background for row in inner))
    text = [x for x in range(left + 1, right) if any(row[x] != background for row in inner)]
    return left, right, (text[0], text[-1]) if text else None


def settled(window_of, what, quiet=0.3, timeout=20.0):
    """Waits until a window has shown nothing new for `quiet` seconds: a file dialog fills its
    list and offers completions a moment after the keys, and a key meanwhile may land elsewhere.
    A look seen before is not new, so a blinking caret cannot keep the window unsettled however
    slowly the screen is read."""
    region = window_of()
    seen, since = {screen_bytes(*region)}, time.monotonic()
    deadline = since + timeout
    while time.monotonic() - since < quiet:
        if time.monotonic() > deadline:
            raise StepFailed(f"timed out waiting for {what} to settle")
        time.sleep(0.05)
        now = screen_bytes(*region)
        if now not in seen:
            seen.add(now)
            since = time.monotonic()


def default_extension_follows_the_file_type(home):
    editor = Editor(PROGRAM, home)
    editor.keys("ctrl+n")
    editor.wait_active("^New Script$")
    dialog = editor.window_titled("^New Script$")
    editor.type(os.path.join(home, "orders"))
    settled(lambda: editor.geometry(dialog), "the New Script dialog")
    editor.keys("Tab")
    settled(lambda: editor.geometry(dialog), "the New Script dialog")
    editor.keys("Down", "Return")
    editor.wait_title(r"\[orders\.cmd\]")
    wait_bytes(os.path.join(home, "orders.cmd"), b"#orders.cmd\r\n")
    editor.stop()


def no_state_but_the_settings_store(home):
    settings = os.path.join(home, ".config", "Brightfold", "Script Velkar.reg")
    os.makedirs(os.path.dirname(settings))
    # A remembered folder that cannot be listed in any sensible time must not delay the start.
    write_bytes(settings, b'Windows Registry Editor Version 5.00\r\n\r\n'
                b'[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n'
                b'"Path"="/proc/"\r\n')
    editor = Editor(PROGRAM, home)
    path = script_file(home, "a.vlk", "move n")
    open_by_typing(editor, path)
    editor.keys("alt+f", "x")
    editor.wait_exit()
    found = [os.path.join(top, name) for top, _, names in os.walk(home) for name in names]
    if sorted(found) != sorted([path, settings]):
        raise StepFailed(f"files besides the script and the store: {found}")


def small_windows_have_the_window_managers_frame(home):
    """The meter, the About box and the save prompt are dialogs in the window manager's own
    frame, kept above the main window and not above other programs; the About box closes by the
    window manager's close request, and the meter ignores it."""
    path = script_file(home, "a.vlk", *(["move n"] * 6000000))
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)

    def framed_dialog(window, what):
        # The window manager sets a new window's frame a moment after it maps it.
        try:
            wait_for(lambda: editor.frame_extents(window)[2] > 0, f"a frame for {what}",
                     timeout=5.0)
        except StepFailed:
            raise StepFailed(f"the window manager gives {what} no frame") from None
        if editor.transient_for(window) != int(editor.window):
            raise StepFailed(f"{what} is not kept above the main window")
        if editor.above_all(window):
            raise StepFailed(f"{what} stands above every other program")

    def framed_meter():
        """The meter's own window, what its frame and stacking are, read while it is on screen;
        None while it is not, or once it went before all was read."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Script Velkar$"],
                               capture_output=True, text=True).stdout.split()
        if not found or editor.frame_extents(found[0])[2] == 0:
            return None
        kept_above = editor.transient_for(found[0])
        return (found[0], kept_above, editor.above_all(found[0])) if kept_above else None

    # The meter lasts as long as the tool, half a second or so on a fast machine: what the
    # window manager gives it is read in one look while it shows, and the tool runs again (the
    # way back of the way back) should it go before that look.
    seen = None
    for _ in range(5):
        editor.keys("alt+t", "r")
        try:
            seen = wait_for(framed_meter, "the framed meter", timeout=5.0, every=0.02)
            break
        except StepFailed:
            editor.wait_active(r"\[a\.vlk\]", "the main window after a tool that ended first")
    if not seen:
        raise StepFailed("the window manager gives the meter no frame")
    meter_window, kept_above, above_all = seen
    if kept_above != int(editor.window):
        raise StepFailed("the meter is not kept above the main window")
    if above_all:
        raise StepFailed("the meter stands above every other program")
    screenshot(os.path.join(RESULTS, f"meter-{WINDOW_MANAGER}.png"))
    # Not every window manager gives a new dialog the focus at once; the close request is for
    # the meter.
    editor.activate(meter_window)
    editor.keys("alt+F4")
    if not meter(editor) and editor.proc.poll() is not None:
        raise StepFailed("a close request ended the program during the tool")
    wait_for(lambda: not meter(editor), "the meter to close", timeout=60)
    # On a loaded machine the tool may end before the key arrives, which then asks the main
    # window to close: its save prompt is called off, and the scenario goes on as it would.
    wait_for(lambda: prompt(editor) or re.search(r"\[a\.vlk\]", editor.active_title()),
             "the main window or its save prompt after the tool")
    if prompt(editor):
        editor.keys("Escape")
        wait_for(lambda: not prompt(editor), "Escape to call the close off")
    editor.wait_active(r"\[a\.vlk\]", "the main window after the tool")
    editor.keys("alt+h", "a")
    about = editor.wait_window_titled("^About Script Velkar$")
    framed_dialog(about, "the About box")
    editor.wait_active("^About Script Velkar$")
    screenshot(os.path.join(RESULTS, f"about-{WINDOW_MANAGER}.png"))
    editor.keys("alt+F4")  # the window manager's close request
    editor.wait_gone_titled("^About Script Velkar$", "the close request to close the About box")
    editor.wait_active(r"\[a\.vlk\]", "the main window after the About box")
    editor.type("x")
    editor.keys("alt+f", "c")
    box = wait_for(lambda: prompt(editor), "the save prompt")
    framed_dialog(box, "the save prompt")
    editor.keys("alt+n")
    editor.stop()


def window_property(window, name):
    return subprocess.run(["xprop", "-id", window, name], capture_output=True, text=True).stdout


def modal_dialogs_offer_no_minimize_and_file_dialogs_keep_their_size(home):
    """Every modal dialog asks for no Minimize and no Maximize: a window manager that honours the
    Motif hints (IceWM) allows neither; Openbox keeps both buttons whatever a window asks, so
    there the hints themselves are checked. The Open dialog shows its columns whole and opens
    again at the size it was left at."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    for keys, title in ((["alt+h", "a"], "^About Script Velkar$"), (["ctrl+g"], "^Go to Line$"),
                        (["ctrl+o"], "^Open Script$")):
        editor.keys(*keys)
        editor.wait_active(title)
        dialog = editor.window_titled(title)
        wait_for(lambda: "_MOTIF_WM_HINTS(" in window_property(dialog, "_MOTIF_WM_HINTS"),
                 f"the hints of {title}")
        hints = [int(n, 16) for n in re.findall(r"0x[0-9a-f]+",
                                                window_property(dialog, "_MOTIF_WM_HINTS"))]
        functions = hints[1] if hints[0] & 1 else 0
        if not hints[0] & 1 or functions & (0x08 | 0x10):
            raise StepFailed(f"{title} asks for Minimize or Maximize: {hints}")
        allowed = window_property(dialog, "_NET_WM_ALLOWED_ACTIONS")
        if WINDOW_MANAGER == "icewm" and ("MINIMIZE" in allowed or "MAXIMIZE" in allowed):
            raise StepFailed(f"{title} may be minimised or maximised: {allowed}")
        if title == "^Open Script$":
            width = editor.geometry(dialog)[2]
            if width < 700:
                raise StepFailed(f"the Open dialog is {width} pixels wide, too narrow for its "
                                 "columns")
            subprocess.run(["xdotool", "windowsize", dialog, "880", "520"], check=True)
            wait_for(lambda: editor.geometry(dialog)[2:] == (880, 520), "the dialog resized")
        editor.keys("Escape")
        editor.wait_gone_titled(title)
    editor.keys("ctrl+o")
    editor.wait_active("^Open Script$")
    dialog = editor.window_titled("^Open Script$")
    wait_for(lambda: editor.geometry(dialog)[2:] == (880, 520),
             "the Open dialog at the size it was left at")
    editor.keys("Escape")
    editor.stop()


def start_up_mode_across_a_restart(home):
    editor = Editor(PROGRAM, home)
    editor.keys("alt+o", "s", "o")
    editor.keys("alt+f", "x")
    editor.wait_exit()
    stored = read_bytes(editor.settings_path())
    if b'"StartUp"=dword:00000001' not in stored:
        raise StepFailed(f"the start-up mode was not stored: {stored!r}")
    again = Editor(PROGRAM, home, wait_focus=False)
    again.wait_active("^Open Script$", "the Open dialog at start")
    again.keys("Escape")
    again.wait_active(f"^{CAPTION}$", "the main window after the dialog")
    again.keys("alt+h", "a")
    again.wait_window_titled("^About Script Velkar$")
    again.keys("Return")
    time.sleep(0.5)
    if again.window_titled("^Open Script$"):
        raise StepFailed("the start-up dialog came again after the About box")
    again.keys("alt+f", "x")
    again.wait_exit()


def save_prompt_yes_and_no_then_reopen(home):
    first = script_file(home, "a.vlk", "move n")
    second = script_file(home, "b.vlk", "move s")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, first)
    editor.type("x")
    open_by_typing_with_prompt(editor, second, "alt+y")
    wait_bytes(first, crlf("#c", "xmove n"), "Yes wrote the edit to the first file")
    editor.type("y")
    editor.keys("alt+f", "r", "2")
    wait_for(lambda: prompt(editor), "the save prompt on Reopen")
    editor.keys("alt+n")
    editor.wait_title(r"\[a\.vlk\]")
    if read_bytes(second) != crlf("#c", "move s"):
        raise StepFailed("No wrote the second file")
    editor.keys("alt+f", "x")
    editor.wait_exit()
    stored = read_bytes(editor.settings_path())
    expected = [f'"Path"="{home}/"', f'"Reopen1"="{second}"', f'"Reopen2"="{first}"',
                '"Reopen3"=""']
    for value in expected:
        if value.encode() not in stored:
            raise StepFailed(f"the store lacks {value}: {stored!r}")


def open_by_typing_with_prompt(editor, path, answer):
    editor.keys("ctrl+o")
    editor.wait_active("^Open Script$")
    editor.type(path)
    editor.keys("Return")
    wait_for(lambda: prompt(editor), "the save prompt")
    editor.keys(answer)
    editor.wait_title(re.escape(f"[{os.path.basename(path)}]"))


def a_file_named_on_the_command_line(home):
    path = script_file(home, "tower.vlk", "move n")
    settings = os.path.join(home, ".config", "Brightfold", "Script Velkar.reg")
    os.makedirs(os.path.dirname(settings))
    # The start-up dialog gives way to the named file.
    write_bytes(settings, b'Windows Registry Editor Version 5.00\r\n\r\n'
                b'[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n'
                b'"StartUp"=dword:00000001\r\n')
    editor = Editor(PROGRAM, home, args=["tower.vlk"], cwd=home)
    editor.wait_title(r"\[tower\.vlk\]", "the named file open at start")
    if editor.window_titled("^Open Script$"):
        raise StepFailed("the start-up dialog came as well")
    editor.keys("alt+f", "c")
    editor.wait_title(f"^{CAPTION}$")
    editor.keys("alt+f", "r", "1")
    editor.wait_title(r"\[tower\.vlk\]", "the named file first in File > Reopen")
    editor.keys("alt+f", "x")
    editor.wait_exit()
    stored = read_bytes(settings)
    for value in (f'"Path"="{home}/"', f'"Reopen1"="{path}"'):
        if value.encode() not in stored:
            raise StepFailed(f"the store lacks {value}: {stored!r}")
    # A folder, which cannot be read as a script: its message over the window, which stays
    # closed.
    folder = os.path.join(home, "scripts.vlk")
    os.makedirs(folder)
    editor = Editor(PROGRAM, home, args=[folder], wait_focus=False)
    editor.wait_window_titled("^Script Velkar$", "the error box at start")
    editor.keys("Return")
    wait_for(lambda: not editor.window_titled("^Script Velkar$"), "the error box to close")
    if editor.title() != CAPTION:
        raise StepFailed(f"the window is not in the closed state: {editor.title()}")
    editor.stop()


def a_change_by_another_program_is_asked_about(home):
    """Another program adds two lines to the open file: Save asks before it overwrites them,
    Escape keeps their lines and the edit, Yes writes the edit."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    theirs = crlf("#c", "move n", "move e", "move w")
    write_bytes(path, theirs)
    editor.type("x")
    for answer in ("Escape", "alt+y"):
        editor.keys("ctrl+s")
        wait_for(lambda: prompt(editor), "the question before overwriting")
        editor.wait_active("^Script Velkar$", "the question to have the focus")
        editor.keys(answer)
        wait_for(lambda: not prompt(editor), f"{answer} to answer the question")
        editor.wait_active(r"\[a\.vlk\]", f"the script after {answer}")
        if answer == "Escape" and read_bytes(path) != theirs:
            raise StepFailed("Escape let the other program's lines be overwritten")
    wait_bytes(path, crlf("#c", "xmove n"), "Yes wrote the edit")
    editor.stop()


def another_programs_change_shows_the_bar_and_reload_brings_it(home):
    """Another program rewrites the open file: at once a bar over the script says so, and its
    Reload, by its access key, brings the new text in as the file holds it."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.type("x")
    top_of_script = (0, 60, SCREEN[0], 60)
    watch = Watch(top_of_script)
    write_bytes(path, crlf("#theirs", "move e", "put w"))
    watch.wait_change("the bar over the script")
    # A button's access key clicks it a moment later, as a click it shows: the button's pressed
    # look comes first, so the reload is known done by the script no longer being modified.
    editor.keys("alt+r")
    wait_for(lambda: "Modified" not in read_text(*STATUS_BAR),
             "the reload to leave the script as the file holds it", timeout=60)
    editor.keys("ctrl+End")
    editor.type("z")
    save_and_expect(editor, path, crlf("#theirs", "move e", "put wz"),
                    "the reloaded text with the key typed after it")
    editor.stop()


def a_backup_left_by_a_save_is_told_at_open(home):
    """A file whose last save did not finish: opening it says where the old text is, and Return
    goes on to the script."""
    path = script_file(home, "a.vlk", "move n")
    write_bytes(path + ".velkar-backup", crlf("#c", "move s"))
    editor = Editor(PROGRAM, home)
    editor.keys("ctrl+o")
    editor.wait_active("^Open Script$")
    editor.type(path)
    editor.keys("Return")
    word_then_edit_and_save(editor, "the backup", r"\[a\.vlk\]", path)


def word_then_edit_and_save(editor, what, title, path):
    """The word on what a save left has the focus and Return closes it; then the script has it,
    and an edit of it is saved to path."""
    wait_for(lambda: prompt(editor), f"the word on {what}")
    editor.wait_active("^Script Velkar$", f"the word on {what} to have the focus")
    editor.keys("Return")
    wait_for(lambda: not prompt(editor), f"Return to close the word on {what}")
    editor.wait_active(title, f"the script after the word on {what}")
    editor.type("x")
    save_and_expect(editor, path, crlf("#c", "xmove n"), "the edit saved")
    editor.stop()


def a_name_that_is_not_utf8_keeps_its_bytes(home):
    """A file whose name is not UTF-8, named on the command line: it opens, the new text a save
    of it left under the hidden name is told of, and Ctrl+S writes the file under its own name."""
    name = os.fsdecode(b"bad\xff.vlk")
    path = os.path.join(home, name)
    write_bytes(path, crlf("#c", "move n"))
    write_bytes(os.path.join(home, os.fsdecode(b".bad\xff.vlk.velkar-new")), b"#c\r\nmove s")
    editor = Editor(PROGRAM, home, args=[name], cwd=home, wait_focus=False)
    word_then_edit_and_save(editor, "the new text", r"\[bad.\.vlk\]", path)


def find_go_to_a_line_and_the_kept_lines(home):
    """By keys alone: Ctrl+G to a line and type there, Ctrl+F a word, Escape back to the box and
    F3 to its next match, typed over; after Reverse Script, F8 and Shift+F8 go round the kept
    lines. The saved bytes show where the typing went."""
    path = script_file(home, "a.vlk", "move n", "put e", "move s", "put w", "look")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("ctrl+g")
    editor.wait_active("^Go to Line$")
    editor.keys("ctrl+a")
    editor.type("3")
    editor.keys("Return")
    editor.wait_active(r"\[a\.vlk\]", "the script after Go to Line")
    editor.type("x")
    editor.keys("ctrl+f")
    editor.type("put")
    editor.keys("Return", "Escape", "F3")  # line 4's put, then round to line 2's
    editor.type("y")
    # Reversed: look, put w, xmove s, y e, move s, and a last empty line; lines 1 to 4 kept.
    run_tool(editor, ["alt+t", "r"])
    editor.keys("ctrl+End", "F8", "F8", "shift+F8", "shift+F8")
    editor.type("k")
    save_and_expect(editor, path,
                    crlf("#c", "look", "put w", "xmove s", "ky e", "move s", ""),
                    "the typing where Go to Line, Find and the kept lines led")
    editor.stop()


def reverse_reports_the_kept_lines(home):
    path = script_file(home, "a.vlk", "move n", "put w", "move sneak e", "open door", "move s",
                       "look", "open door")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    run_tool(editor, ["alt+t", "r"])

    def status():
        return " ".join(read_text(*STATUS_BAR).split())

    if "Kept: 4" not in status():
        raise StepFailed(f"the status bar reads {status()!r}, not Kept: 4")
    # Go to a kept line, fix it, go on: the report keeps what is left, and an undo brings the
    # fixed line back. The reversed script's kept lines are 1, 2, 4 and 6.
    editor.keys("ctrl+Home", "F8")
    editor.type("x")
    wait_for(lambda: "Kept: 3" in status(), "the fixed line to leave the report")
    editor.keys("F8")
    editor.type("y")
    editor.keys("ctrl+s")
    fixed = (b"#c\r\nopen door\r\nxlook\r\nmove n\r\nyopen door\r\nmove sneak w\r\nput w\r\n"
             b"move s\r\n")
    wait_for(lambda: read_bytes(path) == fixed, "F8 to have gone to lines 2 and 4, saved")
    editor.keys("ctrl+z")
    wait_for(lambda: "Kept: 3" in status(), "the undone fix to come back into the report")
    editor.stop()


def first_line_width():
    """How far the script box's first line, a move drawn in blue by Show Commands, reaches: its
    rightmost blue pixel, whatever the grey frames and the black caret about it."""
    pixels = grab(0, 60, SCREEN[0] // 2, 60)
    return max((x for row in pixels for x, (r, _, b) in enumerate(row) if b - r > 40), default=0)


def ctrl_plus_makes_the_text_larger(home):
    """Zoom In by its key makes a line wider on screen, Reset Zoom gives it its width back, and
    the zoom is kept for the next start."""
    path = script_file(home, "a.vlk", "move sneak e")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    wait_for(lambda: first_line_width() > 0, "the first line drawn")
    plain = first_line_width()
    editor.keys("ctrl+plus", "ctrl+plus")
    wait_for(lambda: first_line_width() > plain * 1.2, "the line to grow with two Zoom In")
    editor.keys("ctrl+0")
    wait_for(lambda: first_line_width() == plain, "the line's own width after Reset Zoom")
    editor.keys("ctrl+equal")
    wait_for(lambda: first_line_width() > plain, "Ctrl+= to zoom in as well")
    editor.keys("alt+f", "x")
    editor.wait_exit()
    if b'"Zoom"=dword:00000001' not in read_bytes(editor.settings_path()):
        raise StepFailed("the zoom is not in the settings store")


MOVE_COLOUR = (26, 92, 180)
PUT_COLOUR = (160, 66, 14)


def colours_on_screen(*colours):
    """Which of the colours the right half of the screen shows, where the map pane stands."""
    pixels = grab(SCREEN[0] // 2, 0, SCREEN[0] // 2, SCREEN[1])
    seen = {pixel for row in pixels for pixel in row}
    return {colour for colour in colours if colour in seen}


def the_map_is_drawn_by_f9(home):
    """F9 shows the map beside the script, its moves and its put in their colours, while the
    keys still go to the script; F9 again takes it away."""
    path = script_file(home, "a.vlk", "move n", "move n", "move n", "put e", "move sneak e")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    if colours_on_screen(MOVE_COLOUR, PUT_COLOUR):
        raise StepFailed("the route is on screen before F9")
    editor.keys("F9")
    wait_for(lambda: colours_on_screen(MOVE_COLOUR, PUT_COLOUR) == {MOVE_COLOUR, PUT_COLOUR},
             "the route drawn in the map pane")
    editor.type("x")
    editor.keys("F9")
    wait_for(lambda: not colours_on_screen(MOVE_COLOUR, PUT_COLOUR), "the map pane to go")
    save_and_expect(editor, path,
                    crlf("#c", "xmove n", "move n", "move n", "put e", "move sneak e"),
                    "the key typed with the map shown")
    editor.stop()


def reads(region, *words):
    """Whether the region of the screen shows each of the words."""
    text = read_text(*region)
    return all(word in text for word in words)


def a_german_desktop_gets_german_menus_and_dialogs(home):
    """Under LANG=de_DE.UTF-8 the menu bar and Qt's file dialog speak German, and the German
    access keys open a file."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home, lang="de_DE.UTF-8")
    wait_for(lambda: reads(MENU_BAR, "Datei", "Bearbeiten", "Werkzeuge"),
             "the menu bar to read Datei, Bearbeiten ... Werkzeuge")
    editor.keys("alt+d", "f")  # Datei > Öffnen
    editor.wait_active("^Skript öffnen$")
    dialog = editor.geometry(editor.window_titled("^Skript öffnen$"))
    wait_for(lambda: reads(dialog, "Dateien des Typs", "Abbrechen"),
             "Qt's own Dateien des Typs and Abbrechen in the dialog")
    editor.type(path)
    editor.keys("Return")
    editor.wait_title(re.escape("[a.vlk]"))
    editor.stop()


def keyboard_layout(layout):
    subprocess.run(["setxkbmap", layout], check=True)


def alt_keys_type_nothing_and_altgr_types(home):
    """An Alt key that opens no menu leaves both boxes as they were, also the English menu keys
    under a German desktop; AltGr on a German and a French layout types its character."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    editor.keys("alt+q", "alt+k", "alt+1")
    try:
        keyboard_layout("de")
        editor.keys("ISO_Level3_Shift+q")  # @ on a German keyboard
        keyboard_layout("fr")
        editor.keys("ISO_Level3_Shift+agrave")  # @ on the French one's 0 key
    finally:
        keyboard_layout("us")
    editor.keys("shift+Tab")  # the comment box
    editor.keys("End", "alt+q", "alt+2")
    editor.type("!")
    save_and_expect(editor, path, crlf("#c!", "move n@@"), "only the AltGr characters typed")
    editor.stop()

    editor = Editor(PROGRAM, home, lang="de_DE.UTF-8")
    open_german = ["alt+d", "f"]  # Datei > Öffnen
    editor.keys(*open_german)
    editor.wait_active("^Skript öffnen$")
    editor.type(path)
    editor.keys("Return")
    editor.wait_title(re.escape("[a.vlk]"))
    click_first_line_end(editor)
    editor.keys("alt+f", "Escape", "alt+e", "Escape", "alt+v", "Escape", "alt+t", "Escape")
    editor.type("z")
    save_and_expect(editor, path, crlf("#c!", "move n@@z"),
                    "nothing of the English menu keys in the German window")
    editor.stop()


def journals(home):
    return glob.glob(os.path.join(home, ".local", "state", "script-velkar", "*.journal"))


def centred_on(inner, outer, slack=40):
    """Whether a window's middle is that of another, give or take the frame's title bar."""
    x, y, width, height = inner
    ox, oy, owidth, oheight = outer
    return (abs(x + width / 2 - (ox + owidth / 2)) <= slack
            and abs(y + height / 2 - (oy + oheight / 2)) <= slack)


def recover_at_start(home, timeout=20.0):
    """A new start in the home: when a stopped run left a journal of unsaved changes, the
    question asks to recover them, and Enter, its default, does; done once the recovered script
    is open in the main window and that has the focus. True when it asked."""
    # The journals left tell whether the question comes, so no bound decides it.
    left = [j for j in journals(home) if os.path.getsize(j) > 0]
    editor = Editor(PROGRAM, home, wait_focus=False, timeout=timeout)
    if not left:
        editor.wait_title(re.escape(CAPTION), timeout=timeout)
        return editor, False
    question = wait_for(lambda: prompt(editor), f"the question to recover {left}", timeout)
    editor.wait_active("^Script Velkar$", "the question to recover to have the focus", timeout)
    # Asked before the window manager has maximized the window, and still centred on it.
    wait_for(lambda: centred_on(editor.geometry(question), editor.geometry()),
             "the question to recover centred on the window", timeout)
    editor.keys("Return")
    wait_for(lambda: not prompt(editor), "the question to go", timeout)
    # A key sent before the recovered script is open and focused would be lost.
    editor.wait_active(re.escape(CAPTION) + r" - \[", "the recovered script to have the focus",
                       timeout)
    return editor, True


def a_stop_by_signal_keeps_the_edits(home):
    """SIGTERM and SIGHUP, as a shutdown and a logout send them, end the window at once with its
    unsaved edits kept for the next start, which offers them back, and the settings written."""
    for number in (signal.SIGTERM, signal.SIGHUP):
        path = script_file(home, "a.vlk", "move n")
        editor = Editor(PROGRAM, home)
        open_by_typing(editor, path)
        editor.keys("ctrl+End", "Return")
        editor.type("look")
        editor.proc.send_signal(number)
        if editor.wait_exit() != 0:
            raise StepFailed(f"the program did not end well on {number.name}")
        if len(journals(home)) != 1:
            raise StepFailed(f"{number.name} left {journals(home)} rather than one journal")
        if f'"Reopen1"="{path}"'.encode() not in read_bytes(editor.settings_path()):
            raise StepFailed(f"the settings were not written on {number.name}")
        editor, asked = recover_at_start(home)
        if not asked:
            raise StepFailed(f"the edits were not offered back after {number.name}")
        save_and_expect(editor, path, crlf("#c", "move n", "look"), "the recovered edits")
        editor.keys("alt+f", "x")
        editor.wait_exit()
        if journals(home):
            raise StepFailed(f"a clean exit left {journals(home)}")


# How long an edit may take to reach the disk: it is written at most a second after it was made,
# and the slack is for a loaded machine.
SYNCED_WITHIN = 1.0 + 2.0
# Runs of the kills while typing, and how old a key their kill may take: the same second, with
# the slack of a machine whose disk takes seconds to sync the journal while a build writes.
KILL_RUNS = 8
KEPT_WITHIN = 1.0 + 4.0
# How long each run types before its kill, in turn: so that some kills land before the first
# sync, some right after one or between, and some take keys well past KEPT_WITHIN.
TYPING_SPANS = [(0.3, 1.0), (1.0, 3.0), (KEPT_WITHIN + 1.0, KEPT_WITHIN + 4.0)]
# Every wait of the crash test: a start, an open or a save on a loaded machine.
PATIENCE = 60.0


def journal_size(home):
    total = 0
    for journal in journals(home):
        try:
            total += os.path.getsize(journal)
        except OSError:  # gone meanwhile
            pass
    return total


def kills_leave_every_edit_older_than_a_second(home):
    """SIGKILL at random moments while typing: the next start offers a prefix of what was typed,
    never a mix, which holds every key typed more than the sync interval before the kill; the
    file keeps its last saved bytes. Some kills land before the first sync, some right after one,
    some between."""
    rng = random.Random(41)
    saved = crlf("#c", "move n")
    outcomes = {"none offered": 0, "offered": 0}
    oldest_taken = 0.0  # the age at the kill of the oldest key a kill took, over the runs
    for run in range(KILL_RUNS):
        run_home = os.path.join(home, f"run{run}")
        os.makedirs(run_home)
        path = script_file(run_home, "a.vlk", "move n")
        editor = Editor(PROGRAM, run_home, timeout=PATIENCE)
        open_by_typing(editor, path, timeout=PATIENCE)
        editor.wait_active(r"\[a\.vlk\]", f"run {run}: the script to have the focus", PATIENCE)
        editor.keys("ctrl+End")
        typed = []  # (text after the key, when it was sent)
        text = "move n"
        grown, size = None, 0  # when the journal was last seen to grow, for the report
        deadline = time.monotonic() + rng.uniform(*TYPING_SPANS[run % len(TYPING_SPANS)])
        letters = "nsew"
        while time.monotonic() < deadline:
            key = rng.choice(letters)
            editor.keys(key)
            text += key
            typed.append((text, time.monotonic()))
            if (now := journal_size(run_home)) != size:
                grown, size = time.monotonic(), now
        # Taken before the signal: the program cannot sync after it, so no key counts as older
        # than it was.
        killed = time.monotonic()
        editor.proc.send_signal(signal.SIGKILL)
        editor.proc.wait()
        if read_bytes(path) != saved:
            raise StepFailed(f"run {run}: the file changed without a save")
        editor, asked = recover_at_start(run_home, PATIENCE)
        must = [t for t, at in typed if killed - at > KEPT_WITHIN]
        if not asked:
            outcomes["none offered"] += 1
            if must:
                raise StepFailed(f"run {run}: nothing offered, though {len(must)} keys were "
                                 f"older than {KEPT_WITHIN} s")
            editor.stop()
            continue
        outcomes["offered"] += 1
        editor.keys("ctrl+s")
        # The save is through once it has removed the journal: the recovered text may be the
        # saved one, when the kill came before the first key reached the journal.
        wait_for(lambda: not journals(run_home), f"run {run}: the recovered edits saved",
                 PATIENCE)
        got = read_bytes(path)
        prefixes = [saved] + [saved.replace(b"move n", t.encode()) for t, _ in typed]
        if got not in prefixes:
            raise StepFailed(f"run {run}: {got!r} is no text the typing went through")
        kept = prefixes.index(got)
        if kept < len(typed):
            oldest_taken = max(oldest_taken, killed - typed[kept][1])
        if kept < len(must):
            grew = (f"{killed - grown:.1f} s before the kill, at {size} bytes" if grown
                    else "never")
            raise StepFailed(f"run {run}: {kept} keys recovered of {len(typed)}, though "
                             f"{len(must)} were older than {KEPT_WITHIN} s; the journal last "
                             f"grew {grew}")
        editor.stop()
    print(f"     kills while typing: {KILL_RUNS} runs, {outcomes}, the oldest key a kill took "
          f"{oldest_taken:.1f} s old", flush=True)


def kills_during_a_tool_and_a_save(home):
    """SIGKILL while a tool rewrites a long script, and while a save writes it: the next start
    offers the edits synced before, or nothing once the save is through, and the file holds its
    old bytes or its new ones, never a mix."""
    lines = ["move n", "put w"] * 500000
    outcomes = []
    for kind in ("tool", "save"):
        for delay in (0.05, 0.3):
            run_home = os.path.join(home, f"{kind}-{delay}")
            os.makedirs(run_home)
            path = script_file(run_home, "long.vlk", *lines)
            old = read_bytes(path)
            editor = Editor(PROGRAM, run_home)
            open_by_typing(editor, path)
            editor.keys("ctrl+Home")
            editor.type("x")
            time.sleep(SYNCED_WITHIN)
            editor.keys(*(["alt+t", "r"] if kind == "tool" else ["ctrl+s"]))
            time.sleep(delay)
            editor.proc.send_signal(signal.SIGKILL)
            editor.proc.wait()
            now = read_bytes(path)
            new = b"#c\r\nx" + old[len(b"#c\r\n"):]
            if now not in (old, new):
                raise StepFailed(f"{kind} after {delay} s: the file is neither its old nor new bytes")
            editor, asked = recover_at_start(run_home)
            if asked:
                editor.keys("ctrl+s")
                if now == old:
                    wait_for(lambda: read_bytes(path) != old, "the recovered edits saved")
                else:
                    wait_for(lambda: "Modified" not in read_text(*STATUS_BAR),
                             "the recovered edits saved")
                recovered = read_bytes(path)
                # The edit alone, or with the tool's run once that was synced too.
                reversed_start = b"#c\r\nput w\r\nmove s\r\n"
                if recovered != new and not (kind == "tool" and recovered.startswith(reversed_start)):
                    raise StepFailed(f"{kind} after {delay} s: recovered {recovered[:40]!r}")
            elif now != new:
                raise StepFailed(f"{kind} after {delay} s: the synced edit was not offered")
            outcomes.append(f"{kind} +{delay} s: {'offered' if asked else 'saved, none left'}")
            editor.stop()
    print(f"     kills: {'; '.join(outcomes)}", flush=True)


def a_tool_keeps_the_caret_on_its_line(home):
    """Reverse Script makes each of 50 lines longer: after Ctrl+G to line 40 and the tool, the key
    typed lands on line 40, as the status bar says; after the tool's Undo, on line 40 too."""
    path = script_file(home, "a.vlk", *(["move go up"] * 50))
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("ctrl+g")
    editor.wait_active("^Go to Line$")
    editor.keys("ctrl+a")
    editor.type("40")
    editor.keys("Return")
    editor.wait_active(r"\[a\.vlk\]", "the script after Go to Line")
    run_tool(editor, ["alt+t", "r"])
    caret_panel = (SCREEN[0] - 280, SCREEN[1] - 28, 170, 28)
    wait_for(lambda: "40" in read_text(*caret_panel), "the status bar to show line 40")
    editor.type("X")
    downs = ["move go down"] * 50 + [""]
    downs[39] = "Xmove go down"
    save_and_expect(editor, path, crlf("#c", *downs), "the key typed on line 40 after the tool")
    editor.keys("ctrl+z", "ctrl+z")
    editor.type("Y")
    ups = ["move go up"] * 50
    ups[39] = "Ymove go up"
    save_and_expect(editor, path, crlf("#c", *ups), "the key typed on line 40 after the Undo")
    editor.stop()


def reload_is_undone_whole_from_either_box(home):
    """A Reload after edits in both boxes: Ctrl+Z in the script box brings both edits back, and
    Ctrl+Shift+Z in the comment box the reloaded text of both again."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.type("x")
    editor.keys("shift+Tab", "End")  # the comment box
    editor.type("y")
    watch = Watch((0, 60, SCREEN[0], 60))
    write_bytes(path, crlf("#theirs", "move e", "put w"))
    watch.wait_change("the bar over the script")
    editor.keys("alt+r")
    wait_for(lambda: "Modified" not in read_text(*STATUS_BAR),
             "the reload to leave the script as the file holds it", timeout=60)
    editor.keys("ctrl+z")  # in the script box, which the reload gave the focus
    save_and_expect(editor, path, crlf("#cy", "xmove n"), "both edits back after one Ctrl+Z")
    editor.keys("shift+Tab", "ctrl+shift+z")
    save_and_expect(editor, path, crlf("#theirs", "move e", "put w"),
                    "the reloaded text of both boxes after Ctrl+Shift+Z in the comment box")
    editor.stop()


def the_edit_menu_by_its_key_acts_on_the_box_with_the_focus(home):
    """Alt+E from the comment box, with a selection in both boxes: Cut, by its access key, cuts
    the comment's, which stays selected while the menu is open."""
    path = script_file(home, "a.vlk", "move n", comment="comment")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    editor.keys("shift+Home")  # the script's line selected
    editor.keys("shift+Tab", "End", "shift+Left", "shift+Left", "shift+Left")  # "ent"
    menu = Watch((40, 38, 200, 200))
    editor.keys("alt+e")
    menu.wait_change("the Edit menu")
    screenshot(os.path.join(RESULTS, "edit-menu-by-its-key.png"))
    editor.keys("t")
    editor.type("a")
    save_and_expect(editor, path, crlf("#comma", "move n"), "the comment's selection cut")
    editor.stop()


def an_emoji_typed_reaches_the_script(home):
    """A character beyond the BMP, typed as a key, goes into the script box as into the comment."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    click_first_line_end(editor)
    typed_until_saved(editor, " \U0001F600", path, crlf("#c", "move n \U0001F600"))
    editor.keys("shift+Tab", "End")
    typed_until_saved(editor, "\U0001F44D", path, crlf("#c\U0001F44D", "move n \U0001F600"))
    editor.stop()


def typed_until_saved(editor, text, path, expected, tries=3):
    """Types text and saves until the file holds what is expected. xdotool types a character no
    key carries by mapping it onto a spare key for the moment of the press; when the server's new
    keymap reaches the program only after the press, the key carries nothing and the program has
    no character to type. A program that drops the character fails every try."""
    for _ in range(tries):
        editor.type(text)
        editor.keys("ctrl+s")
        try:
            wait_bytes(path, expected, f"{text!r} typed")
            return
        except StepFailed:
            editor.keys("BackSpace" if text.startswith(" ") else "End")
    raise StepFailed(f"{text!r} typed {tries} times never reached {path}: "
                     f"{read_bytes(path)!r}")


def band_rows(x, top, bottom):
    """The rows of a column of the script box that the current line's band covers: those not of
    the box's white."""
    column = grab(x, top, 1, bottom - top)
    return [top + y for y, row in enumerate(column) if row[0] != (255, 255, 255)]


def a_drop_from_another_program_leaves_the_caret_its_own(home):
    """Text dragged from a second copy of the program into the first: once dropped, the caret and
    the current line's band go with the caret's keys, and what is typed goes there."""
    path = script_file(home, "a.vlk", "move n", "put w", "look", "move s", "put e")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("alt+v", "h")  # Highlight Current Line
    click_first_line_end(editor)
    # Where the band stands on the first line and on the last, in a column right of the text.
    column = (300, 70, 400)
    wait_for(lambda: band_rows(*column), "the band on the first line")
    first = band_rows(*column)
    editor.keys("ctrl+End")
    wait_for(lambda: band_rows(*column) != first, "the band on the last line")
    last = band_rows(*column)
    editor.keys("ctrl+Home")
    wait_for(lambda: band_rows(*column) == first, "the band back on the first line")
    # The other copy, restored from maximized to its smallest size at the right of the screen.
    other_home = os.path.join(home, "other")
    os.makedirs(other_home)
    other_path = script_file(other_home, "b.vlk", "open door ")
    other = Editor(PROGRAM, other_home, wait_focus=False)
    # Its window by its caption, the first copy's naming its file: searched by process, one copy
    # may be taken for the other.
    other.window = wait_for(lambda: next(iter(subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"],
        capture_output=True, text=True).stdout.split()), None), "the other copy's window")
    # The window manager may keep the focus where it is until the new window is up: asked again.
    wait_for(lambda: other.activate(other.window) or other.active_title() == CAPTION,
             "the other copy to have the focus", every=0.3)
    open_by_typing(other, other_path)
    other.click(SCREEN[0] - 27, other.frame_extents(other.window)[2] // 2)  # its restore button
    wait_for(lambda: other.geometry()[2] < SCREEN[0], "the other copy restored")
    subprocess.run(["xdotool", "windowmove", other.window, str(SCREEN[0] - other.geometry()[2]),
                    "300"], check=True)
    wait_for(lambda: other.geometry()[0] > 400, "the other copy at the right")
    other.keys("ctrl+Home", "shift+End")  # "open door " selected
    x, y, _, _ = other.geometry()
    # Its first line's text is where the first copy's is in its window.
    source = (x + 20, y + 80 - editor.geometry()[1])
    # Over the third line, away from the last.
    target = (40, (first[0] + first[-1]) // 2 + 2 * (last[0] - first[0]) // 4)
    subprocess.run(["xdotool", "mousemove", str(source[0]), str(source[1]), "mousedown", "1"],
                   check=True)
    for step in range(1, 11):
        subprocess.run(["xdotool", "mousemove",
                        str(source[0] + (target[0] - source[0]) * step // 10),
                        str(source[1] + (target[1] - source[1]) * step // 10)], check=True)
        time.sleep(0.05)
    # The last place told to the drop's target before the button goes up.
    time.sleep(0.3)
    subprocess.run(["xdotool", "mousemove", str(target[0] + 1), str(target[1])],
                   check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    editor.activate(editor.window)
    editor.wait_active(r"\[a\.vlk\]", "the first copy after the drop")
    editor.keys("ctrl+End")
    wait_for(lambda: band_rows(*column) == last, "the band on the last line after the drop")
    editor.type("z")
    editor.keys("ctrl+s")
    wait_for(lambda: read_bytes(path).endswith(b"put ez") and b"open door" in read_bytes(path),
             "the drop saved, and the key typed at the end")
    screenshot(os.path.join(RESULTS, "after-a-drop.png"))
    other.stop()
    editor.stop()


def a_missing_file_named_at_start_is_written_only_by_a_save(home):
    """A FILE named on the command line that is not there: Ctrl+Q leaves the folder as it was;
    typed into and saved by Ctrl+S, it holds its header line and the text."""
    work = os.path.join(home, "work")
    os.makedirs(work)
    editor = Editor(PROGRAM, home, args=["tower.vlkk"], cwd=work)
    editor.wait_title(r"\[tower\.vlkk\]", "the new script named at start")
    editor.keys("ctrl+q")
    editor.wait_exit()
    if os.listdir(work):
        raise StepFailed(f"the folder holds {os.listdir(work)} after a start and Ctrl+Q")
    editor = Editor(PROGRAM, home, args=["tower.vlkk"], cwd=work)
    editor.wait_title(r"\[tower\.vlkk\]", "the new script named at start")
    editor.type("move n")
    save_and_expect(editor, os.path.join(work, "tower.vlkk"), crlf("#tower.vlkk", "move n"),
                    "the named script after Ctrl+S")
    editor.keys("ctrl+q")
    editor.wait_exit()


def maximized(window):
    return "_NET_WM_STATE_MAXIMIZED_HORZ" in window_property(window, "_NET_WM_STATE")


def double_click_title(editor):
    """Openbox maximizes or restores a window whose title bar is double-clicked."""
    x, y, width, _ = editor.geometry()
    top = editor.frame_extents(editor.window)[2]
    # The geometry's top stands one frame's height below the client's.
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y - top - top // 2)],
                   check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "100", "1"], check=True)


def the_window_opens_as_it_was_left(home):
    """Maximized at the first start; restored by its title bar, sized and moved, it opens there
    again; maximized again, it opens maximized and is restored to that place. A place no screen
    shows is not used."""
    editor = Editor(PROGRAM, home)
    if not maximized(editor.window):
        raise StepFailed("the window is not maximized at the first start")
    double_click_title(editor)
    wait_for(lambda: not maximized(editor.window), "the window to be restored")
    subprocess.run(["xdotool", "windowsize", editor.window, "600", "400"], check=True)
    subprocess.run(["xdotool", "windowmove", editor.window, "100", "120"], check=True)
    wait_for(lambda: editor.geometry()[2:] == (600, 400), "the window to take its new size")
    left = editor.geometry()
    editor.keys("ctrl+q")
    editor.wait_exit()
    editor = Editor(PROGRAM, home)
    if maximized(editor.window) or editor.geometry() != left:
        raise StepFailed(f"left at {left}, the window opened at {editor.geometry()}"
                         f"{', maximized' if maximized(editor.window) else ''}")
    double_click_title(editor)
    wait_for(lambda: maximized(editor.window), "the window to be maximized")
    editor.keys("ctrl+q")
    editor.wait_exit()
    editor = Editor(PROGRAM, home)
    if not maximized(editor.window):
        raise StepFailed("left maximized, the window opened restored")
    double_click_title(editor)
    wait_for(lambda: not maximized(editor.window), "the window to be restored")
    wait_for(lambda: editor.geometry() == left, f"the restored window back at {left}")
    editor.keys("ctrl+q")
    editor.wait_exit()
    settings = read_bytes(editor.settings_path())
    write_bytes(editor.settings_path(), settings.replace(b'"WindowLeft"=dword:00000064',
                                                         b'"WindowLeft"=dword:00001388'))
    editor = Editor(PROGRAM, home)
    x, y, width, height = editor.geometry()
    if x < 0 or y < 0 or x + width > SCREEN[0] or y + height > SCREEN[1]:
        raise StepFailed(f"kept off the screen, the window opened at {(x, y, width, height)}")
    editor.stop()


def f1_opens_the_manual_in_a_window_of_its_own(home):
    """F1 opens the manual beside the editor; Ctrl+F and a word find it in the text; Escape
    closes the window and the editor has the focus again; under LANG=de_DE.UTF-8 it is German."""
    editor = Editor(PROGRAM, home)
    editor.keys("F1")
    help_window = editor.wait_window_titled("^Script Velkar Manual$", "the manual's window")
    editor.wait_active("^Script Velkar Manual$")
    if editor.transient_for(help_window) != int(editor.window):
        raise StepFailed("the manual's window is not kept above the editor's")
    x, y, width, height = editor.geometry(help_window)
    if not reads((x, y, width, height // 3), "Script", "Velkar", "window"):
        raise StepFailed("the manual's window does not show the manual")
    editor.keys("ctrl+f")
    editor.type("Turbo Scripting")
    editor.keys("Return")
    wait_for(lambda: reads((x, y, width, height), "fourth", "Fast"),
             "the manual to show the part on Turbo Scripting")
    screenshot(os.path.join(RESULTS, "help-window.png"))
    editor.keys("Escape")
    editor.wait_gone_titled("^Script Velkar Manual$")
    editor.wait_active(f"^{re.escape(CAPTION)}$")
    editor.keys("ctrl+q")
    editor.wait_exit()
    editor = Editor(PROGRAM, home, lang="de_DE.UTF-8")
    editor.keys("F1")
    # Found as the window kept above the editor's, whatever its title in the language.
    help_window = wait_for(lambda: next((w for w in editor.windows()
                                         if editor.transient_for(w) == int(editor.window)),
                                        None), "the manual's window in German")
    x, y, width, height = editor.geometry(help_window)
    wait_for(lambda: reads((x, y, width, height), "Werkzeuge", "Fenster"),
             "the manual in German")
    editor.keys("Escape")
    wait_for(lambda: help_window not in editor.windows(), "the manual's window to close")
    editor.stop()


@contextlib.contextmanager
def platform_theme(home, theme, dark=False):
    """The Qt platform theme the editors started within it take: qt6ct, its settings in home's
    configuration folder and its "darker" colour scheme when dark, or gtk3 with Adwaita."""
    saved = {name: os.environ.get(name) for name in ("QT_QPA_PLATFORMTHEME", "GTK_THEME")}
    os.environ["QT_QPA_PLATFORMTHEME"] = theme
    if theme == "qt6ct":
        folder = os.path.join(home, ".config", "qt6ct")
        os.makedirs(folder, exist_ok=True)
        scheme = "darker" if dark else "airy"
        with open(os.path.join(folder, "qt6ct.conf"), "w") as conf:
            conf.write("[Appearance]\n"
                       f"color_scheme_path=/usr/share/qt6ct/colors/{scheme}.conf\n"
                       f"custom_palette={'true' if dark else 'false'}\n")
    else:
        os.environ["GTK_THEME"] = "Adwaita:dark" if dark else "Adwaita"
    try:
        yield
    finally:
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value


def close_and_exit_keys_under_any_key_scheme(home):
    """Under qt6ct, whose key scheme gives Exit no key and Close only Ctrl+F4: Ctrl+W closes the
    script, and so does the scheme's Ctrl+F4; Ctrl+Q ends the program."""
    path = script_file(home, "a.vlk", "move n")
    with platform_theme(home, "qt6ct"):
        editor = Editor(PROGRAM, home)
    for key in ("ctrl+w", "ctrl+F4"):
        open_by_typing(editor, path)
        editor.keys(key)
        editor.wait_title(f"^{CAPTION}$", f"{key} to close the script")
    editor.keys("ctrl+q")
    if editor.wait_exit() != 0:
        raise StepFailed("Ctrl+Q did not end the program cleanly")


def bar_text():
    """The text of the bar over the script, where the disk change bar shows."""
    return read_text(0, 50, SCREEN[0], 70)


def a_removed_file_is_saved_back_and_close_asks(home):
    """Another program removes the open file, unmodified: Ctrl+S asks and writes it back, and
    after a second removal Ctrl+W asks to save before it drops the only copy."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    os.remove(path)
    wait_for(lambda: "removed" in bar_text(), "the bar saying the file was removed")
    editor.keys("ctrl+s")
    wait_for(lambda: prompt(editor), "Save to ask before it writes the file again")
    editor.keys("alt+y")
    wait_bytes(path, crlf("#c", "move n"), "Yes to write the removed file back")
    wait_for(lambda: "removed" not in bar_text(), "the bar to go after the save")
    os.remove(path)
    wait_for(lambda: "removed" in bar_text(), "the bar after the second removal")
    editor.keys("ctrl+w")
    wait_for(lambda: prompt(editor), "Close to ask to save the only copy")
    editor.keys("alt+n")
    editor.wait_title(f"^{re.escape(CAPTION)}$", "No to close the script")
    if os.path.exists(path):
        raise StepFailed("No wrote the file")
    editor.stop()


def a_journal_that_cannot_be_written_is_told_in_a_bar_and_the_keys_go_on(home):
    """The journals' folder lies under a regular file: a bar over the script says so, with the
    system's reason, and takes no key: all of 50 keys typed land in the script."""
    state = os.path.join(home, ".local", "state")
    os.makedirs(os.path.dirname(state), exist_ok=True)
    write_bytes(state, b"in the way")
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("ctrl+End")
    editor.type("y" * 50)
    # "Not a directory", its last letter at times lost to the OCR by the bar's close box.
    def told(text):
        return "crash" in text and "Not a director" in text
    wait_for(lambda: told(bar_text()), "the bar saying the journal cannot be written, and why")
    if prompt(editor):
        raise StepFailed("a dialog opened over the script")
    save_and_expect(editor, path, crlf("#c", "move n" + "y" * 50), "every key in the script")
    editor.stop()


def journals(home):
    return glob.glob(os.path.join(home, ".local", "state", "script-velkar", "*.journal"))


def a_recovery_brings_back_the_caret_and_the_kept_lines(home):
    """Reverse Script keeps two lines, the caret goes to the end of the third, and the program is
    killed: recovered, the kept lines are told again and a key typed lands where the caret was."""
    path = script_file(home, "a.vlk", "move n", "put w", "look", "move s")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    run_tool(editor, ["alt+t", "r"])
    editor.keys("ctrl+Home", "Down", "Down", "End")
    wait_for(lambda: any(b"\nP " in read_bytes(j) for j in journals(home)),
             "the caret's place in the journal")
    editor.stop()
    editor = Editor(PROGRAM, home, wait_focus=False)
    wait_for(lambda: prompt(editor), "the recovery question")
    editor.keys("Return")
    editor.wait_title(r"\[a\.vlk\]", "the recovered script")
    wait_for(lambda: "Kept: 2" in read_text(0, SCREEN[1] - 28, SCREEN[0], 28),
             "the kept lines told again")
    editor.wait_active(r"\[a\.vlk\]", "the script to have the focus")
    editor.type("Z")
    editor.keys("ctrl+s")
    wait_bytes(path, crlf("#c", "move n", "look", "put wZ", "move s", ""),
               "the key typed where the caret was")
    editor.stop()


def a_second_copy_asks_before_opening_a_file_the_first_edits(home):
    """A second copy, given on its command line the file the first holds modified, says so and
    opens it only when told to; File > Open asks the same."""
    path = script_file(home, "a.vlk", "move n")
    first = Editor(PROGRAM, home)
    open_by_typing(first, path)
    first.type("x")
    wait_for(lambda: journals(home), "the first copy's journal")
    second = Editor(PROGRAM, home, args=[path], wait_focus=False)
    wait_for(lambda: prompt(second), "the second copy's question")
    # The search by process may name the first copy's window too: the second's is the other.
    second.window = wait_for(
        lambda: next((w for w in second.windows() if w != first.window
                      and second.name_of(w).startswith(CAPTION)), None),
        "the second copy's window")
    screenshot(os.path.join(RESULTS, "second-copy-question.png"))
    second.keys("alt+n")
    wait_for(lambda: not prompt(second), "No to answer the question")
    if second.title() != CAPTION:
        raise StepFailed(f"No opened the file: {second.title()}")
    second.activate(second.window)
    second.wait_active(f"^{re.escape(CAPTION)}$", "the second copy to have the focus")
    second.keys("ctrl+o")
    second.wait_active("^Open Script$")
    second.type(path)
    second.keys("Return")
    wait_for(lambda: prompt(second), "File > Open to ask the same")
    second.keys("alt+y")
    second.wait_title(r"\[a\.vlk\]", "Yes to open the file")
    if read_bytes(path) != crlf("#c", "move n"):
        raise StepFailed("the file was written")
    second.stop()
    first.stop()


def contrast(a, b):
    """WCAG's contrast of two colours, from 1 (the same) to 21."""
    def luminance(colour):
        channels = [v / 255 for v in colour]
        linear = [v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4 for v in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def hue_and_saturation(colour):
    r, g, b = (v / 255 for v in colour)
    high, low = max(r, g, b), min(r, g, b)
    if high == low:
        return None, 0.0
    span = high - low
    hue = (60 * ((g - b) / span) % 360 if high == r else
           60 * ((b - r) / span + 2) if high == g else 60 * ((r - g) / span + 4))
    return hue, span / high


def command_colours_on_screen():
    """The script box's background and the colour of each of its first three lines of text, each
    the line's pixel that stands out most: anti-aliasing blends the rest with the background."""
    # Inside the box's frame: from its text's left edge, below its top.
    pixels = grab(6, 74, SCREEN[0] // 3, SCREEN[1] - 160)
    background = Counter(p for row in pixels for p in row).most_common(1)[0][0]
    bands, current = [], []
    for row in pixels:
        inked = [p for p in row if contrast(p, background) >= 1.5]
        if len(inked) > len(row) // 2:
            continue  # a frame's edge, not text
        if inked:
            current.extend(inked)
        elif current:
            bands.append(current)
            current = []
    return background, [max(band, key=lambda p: contrast(p, background)) for band in bands[:3]]


def floor_shades_on_screen():
    """The paper of the map pane and the shades that fill an area there (the floors' bands on the
    map and their swatches in the legend): colours with a hue, near the paper's lightness."""
    pixels = grab(SCREEN[0] * 2 // 3, 70, SCREEN[0] // 3 - 8, SCREEN[1] - 150)
    counts = Counter(p for row in pixels for p in row)
    paper = counts.most_common(1)[0][0]
    return paper, sorted(colour for colour, count in counts.items()
                         if count >= 150 and max(colour) - min(colour) >= 12
                         and contrast(colour, paper) < 2)


# The hue each kind of line takes in Show Commands, as ranges of degrees.
KIND_HUES = [("move", (190, 260)), ("put", (90, 170)), ("unknown", (-25, 25))]
DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "desktop")


def kinds_and_floors_stay_apart_under_every_platform_theme(home):
    """Under qt6ct and gtk3, each light and dark, as the real program is drawn on screen: Show
    Commands draws moves blue, puts green and an unknown line red, clearly so and each 4.5:1 on
    the box's background, and the map's four floors take four shades told apart from each other
    and from the paper. The dark map and Show Commands under qt6ct go to docs/desktop."""
    problems = []
    for theme, dark in [("qt6ct", False), ("qt6ct", True), ("gtk3", False), ("gtk3", True)]:
        case = f"{theme} {'dark' if dark else 'light'}"
        folder = os.path.join(home, case.replace(" ", "-"))
        os.makedirs(folder)
        path = script_file(folder, "a.vlk", "move n", "", "put e", "", "frob", "", "move up",
                           "move n", "move up", "move e", "move down", "move down", "move down",
                           "move s", "")
        with platform_theme(folder, theme, dark):
            editor = Editor(PROGRAM, folder)
        open_by_typing(editor, path)
        # The caret on the empty last line, which marks no step and draws no text.
        editor.keys("ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+End", "F9")
        try:
            wait_for(lambda: len(floor_shades_on_screen()[1]) >= 4,
                     f"the map's four floors in shades under {case}", timeout=10)
        except StepFailed:
            pass  # told below with what the screen shows
        paper, shades = floor_shades_on_screen()
        if dark and theme == "qt6ct":
            screenshot(os.path.join(DOCS, "qt6ct-darker-map-and-show-commands.png"))
        background, colours = command_colours_on_screen()
        editor.stop()
        if len(shades) != 4:
            problems.append(f"{case}: {len(shades)} floor shades on {paper} instead of 4: "
                            f"{shades}")
        for k, a in enumerate(shades):
            for b in shades[k + 1:] + [paper]:
                if max(abs(x - y) for x, y in zip(a, b)) < 24:
                    problems.append(f"{case}: floor shades {a} and {b} look alike")
        if len(colours) != 3:
            problems.append(f"{case}: {len(colours)} lines of text read instead of 3")
            continue
        for (kind, (low, high)), colour in zip(KIND_HUES, colours):
            hue, saturation = hue_and_saturation(colour)
            if hue is not None and hue > 180 and high < 180:
                hue -= 360
            if hue is None or not low <= hue <= high or saturation < 0.3:
                problems.append(f"{case}: the {kind} line is {colour}, not of its hue")
            if contrast(colour, background) < 4.5:
                problems.append(f"{case}: the {kind} line {colour} reads "
                                f"{contrast(colour, background):.1f}:1 on {background}")
    if problems:
        raise StepFailed("; ".join(problems))


def the_map_opens_at_a_third_at_start(home):
    """With the map on and its width never dragged, a script named on the command line opens
    with the map pane at a third of the window, its route drawn about the pane's middle."""
    path = script_file(home, "tower.vlk", "move n", "move n", "move e", "move e")
    settings = os.path.join(home, ".config", "Brightfold", "Script Velkar.reg")
    os.makedirs(os.path.dirname(settings))
    write_bytes(settings, b'Windows Registry Editor Version 5.00\r\n\r\n'
                b'[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brightfold\\Script Velkar]\r\n'
                b'"Map"=dword:00000001\r\n')
    editor = Editor(PROGRAM, home, args=[path])
    editor.wait_title(r"\[tower\.vlk\]", "the named file open at start")

    def route_middle():
        pixels = grab(SCREEN[0] // 2, 70, SCREEN[0] // 2, SCREEN[1] // 2)
        xs = [x for row in pixels for x, p in enumerate(row) if p == MOVE_COLOUR]
        return SCREEN[0] // 2 + sum(xs) / len(xs) if xs else None
    middle = wait_for(route_middle, "the route drawn in the map pane")
    # A third of the width from the right edge: its middle a sixth in.
    wanted = SCREEN[0] - SCREEN[0] / 6
    if abs(middle - wanted) > SCREEN[0] / 24:
        raise StepFailed(f"the map's route is drawn about x={middle:.0f}, not about {wanted:.0f}")
    editor.stop()


def tab_from_the_comment_passes_the_map_by(home):
    """With the map shown, Tab from the comment box goes to the script box: the next key is
    typed there, none is lost on the map pane."""
    # A kept put: the pane's summary links to its line.
    path = script_file(home, "a.vlk", "move n", "put e")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("F9")
    wait_for(lambda: colours_on_screen(MOVE_COLOUR), "the route drawn in the map pane")
    editor.keys("shift+Tab", "Tab")  # to the comment box and on
    editor.type("x")
    save_and_expect(editor, path, crlf("#c", "xmove n", "put e"), "the key typed after Tab")
    editor.stop()


def ok_in_view_font_changes_nothing(home):
    """View > Font, then OK on what it offers: no font is stored, and the script's text keeps its
    width on screen."""
    path = script_file(home, "a.vlk", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    before = first_line_width()
    editor.keys("alt+v", "f")
    editor.wait_active("^Script Font$", "View > Font's dialog")
    editor.keys("Return")
    editor.wait_gone_titled("^Script Font$", "the dialog to close")
    editor.wait_active(re.escape(CAPTION))
    if first_line_width() != before:
        raise StepFailed(f"the first line is {first_line_width()} wide after OK, {before} before")
    editor.keys("ctrl+q")
    editor.wait_exit()
    stored = re.search(rb'"Font"=[^\r\n]*', read_bytes(editor.settings_path()))
    if stored and stored.group() != b'"Font"=""':
        raise StepFailed(f"OK without a change stored a font: {stored.group().decode()}")


def paste_speedwalk_of_a_mushclient_string_by_keyboard(home):
    """Edit > Paste Speedwalk by keys alone: a MUSHclient speedwalk typed into the script and cut
    to the clipboard comes back as lines before the caret's line, its dialect MUSHclient at first;
    Alt+I inserts them."""
    path = script_file(home, "a.vlk", "look")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("ctrl+End", "Return")
    editor.type("2n (in/out) LW")
    editor.keys("shift+Home", "ctrl+x", "ctrl+Home", "alt+e", "w")
    editor.wait_active("^Paste Speedwalk$")
    editor.keys("alt+i")
    editor.wait_active(r"\[a\.vlk\]", "the script after Paste Speedwalk")
    save_and_expect(editor, path, crlf("#c", "move n", "move n", "in", "lock west", "look", ""),
                    "the speedwalk's lines before the first line")
    editor.stop()


def a_pair_typed_in_options_exits_lowers_the_kept_count(home):
    """Options > Exits... by keys alone: a pair typed cell by cell, then Reverse Script turns its
    line round, and the kept count falls from 4 to 3."""
    path = script_file(home, "a.vlk", "climb tree", "look", "sit", "rest", "move n")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)

    def status():
        return " ".join(read_text(*STATUS_BAR).split())

    run_tool(editor, ["alt+t", "r"])
    wait_for(lambda: "Kept: 4" in status(), "four kept lines before the pair is known")
    editor.keys("ctrl+z")
    editor.keys("alt+o", "e")
    editor.wait_active("^Exits$")
    editor.keys("alt+a")
    editor.type("climb tree")
    editor.keys("Tab")
    editor.type("climb down")
    editor.keys("Return", "Return")
    editor.wait_active(r"\[a\.vlk\]", "the script after Options > Exits...")
    run_tool(editor, ["alt+t", "r"])
    wait_for(lambda: "Kept: 3" in status(), "three kept lines once the pair is known")
    save_and_expect(editor, path, crlf("#c", "move s", "rest", "sit", "look", "climb down", ""),
                    "the way back with the pair turned round")
    editor.stop()


def the_world_map_checks_each_room_and_gives_the_way_back(home):
    """View > World Map... by keys: the manual's town map and its start room chosen by typing,
    the script's third line, which tries an exit the altar does not have, told in the status bar
    (the screen shot for the manual); fixed, Tools > Way Back from the World Map writes the way
    back by the map's own exits, "sw" where the compass would say "s"."""
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")
    town = os.path.join(home, "town.tt")
    with open(os.path.join(docs, "world", "town.tt"), "rb") as source:
        write_bytes(town, source.read())
    path = script_file(home, "lost.vlk", "move n", "move s", "move w", "", comment="Lost")
    editor = Editor(PROGRAM, home)
    open_by_typing(editor, path)
    editor.keys("alt+v", "w")
    editor.wait_active("^Open World Map$")
    editor.type(town)
    editor.keys("Return")
    editor.wait_active("^Start Room$")
    editor.type("path")
    editor.keys("Return")
    editor.wait_active(r"\[lost\.vlk\]", "the script once the start room is chosen")
    editor.keys("alt+v", "l", "ctrl+End")

    def status():
        return " ".join(read_text(0, SCREEN[1] - 28, SCREEN[0], 28).split())

    wait_for(lambda: "no exit" in status() and "Altar" in status(),
             "the status bar to tell that line 3 has no exit from the altar")
    # The map pane names the rooms where the walk turns.
    editor.keys("F9")
    map_pane = (SCREEN[0] * 2 // 3, 60, SCREEN[0] // 3, SCREEN[1] // 2)
    wait_for(lambda: "Temple" in read_text(*map_pane),
             "the map pane to name the temple square where the walk turns")
    screenshot(os.path.join(docs, "world-map.png"))
    editor.keys("Up", "End", "BackSpace")
    editor.type("n")
    wait_for(lambda: "no exit" not in status(), "the fixed line to leave the status bar")
    run_tool(editor, ["alt+t", "w"])
    wait_for(lambda: "where the script started" in status(),
             "the status bar to tell that the way back ends in the start room")
    save_and_expect(editor, path, crlf("#Lost", "move s", "move n", "move sw", ""),
                    "the way back by the map's own exits")
    editor.stop()


SCENARIOS = [
    every_tool_by_its_keys,
    typing_right_after_a_tool,
    undo_right_after_a_tool,
    keys_and_clicks_during_a_long_tool,
    a_close_during_a_tool_waits_for_it,
    cancel_at_the_save_prompt,
    reopen_after_an_empty_look,
    a_large_line_count_is_whole,
    default_extension_follows_the_file_type,
    no_state_but_the_settings_store,
    small_windows_have_the_window_managers_frame,
    start_up_mode_across_a_restart,
    save_prompt_yes_and_no_then_reopen,
    a_file_named_on_the_command_line,
    reverse_reports_the_kept_lines,
    a_stop_by_signal_keeps_the_edits,
    kills_leave_every_edit_older_than_a_second,
    kills_during_a_tool_and_a_save,
    a_change_by_another_program_is_asked_about,
    another_programs_change_shows_the_bar_and_reload_brings_it,
    a_backup_left_by_a_save_is_told_at_open,
    a_name_that_is_not_utf8_keeps_its_bytes,
    find_go_to_a_line_and_the_kept_lines,
    the_map_is_drawn_by_f9,
    a_german_desktop_gets_german_menus_and_dialogs,
    alt_keys_type_nothing_and_altgr_types,
    ctrl_plus_makes_the_text_larger,
    modal_dialogs_offer_no_minimize_and_file_dialogs_keep_their_size,
    a_tool_keeps_the_caret_on_its_line,
    reload_is_undone_whole_from_either_box,
    the_edit_menu_by_its_key_acts_on_the_box_with_the_focus,
    an_emoji_typed_reaches_the_script,
    a_drop_from_another_program_leaves_the_caret_its_own,
    a_missing_file_named_at_start_is_written_only_by_a_save,
    the_window_opens_as_it_was_left,
    f1_opens_the_manual_in_a_window_of_its_own,
    close_and_exit_keys_under_any_key_scheme,
    kinds_and_floors_stay_apart_under_every_platform_theme,
    the_map_opens_at_a_third_at_start,
    tab_from_the_comment_passes_the_map_by,
    ok_in_view_font_changes_nothing,
    a_removed_file_is_saved_back_and_close_asks,
    a_journal_that_cannot_be_written_is_told_in_a_bar_and_the_keys_go_on,
    a_recovery_brings_back_the_caret_and_the_kept_lines,
    a_second_copy_asks_before_opening_a_file_the_first_edits,
    a_pair_typed_in_options_exits_lowers_the_kept_count,
    paste_speedwalk_of_a_mushclient_string_by_keyboard,
    the_world_map_checks_each_room_and_gives_the_way_back,
]


# Each window manager the suite runs under, with the scenarios it runs: all of them under
# openbox, and those about the windows' frames under one more.
WINDOW_MANAGERS = [
    (("openbox", "--sm-disable"), None),
    (("icewm",), [small_windows_have_the_window_managers_frame,
                  modal_dialogs_offer_no_minimize_and_file_dialogs_keep_their_size]),
]
WINDOW_MANAGER = "openbox"


def run_under(window_manager, scenarios):
    global WINDOW_MANAGER
    WINDOW_MANAGER = window_manager[0]
    passed, failed = 0, 0
    try:
        desktop = Desktop(SCREEN, window_manager).__enter__()
    except (StepFailed, OSError) as error:
        print(f"FAIL the desktop could not start under {WINDOW_MANAGER}: {error}")
        return 0, 1
    try:
        for scenario in scenarios:
            home = fresh_home()
            started = time.monotonic()
            name = f"{scenario.__name__} ({WINDOW_MANAGER})"
            try:
                scenario(home)
                passed += 1
                print(f"ok   {name} ({time.monotonic() - started:.1f} s)", flush=True)
            except Exception as error:
                failed += 1
                shot = os.path.join(RESULTS, f"{scenario.__name__}-{WINDOW_MANAGER}.png")
                screenshot(shot)
                print(f"FAIL {name}: {error}\n     screenshot: {shot}", flush=True)
                if not isinstance(error, StepFailed):
                    traceback.print_exc()
            finally:
                Editor.stop_all()
    finally:
        desktop.__exit__(None, None, None)
    return passed, failed


def main():
    os.makedirs(RESULTS, exist_ok=True)
    # Scenarios chosen by name: after the program and the results folder, or in
    # VELKAR_SCENARIOS (separated by spaces or commas), which reaches the script through ctest.
    wanted = sys.argv[3:] or os.environ.get("VELKAR_SCENARIOS", "").replace(",", " ").split()
    unknown = sorted(set(wanted) - {s.__name__ for s in SCENARIOS})
    if unknown:
        print(f"no scenario named {', '.join(unknown)}")
        return 2
    passed, failed = 0, 0
    for window_manager, scenarios in WINDOW_MANAGERS:
        chosen = [s for s in (scenarios or SCENARIOS) if not wanted or s.__name__ in wanted]
        if chosen:
            more_passed, more_failed = run_under(window_manager, chosen)
            passed, failed = passed + more_passed, failed + more_failed
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0

if __name__ == "__main__":
    sys.exit(main())
