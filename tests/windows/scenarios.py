# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program of the deployed folder under Wine, on a desktop of its own (Xvfb with
openbox), driven by keys as a person would: a script named on the command line is edited, reversed
and saved; the bytes on disk and the values in the registry are checked; a second start reopens it
through File > Reopen. The Wine prefix and the home are made here in a temporary folder.

    scenarios.py FOLDER RESULTS [SHOTS]
FOLDER is the deployed folder, RESULTS where a failed scenario's screenshot goes; with SHOTS, the
main window after Reverse Script and the installer's first page are saved there as small PNGs
(the installer is the setup program beside FOLDER)."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
from driver import (Desktop, Editor, StepFailed, Watch, read_bytes, screenshot,  # noqa: E402
                    wait_bytes, wait_for)

FOLDER = os.path.abspath(sys.argv[1])
RESULTS = os.path.abspath(sys.argv[2])
SHOTS = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
CAPTION = "Morvane's Script Velkar"
KEY = r"HKCU\Software\Brightfold\Script Velkar"
# The script given on the command line, the line typed at its end, and Reverse Script's result.
SCRIPT = b"#Tower walk\r\nmove n\r\nmove sneak e\r\nput w\r\nmove go up\r\nlook"
TYPED = "move e"
REVERSED = (b"#Tower walk\r\nmove w\r\nlook\r\nmove go down\r\nput w\r\nmove sneak w\r\n"
            b"move s\r\n")


class Wine:
    """A prefix and a home of their own; Wine's programs reach the desktop's display."""

    def __init__(self, work, display):
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("XDG_", "QT_", "WINE"))}
        home = os.path.join(work, "home")
        os.makedirs(home)
        self.env.update(WINEPREFIX=os.path.join(work, "prefix"), HOME=home, WINEDEBUG="-all",
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        # No menu entries in the host's desktop, no Mono or Gecko prompts.
                        WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml=",
                        LANG="en_US.UTF-8")
        self.env.pop("LANGUAGE", None)
        self.env.pop("LC_ALL", None)
        self.env.pop("LC_MESSAGES", None)
        quiet = dict(self.env)
        quiet.pop("DISPLAY", None)
        subprocess.run(["wine", "wineboot", "--init"], env=quiet, capture_output=True, check=True)
        self.wait()
        # Windows has Courier New and a sans-serif dialog face; Debian's Wine has neither, and
        # takes these faces of the host for them, as fontconfig does for the Linux program.
        for face, stand_in in (("Courier New", "Liberation Mono"), ("Tahoma", "DejaVu Sans"),
                               ("MS Shell Dlg", "DejaVu Sans"), ("MS Shell Dlg 2", "DejaVu Sans")):
            self.run("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", face,
                     "/d", stand_in, "/f")
        self.env["DISPLAY"] = display

    def run(self, *args):
        done = subprocess.run(["wine", *args], env=self.env, capture_output=True, timeout=120)
        return done.returncode, done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")

    def wait(self):
        """Until every program of the prefix has ended."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=120)

    def stop(self):
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)

    def windows_path(self, path):
        return subprocess.run(["winepath", "-w", path], env=self.env, capture_output=True,
                              text=True, check=True).stdout.strip()

    def registry(self):
        """The program's key as `reg query` lists it: name -> (type, data); None when missing."""
        status, out = self.run("reg", "query", KEY)
        if status != 0:
            return None
        values = {}
        for line in out.splitlines():
            found = re.match(r"^    (\S+)    (REG_\w+)    ?(.*)$", line)
            if found:
                values[found.group(1)] = (found.group(2), found.group(3))
        return values


