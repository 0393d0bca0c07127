# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills the command line's save at random moments on each kind of target and checks that no
outcome loses a byte: the target holds its old bytes or its new ones, or, for a file that must be
written where it stands, a backup holds the old bytes beside whatever the file holds. A save killed
between naming its new file and renaming it over the target leaves the old bytes in the target and
the whole new ones under the hidden name ".a.vlk.velkar-new". Whatever a save leaves, the next open
says where it is. A FIFO stays a FIFO and its reader gets a beginning of the new bytes.
Usage: kill_saves.py PROGRAM [RUNS [SLOW_RENAME]], SLOW_RENAME being a library that makes each
rename wait (tests/cli/SlowRename.cpp), for one more kind of target whose renames are slow."""

import collections
import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time

PROGRAM = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/script-velkar")
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
SLOW_RENAME = os.path.abspath(sys.argv[3]) if len(sys.argv) > 3 else None
ROOT = os.geteuid() == 0
NOBODY = 65534
BACKUP = ".velkar-backup"
NEW_COPY = ".a.vlk.velkar-new"

# A script large enough that writing it takes a while: 16 MB of movement lines.
LINES = ["move n", "move sneak e", "put w", "move go up", "move s", "move sneak nw", "look"]


def make_script():
    chance = random.Random(7)
    body = "\r\n".join(chance.choice(LINES) for _ in range(1_600_000))
    return ("#tower\r\n" + body).encode()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


class Kind:
    """One kind of target: how it is laid out, how the program is run on it, where its backups
    may go, and when its write has begun."""

    def __init__(self, name, work):
        self.name = name
        self.work = work
        self.folder = os.path.join(work, name.replace(" ", "-"))
        self.cache = os.path.join(work, "cache-" + name.replace(" ", "-"))
        self.target = os.path.join(self.folder, "a.vlk")
        self.program = PROGRAM

    def prepare(self, old):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.cache, ignore_errors=True)
        os.makedirs(self.folder)
        os.makedirs(self.cache)
        os.chmod(self.cache, 0o777)
        write(self.target, old)

    def backups(self):
        found = [os.path.join(self.folder, n) for n in os.listdir(self.folder)
                 if n.endswith(BACKUP)]
        deeper = os.path.join(self.cache, "script-velkar", "backups")
        if os.path.isdir(deeper):
            found += [os.path.join(deeper, n) for n in os.listdir(deeper)]
        return found

    def new_copies(self):
        return [os.path.join(self.folder, n) for n in os.listdir(self.folder)
                if n.startswith(NEW_COPY)]

    def names(self):
        return ["a.vlk"]

    def command(self):
        return [self.program, "--apply", "reverse", self.target]

    def popen_options(self):
        return {}

    def writing(self, proc):
        """Whether the write has begun: the backup is there, or the program holds the unnamed
        file that replaces the target."""
        if self.backups():
            return True
        try:
            fds = os.listdir(f"/proc/{proc.pid}/fd")
        except OSError:
            return False
        for fd in fds:
            try:
                link = os.readlink(f"/proc/{proc.pid}/fd/{fd}")
            except OSError:
                continue
            if link.startswith(self.folder + "/#") or link.startswith(self.folder + "/.a.vlk"):
                return True
        return False

    def outcome(self, old, new):
        copies = self.new_copies()
        names = set(os.listdir(self.folder)) - {os.path.basename(b) for b in self.backups()}
        names -= {os.path.basename(c) for c in copies}
        if names != set(self.names()):
            return None, f"files left: {sorted(names)}"
        held = read(self.target)
        if copies:
            if len(copies) > 1 or self.backups():
                return None, f"more than the new bytes left: {copies + self.backups()}"
            if read(copies[0]) != new or held != old:
                return None, "a hidden copy that is not the new bytes beside the old"
            return "old, and the new bytes under the hidden name", None
        for other in self.names()[1:]:
            if read(os.path.join(self.folder, other)) != held:
                return None, "the names of the file differ"
        backups = self.backups()
        if len(backups) > 1:
            return None, f"more than one backup: {backups}"
        if backups and read(backups[0]) != old:
            return None, "a backup without the old bytes"
        if held == old:
            return ("old, and a backup of it" if backups else "old"), None
        if held == new:
            return ("new, and a backup of the old" if backups else "new"), None
        if backups:
            return "cut short, the old bytes in the backup", None
        return None, f"{len(held)} bytes, neither old nor new, and no backup"


class SlowRename(Kind):
    """A file with one name whose save waits before its rename, as on a loaded machine."""

    def popen_options(self):
        return {"env": dict(os.environ, LD_PRELOAD=SLOW_RENAME)}


class TwoNames(Kind):
    def prepare(self, old):
        super().prepare(old)
        os.link(self.target, os.path.join(self.folder, "b.vlk"))

    def names(self):
        return ["a.vlk", "b.vlk"]


class UnwritableFolder(Kind):
    """A file the user may write in a folder the user may not: the program runs as nobody when
    the test runs as root."""

    def prepare(self, old):
        super().prepare(old)
        os.chmod(self.target, 0o666)
        os.chmod(self.folder, 0o755 if ROOT else 0o555)

    def popen_options(self):
        options = {"env": dict(os.environ, XDG_CACHE_HOME=self.cache)}
        if ROOT:
            options.update(as_user(NOBODY))
        return options


def as_user(uid):
    return {"user": uid, "group": uid, "extra_groups": []}


def copy_for(uid, work):
    """The program copied, with the module beside it, into a folder of work that the user may
    enter, since the build may sit in a home that only its owner enters (as /root and every
    Debian home do); and why the user cannot run the copy, or None."""
    folder = os.path.join(work, "program")
    os.mkdir(folder)
    os.chmod(folder, 0o755)
    built = os.path.dirname(PROGRAM)
    for name in [os.path.basename(PROGRAM)] + [n for n in os.listdir(built)
                                              if n.startswith("lib") and n.endswith(".so")]:
        shutil.copy(os.path.join(built, name), folder)
        os.chmod(os.path.join(folder, name), 0o755)
    copy = os.path.join(folder, os.path.basename(PROGRAM))
    try:
        done = subprocess.run([copy, "--version"], capture_output=True, **as_user(uid))
    except OSError as error:
        return copy, str(error)
    if done.returncode != 0:
        return copy, f"status {done.returncode}: {done.stderr.decode(errors='replace').strip()}"
    return copy, None


class Fifo(Kind):
    """--output onto a FIFO whose reader takes whatever comes."""

    def prepare(self, old):
        super().prepare(old)
        self.input = os.path.join(self.folder, "in.vlk")
        os.rename(self.target, self.input)
        os.mkfifo(self.target)
        self.got = bytearray()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        with open(self.target, "rb", buffering=0) as fifo:
            while chunk := fifo.read(1 << 16):
                self.got += chunk

    def command(self):
        return [self.program, "--apply", "reverse", self.input, "--output", self.target]

    def writing(self, proc):
        return len(self.got) > 0

    def outcome(self, old, new):
        # The reader is let go by opening the FIFO once more, should the program have been killed
        # before it opened it.
        deadline = time.monotonic() + 10
        while self.reader.is_alive() and time.monotonic() < deadline:
            try:
                os.close(os.open(self.target, os.O_WRONLY | os.O_NONBLOCK))
            except OSError:  # the reader is not at its open yet
                time.sleep(0.001)
            self.reader.join(0.01)
        if not stat.S_ISFIFO(os.stat(self.target).st_mode):
            return None, "the FIFO was replaced"
        got = bytes(self.got)
        if not new.startswith(got):
            return None, "the reader got bytes that do not begin the new ones"
        return ("whole" if got == new else "a beginning" if got else "nothing"), None


def leftover_not_told(kind):
    """The next open of a file whose save left a backup or its new bytes says where they are."""
    left = (kind.backups() + kind.new_copies())[0]
    done = subprocess.run([kind.program, "--apply", "delete-put", kind.target, "--output",
                           os.devnull], capture_output=True, **kind.popen_options())
    told = done.stderr.decode(errors="replace")
    if "A save of this file did not finish" not in told or left not in told:
        return f"the next open did not say where {left} is: {told!r}"
    return None


def run_once(kind, old, kill_at):
    """Runs the program on a fresh target; kill_at(proc, started) says when to kill it, or None
    to let it finish. Returns the run's length in seconds and when its write began."""
    kind.prepare(old)
    started = time.monotonic()
    proc = subprocess.Popen(kind.command(), stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, **kind.popen_options())
    began = None
    while proc.poll() is None:
        now = time.monotonic() - started
        if began is None and kind.writing(proc):
            began = now
        if kill_at and kill_at(now, began):
            proc.send_signal(signal.SIGKILL)
            break
        time.sleep(0.0002)
    proc.wait()
    errors = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    return time.monotonic() - started, began, proc.returncode, errors


