# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program in a real X server (Xvfb with openbox) as a person would: keys and
mouse through xdotool, observations through window titles, screenshots and files on disk."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time


class StepFailed(Exception):
    pass


def _run(*args, check=True):
    done = subprocess.run(args, capture_output=True, text=True)
    if check and done.returncode != 0:
        raise StepFailed(f"{' '.join(args)} failed: {done.stderr.strip()}")
    return done.stdout


class Desktop:
    """Its own Xvfb on a free display, with a window manager: openbox unless another is named."""

    def __init__(self, size=(1024, 768), window_manager=("openbox", "--sm-disable")):
        self.size = size
        self.window_manager = list(window_manager)
        self.procs = []
        self.display = None
        self.home = None

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            # A desktop that did not come up leaves nothing running behind it.
            self.__exit__(None, None, None)
            raise

    def _start(self):
        if not shutil.which("Xvfb"):
            raise StepFailed("Xvfb is not installed: the desktop tests cannot run")
        read, write = os.pipe()
        # -noreset: by default the server resets when its last client leaves, and a client that
        # connects meanwhile, such as the window manager after a first xprop, is refused.
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0",
             f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        self.procs.append(xvfb)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise StepFailed("Xvfb did not start")
        self.display = f":{number}"
        os.environ["DISPLAY"] = self.display
        if not shutil.which(self.window_manager[0]):
            raise StepFailed(f"{self.window_manager[0]} is not installed")
        # Its files go to a home of its own, never the user's.
        self.home = tempfile.mkdtemp(prefix="velkar-wm-")
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env["HOME"] = self.home
        # A window manager that ends before it manages the screen, as one started on a loaded
        # machine now and then does, is started once more.
        for _ in range(2):
            wm = subprocess.Popen(self.window_manager, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL, env=env)
            self.procs.append(wm)
            outcome = wait_for(lambda: "managed" if _wm_running() else
                               "ended" if wm.poll() is not None else None,
                               f"{self.window_manager[0]} to manage the screen", timeout=30)
            if outcome == "managed":
                return self
        raise StepFailed(f"{self.window_manager[0]} ended with status {wm.returncode} before it "
                         "managed the screen")

    def __exit__(self, *exc):
        for proc in reversed(self.procs):
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)


def _wm_running():
    return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in _run("xprop", "-root", check=False)


def wait_for(condition, what, timeout=20.0, every=0.05):
    """Polls the condition until it holds; the failure names what was awaited."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise StepFailed(f"timed out waiting for {what}")
        time.sleep(every)


def screenshot(path):
    _run("import", "-window", "root", path)


def screen_bytes(x, y, width, height):
    """The screen's pixels in a rectangle as one PPM image: quick to take and to compare."""
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "+repage", "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout


