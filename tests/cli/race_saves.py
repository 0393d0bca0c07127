# SPDX-License-Identifier: GPL-3.0-or-later
"""Saves into a sticky, world-writable folder while another user in it swaps a link to a file of
the saving user's in at every rename and every backup it sees, and plants links at the backups'
names, at the target's and at a folder's beforehand. No file outside the target and its backup may
change owner, mode or bytes, and nothing may be made where a planted link leads. Needs root, to be
the three users: root, daemon and nobody. Usage: race_saves.py PROGRAM SWAPPER [SAVES]"""

import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile

PROGRAM = os.path.abspath(sys.argv[1])
SWAPPER = os.path.abspath(sys.argv[2])  # tests/cli/LinkSwapper.cpp
SAVES = int(sys.argv[3]) if len(sys.argv) > 3 else 200
NOBODY, DAEMON = 65534, 1
SKIPPED = 77
SCRIPT = b"#tower\r\nmove n\r\nmove sneak e\r\nput w\r\n"

# The names the other user owns in the folder, and so may replace.
TARGETS = ("a.vlk", "b.vlk", "a.svg")


def state(path):
    try:
        s = os.lstat(path)
    except FileNotFoundError:
        return None
    with open(path, "rb") as f:
        return (s.st_uid, s.st_gid, stat.S_IMODE(s.st_mode), f.read())


def restore(path, was):
    uid, gid, mode, data = was
    with open(path, "wb") as f:
        f.write(data)
    os.chown(path, uid, gid)
    os.chmod(path, mode)


def as_user(uid):
    return {"user": uid, "group": uid, "extra_groups": []}


def copies_for_the_users(work):
    """The program, with the module beside it, and the swapper copied into a folder of work that
    every user may enter, since the build may sit in a home that only its owner enters (as /root
    and every Debian home do); and why daemon or nobody cannot run them, or None."""
    folder = os.path.join(work, "programs")
    os.mkdir(folder)
    os.chmod(folder, 0o755)
    built = os.path.dirname(PROGRAM)
    files = [PROGRAM, SWAPPER] + [os.path.join(built, n) for n in os.listdir(built)
                                  if n.startswith("lib") and n.endswith(".so")]
    for path in files:
        shutil.copy(path, folder)
        os.chmod(os.path.join(folder, os.path.basename(path)), 0o755)
    program, swapper = (os.path.join(folder, os.path.basename(p)) for p in (PROGRAM, SWAPPER))
    for uid in (DAEMON, NOBODY):
        try:
            done = subprocess.run([program, "--version"], capture_output=True, **as_user(uid))
        except OSError as error:
            return program, swapper, f"user {uid} cannot run {program}: {error}"
        if done.returncode != 0:
            return program, swapper, f"user {uid} cannot run {program}: status {done.returncode}"
    return program, swapper, None