def main():
    work = tempfile.mkdtemp(prefix="kill-saves-")
    os.chmod(work, 0o755)
    # A home of the test's own, which the saves run as nobody may read too: the tools of the way
    # back read the exit pairs from the settings store there.
    home = os.path.join(work, "home")
    os.mkdir(home)
    os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                      XDG_STATE_HOME=os.path.join(home, ".local", "state"),
                      XDG_CACHE_HOME=os.path.join(home, ".cache"))
    old = make_script()
    kinds = [Kind("one name", work), TwoNames("two names", work),
             UnwritableFolder("unwritable folder", work), Fifo("fifo", work)]
    skipped = []
    if ROOT:
        # The unwritable folder's saves run as nobody, who needs a program it may reach.
        copy, unreachable = copy_for(NOBODY, work)
        if unreachable:
            skipped.append(f"unwritable folder: nobody cannot run {copy} ({unreachable})")
            kinds = [k for k in kinds if not isinstance(k, UnwritableFolder)]
        for kind in kinds:
            if isinstance(kind, UnwritableFolder):
                kind.program = copy
    if SLOW_RENAME:
        kinds.append(SlowRename("one name, slow renames", work))
    # The new bytes, from a run that is let finish.
    kinds[0].prepare(old)
    subprocess.run([PROGRAM, "--apply", "reverse", kinds[0].target], check=True)
    new = read(kinds[0].target)
    chance = random.Random(int(os.environ.get("VELKAR_KILL_SEED", "0")) or None)
    passed = failed = 0
    report = []
    for kind in kinds:
        length, began, status, errors = run_once(kind, old, None)
        outcome, problem = kind.outcome(old, new)
        if status != 0 or outcome not in ("new", "whole"):
            print(f"FAIL {kind.name}: an unkilled save ended with {status} {errors!r}, "
                  f"{outcome or problem}")
            failed += 1
            continue
        began = began if began is not None else 0.8 * length
        counts = collections.Counter()
        for run in range(RUNS):
            if run % 4 == 0:
                # Anywhere in the run, reading and the tool included.
                at = chance.uniform(0, length * 1.1)
                kill = lambda now, write_began, at=at: now >= at
            else:
                # Within the write, counted from when it began.
                delay = chance.uniform(0, (length - began) * 1.2)
                kill = lambda now, write_began, delay=delay: (
                    write_began is not None and now >= write_began + delay)
            run_once(kind, old, kill)
            outcome, problem = kind.outcome(old, new)
            if not problem and ("backup" in outcome or "hidden" in outcome):
                problem = leftover_not_told(kind)
            if problem:
                print(f"FAIL {kind.name}, run {run + 1}: {problem}")
                failed += 1
            else:
                counts[outcome] += 1
                passed += 1
        report.append((kind.name, counts))
    shutil.rmtree(work, ignore_errors=True)
    for name, counts in report:
        print(f"{name}: " + ", ".join(f"{what} {n}" for what, n in sorted(counts.items())))
    for reason in skipped:
        print(f"skipped {reason}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