class WineEditor(Editor):
    """The program started under Wine; its windows are found by name, as Wine's X windows carry
    the pid of no Windows process."""

    def __init__(self, wine, args=(), cwd=None, timeout=60.0):
        self.home = wine.env["HOME"]
        self.proc = subprocess.Popen(["wine", os.path.join(FOLDER, "script-velkar.exe"), *args],
                                     env=wine.env, cwd=cwd, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        Editor.running.append(self)
        self.window = wait_for(lambda: self.window_titled(rf"^{CAPTION}"), "the main window",
                               timeout)
        wait_for(lambda: self.active_title().startswith(CAPTION),
                 "the main window to have the focus", timeout)

    def windows(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                              capture_output=True, text=True).stdout.split()


def window_shot(window, path):
    """The window with the window manager's frame, as a PNG of few colours."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["import", "-window", window, "-frame", "-strip", "-colors", "64",
                    f"PNG8:{path}"], check=True)


def geometry(window):
    """Where the window's client area is on the screen (xdotool's own answer counts the frame of
    a reparented Wine window twice)."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                         check=True).stdout
    field = {name: int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (field["Absolute upper-left X"], field["Absolute upper-left Y"], field["Width"],
            field["Height"])


def settled(region, quiet=0.3):
    """The region looks the same for a moment: what the program draws after an action is drawn."""
    first = Watch(region).before
    time.sleep(quiet)
    return Watch(region).before == first


def popups(editor):
    """The program's mapped windows but its main window: its menus and dialogs. Wine makes them
    X windows of one client, whose ids share the bits above the server's resource mask."""
    client = int(editor.window, 0) & ~0x1FFFFF
    return {w for w in windows("") if int(w, 0) & ~0x1FFFFF == client and w != editor.window}


def menu(editor, *keys):
    """A menu command by its access keys, each once the menu the one before opens is drawn: a
    key that comes sooner reaches the window rather than the menu."""
    for key in keys[:-1]:
        before = popups(editor)
        editor.keys(key)
        opened = wait_for(lambda: next(iter(popups(editor) - before), None),
                          f"the menu of {key} to open")
        wait_for(lambda: settled(geometry(opened)), f"the menu of {key} to be drawn")
    editor.keys(keys[-1])


def status_bar(editor):
    x, y, width, height = geometry(editor.window)
    return (x, y + height - 28, width, 28)


def script_box_region(editor):
    """The start of the script box's first lines, below the menu bar and the comment box and
    left of where the Tools menu opens."""
    x, y, _, _ = geometry(editor.window)
    return (x + 2, y + 50, 120, 60)


def edit_reverse_save_and_the_registry(wine, work):
    """A fresh start on a script named on the command line: a line typed, Tools > Reverse
    Script, Ctrl+S and File > Exit; the file's bytes, and the settings in the registry, with
    Windows' own form of the paths."""
    scripts = os.path.join(work, "scripts")
    os.makedirs(scripts)
    path = os.path.join(scripts, "tower.vlk")
    with open(path, "wb") as f:
        f.write(SCRIPT)
    editor = WineEditor(wine, ["tower.vlk"], cwd=scripts)
    editor.wait_title(r"\[tower\.vlk\]", "the script named on the command line open")
    editor.keys("ctrl+End", "Return")
    editor.type(TYPED)
    # Tools > Reverse Script, by its access keys.
    watch = Watch(script_box_region(editor))
    menu(editor, "alt+t", "r")
    watch.wait_change("the script box to show the reversed script")
    if SHOTS:
        wait_for(lambda: settled(status_bar(editor)), "the status bar to show the result")
        window_shot(editor.window, os.path.join(SHOTS, "main-window.png"))
    editor.keys("ctrl+s")
    wait_bytes(path, REVERSED, "Ctrl+S to write the reversed script")
    menu(editor, "alt+f", "x")
    editor.wait_exit(60)
    wine.wait()
    values = wine.registry()
    if values is None:
        raise StepFailed(f"no key {KEY} after the first run")
    folder = wine.windows_path(scripts).rstrip("\\") + "\\"
    expected = {"Path": ("REG_SZ", folder), "StartUp": ("REG_DWORD", "0x0"),
                "Reopen1": ("REG_SZ", wine.windows_path(path))}
    for slot in range(2, 6):
        expected[f"Reopen{slot}"] = ("REG_SZ", "")
    wrong = [f"{name}: expected {value}, found {values.get(name)}"
             for name, value in expected.items() if values.get(name) != value]
    if wrong:
        raise StepFailed("in the registry, " + "; ".join(wrong))


def reopen_through_file_reopen(wine, work):
    """The next start, with no file named, opens the script of the run before by File > Reopen."""
    path = os.path.join(work, "scripts", "tower.vlk")
    editor = WineEditor(wine)
    editor.wait_title(f"^{CAPTION}$", "the window without a script")
    menu(editor, "alt+f", "r", "1")
    editor.wait_title(r"\[tower\.vlk\]", "File > Reopen > 1 to open the script")
    menu(editor, "alt+f", "x")
    editor.wait_exit(60)
    if read_bytes(path) != REVERSED:
        raise StepFailed(f"the script changed: {read_bytes(path)!r}")


def installer_first_page(wine, work):
    """The installer's first page, as a double-click starts it, then Cancel and Yes."""
    installers = glob.glob(os.path.join(os.path.dirname(FOLDER), "script-velkar-*-setup.exe"))
    if not installers:
        raise StepFailed(f"no installer beside {FOLDER}")
    proc = subprocess.Popen(["wine", installers[0]], env=wine.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        page = wait_for(lambda: first_window(r"Script Velkar.*Setup"), "the installer's window", 60)
        wait_for(lambda: settled(geometry(page)), "the installer's page to settle")
        window_shot(page, os.path.join(SHOTS, "installer.png"))
        # Escape is Cancel, which asks first, in a box of the same title.
        subprocess.run(["xdotool", "windowactivate", "--sync", page, "key", "Escape"],
                       capture_output=True)
        question = wait_for(lambda: next((w for w in windows(r"Script Velkar.*Setup")
                                          if w != page), None), "the question to leave", 20)
        subprocess.run(["xdotool", "windowactivate", "--sync", question, "key", "alt+y"],
                       capture_output=True)
        proc.wait(60)
    finally:
        if proc.poll() is None:
            proc.kill()


def windows(pattern):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                          capture_output=True, text=True).stdout.split()


def first_window(pattern):
    return next(iter(windows(pattern)), None)


SCENARIOS = [edit_reverse_save_and_the_registry, reopen_through_file_reopen]


def main():
    os.makedirs(RESULTS, exist_ok=True)
    work = tempfile.mkdtemp(prefix="velkar-windows-")
    passed = failed = 0
    try:
        with Desktop() as desktop:
            wine = Wine(work, desktop.display)
            try:
                scenarios = SCENARIOS + ([installer_first_page] if SHOTS else [])
                for scenario in scenarios:
                    started = time.monotonic()
                    try:
                        scenario(wine, work)
                        passed += 1
                        print(f"ok   {scenario.__name__} ({time.monotonic() - started:.1f} s)",
                              flush=True)
                    except Exception as error:
                        failed += 1
                        shot = os.path.join(RESULTS, f"{scenario.__name__}.png")
                        screenshot(shot)
                        print(f"FAIL {scenario.__name__}: {error}\n     screenshot: {shot}",
                              flush=True)
                        if not isinstance(error, StepFailed):
                            traceback.print_exc()
                    finally:
                        Editor.stop_all()
                        wine.stop()
            finally:
                wine.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