def main():
    global PROGRAM, SWAPPER
    if os.geteuid() != 0:
        print("skipped: the race needs root to be three users")
        return SKIPPED
    work = tempfile.mkdtemp(prefix="race-saves-")
    os.chmod(work, 0o755)
    # A home of the test's own, which every user of the race may read: Reverse Script reads the
    # exit pairs from the settings store there.
    home = os.path.join(work, "home")
    os.mkdir(home)
    os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                      XDG_STATE_HOME=os.path.join(home, ".local", "state"))
    # Every save and the swapper run from the copies, the same bytes as the build's.
    PROGRAM, SWAPPER, unreachable = copies_for_the_users(work)
    if unreachable:
        shutil.rmtree(work, ignore_errors=True)
        print(f"skipped: {unreachable}")
        return SKIPPED
    shared = os.path.join(work, "shared")
    os.mkdir(shared)
    os.chmod(shared, 0o1777)
    # A file of each saving user's that the swapped links lead to.
    victims = {}
    for uid, name in ((0, "root"), (DAEMON, "daemon")):
        home = os.path.join(work, name)
        os.mkdir(home, 0o700)
        os.chown(home, uid, uid)
        victims[uid] = os.path.join(home, "secret")
        with open(victims[uid], "wb") as f:
            f.write(b"only " + name.encode() + b" reads this\n")
        os.chmod(victims[uid], 0o600)
        os.chown(victims[uid], uid, uid)
    planted = os.path.join(work, "root", "made-by-the-save")
    target = os.path.join(shared, "a.vlk")

    def fresh(names=1, mode=0o666):
        for entry in os.listdir(shared):
            if not entry.startswith(".swap"):  # the swapper's link, ready for its next swap
                os.unlink(os.path.join(shared, entry))
        with open(target, "wb") as f:
            f.write(SCRIPT)
        os.chmod(target, mode)
        os.chown(target, NOBODY, NOBODY)
        if names == 2:
            os.link(target, os.path.join(shared, "b.vlk"))

    def plant():
        # Links of the other user's at the backups' names, one leading nowhere yet.
        os.symlink(planted, target + ".velkar-backup")
        os.symlink(victims[0], target + ".velkar-backup-2")
        for n in (".velkar-backup", ".velkar-backup-2"):
            os.lchown(target + n, NOBODY, NOBODY)

    def plant_at(name, leads_to):
        os.symlink(leads_to, os.path.join(shared, name))
        os.lchown(os.path.join(shared, name), NOBODY, NOBODY)

    def planted_target():
        fresh()
        os.unlink(target)
        plant_at("a.vlk", victims[0])

    walk = os.path.join(work, "walk.vlk")
    apply = [PROGRAM, "--apply", "reverse", target]
    kinds = [
        ("root saves the other user's file", 0, lambda: fresh(), apply),
        ("root saves the other user's file of two names beside planted links", 0,
         lambda: (fresh(names=2), plant()), apply),
        ("daemon saves the other user's file", DAEMON, lambda: fresh(), apply),
        ("root writes --map over the other user's picture", 0, lambda: fresh(),
         [PROGRAM, "--map", os.path.join(shared, "a.svg"), walk]),
        ("--output of root's through the other user's link at its name", 0, planted_target,
         [PROGRAM, "--apply", "reverse", walk, "--output", target]),
        ("--output of root's through the other user's link to a folder", 0,
         lambda: (fresh(), plant_at("into", os.path.dirname(planted))),
         [PROGRAM, "--apply", "reverse", walk, "--output",
          os.path.join(shared, "into", os.path.basename(planted))]),
    ]
    with open(walk, "wb") as f:
        f.write(SCRIPT)
    failed = 0
    for name, uid, prepare, command in kinds:
        victim = victims[uid]
        before = state(victim)
        helper = subprocess.Popen([SWAPPER, shared, victim, *TARGETS],
                                  stdout=subprocess.PIPE, text=True, **as_user(NOBODY))
        helper.stdout.readline()
        errors = changed = made = 0

        def settle(mark):
            """Waits until the swapper has handled every event so far."""
            open(os.path.join(shared, mark), "wb").close()
            while (said := helper.stdout.readline()).strip() != mark:
                if not said:
                    raise SystemExit(f"FAIL {name}: the swapper ended ({helper.wait()})")

        for run in range(SAVES):
            prepare()
            if name.startswith("root writes"):
                with open(os.path.join(shared, "a.svg"), "wb") as f:
                    f.write(b"<svg/>")
                os.chown(os.path.join(shared, "a.svg"), NOBODY, NOBODY)
            settle(f".sync-prepared{run}")
            done = subprocess.run(command, capture_output=True,
                                  env=dict(os.environ, XDG_CACHE_HOME=os.path.join(work, "cache")),
                                  **({} if uid == 0 else as_user(uid)))
            errors += done.returncode != 0
            settle(f".sync{run}")
            if state(victim) != before:
                changed += 1
                restore(victim, before)
            if os.path.lexists(planted):
                made += 1
                os.unlink(planted)
        helper.send_signal(signal.SIGTERM)
        swaps = helper.stdout.read().strip()
        helper.wait()
        print(f"{name}: {SAVES} saves, {swaps} links swapped in, {errors} saves failed; "
              f"the victim changed by {changed}, a file made through a planted link by {made}")
        if changed or made:
            print(f"FAIL {name}")
            failed += 1
    shutil.rmtree(work, ignore_errors=True)
    print(f"{len(kinds) - failed} kinds passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