def grab(x, y, width, height):
    """The screen's pixels in a rectangle, as rows of (r, g, b)."""
    data = screen_bytes(x, y, width, height)
    # P6 header: magic, width, height, maximum, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        match = re.compile(rb"\s*(\S+)").match(data, pos)
        fields.append(match.group(1))
        pos = match.end()
    pos += 1
    w, h = int(fields[1]), int(fields[2])
    pixels = data[pos:pos + w * h * 3]
    return [[tuple(pixels[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)]
            for r in range(h)]


class Editor:
    """One run of the program with its own home and settings folder."""

    running = []

    def __init__(self, program, home, args=(), wait_focus=True, cwd=None, lang=None,
                 timeout=20.0):
        """lang, when given, is the only locale setting the program starts with; timeout bounds
        the wait for the main window and its focus."""
        self.home = home
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_STATE_HOME=os.path.join(home, ".local", "state"))
        env.pop("QT_QPA_PLATFORM", None)
        if lang:
            for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                env.pop(name, None)
            env["LANG"] = lang
        self.proc = subprocess.Popen([program, *args], env=env, cwd=cwd,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        Editor.running.append(self)
        self.window = wait_for(lambda: self.window_titled(r"^Morvane's Script Velkar"),
                               "the main window", timeout)
        if wait_focus:
            wait_for(lambda: _run("xdotool", "getactivewindow", check=False).strip()
                     == self.window, "the main window to have the focus", timeout)

    def settings_path(self):
        return os.path.join(self.home, ".config", "Brightfold", "Script Velkar.reg")

    # Looking.
    def windows(self):
        """The program's mapped top-level windows."""
        return _run("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid),
                    "--name", "", check=False).split()

    def name_of(self, window):
        return _run("xdotool", "getwindowname", window, check=False).strip()

    def window_titled(self, pattern):
        for window in self.windows():
            if re.search(pattern, self.name_of(window)):
                return window
        return None

    def title(self):
        return self.name_of(self.window)

    def active_title(self):
        return _run("xdotool", "getactivewindow", "getwindowname", check=False).strip()

    def wait_title(self, pattern, what=None, timeout=20.0):
        wait_for(lambda: re.search(pattern, self.title()), what or f"the caption {pattern}",
                 timeout)

    def wait_window_titled(self, pattern, what=None, timeout=20.0):
        return wait_for(lambda: self.window_titled(pattern), what or f"a window {pattern}",
                        timeout)

    def wait_gone_titled(self, pattern, what=None, timeout=20.0):
        wait_for(lambda: not self.window_titled(pattern), what or f"{pattern} to close", timeout)

    def wait_active(self, pattern, what=None, timeout=20.0):
        wait_for(lambda: re.search(pattern, self.active_title()),
                 what or f"the window {pattern} to have the focus", timeout)

    def geometry(self, window=None):
        out = _run("xdotool", "getwindowgeometry", "--shell", window or self.window)
        values = dict(line.split("=") for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def transient_for(self, window):
        """The window a dialog is kept above, as the window manager is told."""
        out = _run("xprop", "-id", window, "WM_TRANSIENT_FOR", check=False)
        found = re.search(r"window id # (0x[0-9a-f]+)", out)
        return int(found.group(1), 16) if found else None

    def above_all(self, window):
        """Whether the window asks to stand above every other program's windows."""
        return "_NET_WM_STATE_ABOVE" in _run("xprop", "-id", window, "_NET_WM_STATE", check=False)

    def frame_extents(self, window):
        out = _run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False)
        numbers = re.findall(r"\d+", out.split("=", 1)[-1]) if "=" in out else []
        return tuple(int(n) for n in numbers) if numbers else (0, 0, 0, 0)

    # Acting.
    def keys(self, *keys):
        for key in keys:
            _run("xdotool", "key", "--clearmodifiers", key)
            time.sleep(0.04)

    def type(self, text):
        _run("xdotool", "type", "--clearmodifiers", "--delay", "15", text)

    def click(self, x, y):
        _run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def activate(self, window):
        """Asks the window manager to give the window the focus, as a click on it would."""
        _run("xdotool", "windowactivate", window, check=False)

    def minimise(self, window):
        _run("xdotool", "windowminimize", window)

    def wait_exit(self, timeout=20.0):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise StepFailed("the program did not end")

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    @classmethod
    def stop_all(cls):
        for editor in cls.running:
            editor.stop()
        cls.running.clear()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def wait_bytes(path, expected, what=None, timeout=20.0):
    """Waits until the file holds exactly these bytes."""
    def holds():
        try:
            return read_bytes(path) == expected
        except OSError:
            return False
    try:
        wait_for(holds, what or f"{path} to hold {expected[:80]!r}", timeout)
    except StepFailed:
        try:
            found = read_bytes(path)[:200]
        except OSError as error:
            found = error
        raise StepFailed(f"{what or path}: expected {expected[:200]!r}, found {found!r}")


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def fresh_home():
    return tempfile.mkdtemp(prefix="velkar-desktop-")


def band_of(editor, top_from_bottom, height):
    """A band of the main window's client area, counted from its bottom edge."""
    x, y, width, full = editor.geometry()
    return (x, y + full - top_from_bottom, width, height)


def read_text(x, y, width, height):
    """The text a person reads in a rectangle of the screen, through OCR of a magnified grab."""
    grabbed = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                              "+repage", "png:-"], capture_output=True, check=True).stdout
    shot = subprocess.run(["convert", "png:-", "-colorspace", "Gray", "-scale", "400%", "png:-"],
                          input=grabbed, capture_output=True, check=True).stdout
    return subprocess.run(["tesseract", "stdin", "stdout", "--psm", "6"], input=shot,
                          capture_output=True, check=True).stdout.decode(errors="replace")


class Watch:
    """Remembers how a region of the screen looks, to wait until it looks otherwise."""

    def __init__(self, region):
        self.region = region
        self.before = grab(*region)

    def wait_change(self, what, timeout=30.0):
        wait_for(lambda: grab(*self.region) != self.before, what, timeout, every=0.1)
