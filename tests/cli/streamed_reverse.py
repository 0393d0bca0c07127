# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line's `--apply reverse` of a file, and its tools that rewrite each line where it
stands, which work on the file's bytes as they read them, give what the whole way through the text
gives (the same tool on standard input, which is read whole): the same bytes into a file and to
standard output, and the same kept lines for --report, for every encoding the program reads and
every shape of file. With "big", each file is made past
64 MiB in a temporary folder, and the reversal of each holds at most 32 MiB of memory.
Usage: streamed_reverse.py PROGRAM [big]"""

import os
import subprocess
import sys
import tempfile

PROGRAM = os.path.abspath(sys.argv[1] if sys.argv[1] != "--peak" else sys.argv[3])
BIG = len(sys.argv) > 2 and sys.argv[2] == "big"
MOST_MEMORY_KIB = 32 * 1024
ENVIRONMENT = dict(os.environ)

TOOLS = ["reverse", "insert-move-sneak"]
LINES = ["move n", "move sneak e", "put w", "move go up", "", "look", "move n ", "zoë",
         "move sneak down", "\t", "Move sw"]
FORMS = {
    "UTF-8": lambda text: text.encode(),
    "UTF-8 with its mark": lambda text: b"\xef\xbb\xbf" + text.encode(),
    "Latin-1": lambda text: text.encode("latin-1"),
    "Latin-1 with a mark": lambda text: b"\xef\xbb\xbf" + text.encode("latin-1"),
    "UTF-16LE": lambda text: b"\xff\xfe" + text.encode("utf-16-le"),
    "UTF-16BE": lambda text: b"\xfe\xff" + text.encode("utf-16-be"),
}
# Header, breaks and whether a break ends the file.
SHAPES = [("#A long way", ["\r\n"], True), ("#A long way", ["\n"], False),
          ("#", ["\r"], True), ("#Mixed", ["\r\n", "\n", "\r"], False),
          ("", ["\n"], True), ("#Only a header", [], False)]


def script(header, breaks, final, lines):
    if not breaks:
        return header
    body = "".join(LINES[k % len(LINES)] + breaks[k % len(breaks)] for k in range(lines))
    return header + breaks[0] + (body if final else body[:-len(breaks[(lines - 1) % len(breaks)])])


def run(tool, arguments, stdin=None, stdout=None):
    """Status, standard error and the peak KiB of one run, which a small process of this script
    starts and waits for, since a child forked from this one would count this one's memory."""
    command = [PROGRAM, "--apply", tool, *arguments]
    with open(os.devnull if stdin is None else stdin, "rb") as given, \
            tempfile.NamedTemporaryFile("r") as peak:
        process = subprocess.run([sys.executable, __file__, "--peak", peak.name] + command
                                 if BIG else command, stdin=given, env=ENVIRONMENT,
                                 stdout=stdout or subprocess.DEVNULL, stderr=subprocess.PIPE)
        return process.returncode, process.stderr, int(peak.read() or 0)


def peak_of(into, command):
    """Runs the command and writes its peak KiB into the file `into`; its status is this one's."""
    child = os.fork()
    if child == 0:
        os.execv(command[0], command)
    _, status, usage = os.wait4(child, 0)
    with open(into, "w") as out:
        out.write(str(usage.ru_maxrss))
    return os.waitstatus_to_exitcode(status)


def check(work, name, data, tool="reverse"):
    source = os.path.join(work, "in.vlk")
    target = os.path.join(work, "out.vlk")
    with open(source, "wb") as out:
        out.write(data)
    outcomes = []
    # Only a way back has kept lines to report.
    report = ["--report"] if tool == "reverse" else []
    status, error, peak = run(tool, [source, "--output", target, *report])
    with open(target, "rb") as made:
        outcomes.append(("into a file", status, made.read(), error, peak))
    printed = os.path.join(work, "printed.vlk")
    with open(printed, "wb") as out:
        status, error, peak = run(tool, [source, "--output", "-", *report], stdout=out)
    with open(printed, "rb") as made:
        outcomes.append(("to standard output", status, made.read(), error, peak))
    os.remove(printed)
    # The whole way, named as the others are: into the same target, or to standard output.
    status, error, _ = run(tool, ["-", "--output", target, *report], stdin=source)
    with open(target, "rb") as made:
        whole = (status, made.read(), error)
    with open(printed, "wb") as out:
        status, error, _ = run(tool, ["-", "--output", "-", *report], stdin=source, stdout=out)
    with open(printed, "rb") as made:
        wholeOut = (status, made.read(), error)
    failures = []
    for (way, status, made, error, peak), expected in zip(outcomes, (whole, wholeOut)):
        if (status, made, error) != expected:
            failures.append(f"{name}, {way}: status {status}, {len(made)} bytes, "
                            f"{len(error)} bytes of report; the whole way: status {expected[0]}, "
                            f"{len(expected[1])} bytes, {len(expected[2])} bytes of report")
        if BIG and peak > MOST_MEMORY_KIB:
            failures.append(f"{name}, {way}: {peak} KiB at the peak")
    if whole[0] != 0 or not whole[1]:
        failures.append(f"{name}: the whole way gave status {whole[0]}")
    for path in (source, target, printed):
        os.remove(path)
    return failures


def main():
    failures = []
    with tempfile.TemporaryDirectory() as work:
        # A home of its own, whose settings and saves are the run's alone.
        home = os.path.join(work, "home")
        ENVIRONMENT.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_STATE_HOME=os.path.join(home, ".local", "state"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"))
        for k, (form, encode) in enumerate(FORMS.items()):
            # Past the limit, each encoding in a shape of its own that has lines.
            shapes = [SHAPES[k % (len(SHAPES) - 1)]] if BIG else SHAPES
            for header, breaks, final in shapes:
                # Lines enough that the file passes the old limit of 64 MiB in every encoding.
                lines = 10_000_000 if BIG else 2_000
                data = encode(script(header, breaks, final, lines))
                if BIG:
                    assert len(data) > 64 * 1024 * 1024, len(data)
                shape = f"{breaks!r} {'with' if final else 'without'} a final break, " \
                        f"header {header!r}"
                # A tool that rewrites each line where it stands, in the first encoding past the
                # limit and in every one below it.
                for tool in TOOLS if not BIG or k == 0 else TOOLS[:1]:
                    failures += check(work, f"{tool}, {form}, {shape}", data, tool)
        failures += check(work, "an empty file", b"")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(peak_of(sys.argv[2], sys.argv[3:]) if sys.argv[1] == "--peak" else main())
