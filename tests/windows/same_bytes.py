# SPDX-License-Identifier: GPL-3.0-or-later
"""Every tool of the command line gives the same bytes on Linux and on Windows (under Wine), for a
table of files in each encoding and with each kind of line break: written to a file with --output,
and from standard input to standard output, with the same status; --where prints the same too.

    same_bytes.py LINUX-PROGRAM -- WINDOWS-RUNNER... WINDOWS-PROGRAM
The Windows program is run as the last arguments name it, the runner (Wine with its prefix) first.
"""

import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Lines every tool finds work in: moves and sneaks each way, puts, other commands, blank lines for
# the double spacing, a move that leads nowhere, and letters beyond ASCII.
LINES = ["move n", "move sneak e", "put w", "", "", "look", "move ne", "sneak s", "put up",
         "move go up", "Move N", "move n ", "pick up", "zoë walks", "move sw", "put sneak se", "",
         "m", "sn", "move s"]


def text(breaks, header="#Tower walk é"):
    """The lines with their breaks: one break, or a list taken in turn."""
    if isinstance(breaks, str):
        breaks = [breaks]
    body = ""
    for k, line in enumerate(LINES):
        body += line + breaks[k % len(breaks)]
    return (header + breaks[0] if header is not None else "") + body


# name: the file's bytes
FILES = {
    "utf8 crlf": text("\r\n").encode("utf-8"),
    "utf8 lf": text("\n").encode("utf-8"),
    "utf8 lone cr": text("\r").encode("utf-8"),
    "utf8 mixed breaks, none at the end": text(["\r\n", "\n", "\r"]).rstrip("\r\n").encode("utf-8"),
    "utf8 with its mark": b"\xef\xbb\xbf" + text("\r\n").encode("utf-8"),
    "utf8 without a header": text("\r\n", header=None).encode("utf-8"),
    "latin1 crlf": text("\r\n").encode("latin-1"),
    "latin1 lf": text("\n", header="#Café").encode("latin-1"),
    "utf16le crlf": b"\xff\xfe" + text("\r\n").encode("utf-16-le"),
    "utf16le lone cr": b"\xff\xfe" + text("\r").encode("utf-16-le"),
    "utf16be crlf": b"\xfe\xff" + text("\r\n").encode("utf-16-be"),
    "utf16be lf": b"\xfe\xff" + text("\n").encode("utf-16-be"),
    "header alone": b"#only a header",
    "empty": b"",
}


def tools(help_text):
    """The tool names --help lists after "TOOL is one of:"."""
    found = re.search(r"TOOL is one of:(.*?)\.\n", help_text, re.S)
    if not found:
        raise SystemExit(f"no tool names in --help:\n{help_text}")
    return [name.strip() for name in found.group(1).split(",")]


def run(command, folder, stdin=b""):
    done = subprocess.run(command, cwd=folder, input=stdin, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def first_difference(a, b):
    at = next((k for k, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return f"from byte {at}: {a[at:at + 24]!r} on Linux, {b[at:at + 24]!r} on Windows"


class Systems:
    def __init__(self, linux, windows, work):
        self.linux = [linux]
        self.windows = windows
        self.work = work
        os.environ.update(LANG="C.UTF-8", LANGUAGE="", LC_ALL="")
        home = os.path.join(work, "home")
        os.makedirs(home)
        self.linux_env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                              XDG_STATE_HOME=os.path.join(home, "state"))

    def both(self, name, arguments, input_bytes, stdin=b""):
        """Runs the arguments on each system in a folder of its own holding in.vlk; gives each
        system's status, standard output and out.vlk (None when it wrote none)."""
        results = []
        for system, command in (("linux", self.linux), ("windows", self.windows)):
            folder = os.path.join(self.work, re.sub(r"\W+", "-", name), system)
            os.makedirs(folder)
            with open(os.path.join(folder, "in.vlk"), "wb") as f:
                f.write(input_bytes)
            if system == "linux":
                done = subprocess.run(command + arguments, cwd=folder, input=stdin,
                                      capture_output=True, timeout=120, env=self.linux_env)
                status, out, errors = done.returncode, done.stdout, done.stderr
            else:
                status, out, errors = run(command + arguments, folder, stdin)
            with open(os.path.join(folder, "in.vlk"), "rb") as f:
                kept = f.read() == input_bytes
            written = None
            if os.path.exists(os.path.join(folder, "out.vlk")):
                with open(os.path.join(folder, "out.vlk"), "rb") as f:
                    written = f.read()
            results.append((status, out, written, kept, errors))
        return results


def compare(name, results):
    (l_status, l_out, l_written, l_kept, l_errors), (w_status, w_out, w_written, w_kept,
                                                      w_errors) = results
    problems = []
    if l_status != w_status:
        problems.append(f"status {l_status} on Linux, {w_status} on Windows "
                        f"(Windows said {w_errors[:300]!r})")
    if l_out != w_out:
        problems.append("standard output " + first_difference(l_out, w_out))
    if l_written != w_written:
        if l_written is None or w_written is None:
            problems.append(f"out.vlk written on {'Windows' if l_written is None else 'Linux'} "
                            "alone")
        else:
            problems.append("out.vlk " + first_difference(l_written, w_written))
    if not (l_kept and w_kept):
        problems.append("in.vlk changed")
    if l_status == 0 and l_written is None and l_out == b"":
        problems.append("nothing written on Linux")
    return [f"{name}: {p}" for p in problems]


def main():
    if len(sys.argv) < 4 or sys.argv[2] != "--":
        raise SystemExit(__doc__)
    linux = sys.argv[1]
    if not os.access(linux, os.X_OK):
        print(f"same_bytes: no Linux program at {linux}; build it (scripts/setup) or set "
              "VELKAR_LINUX_PROGRAM", file=sys.stderr)
        return 77
    work = tempfile.mkdtemp(prefix="velkar-same-bytes-")
    try:
        systems = Systems(linux, sys.argv[3:], work)
        helps = systems.both("help", ["--help"], b"")
        names = tools(helps[0][1].decode())
        windows_names = tools(helps[1][1].decode().replace("\r\n", "\n"))
        failures = []
        if windows_names != names:
            failures.append(f"--help lists {names} on Linux, {windows_names} on Windows")
        jobs = []
        for file_name, data in FILES.items():
            for tool in names:
                jobs.append((f"{tool} on {file_name} to a file",
                             ["--apply", tool, "in.vlk", "--output", "out.vlk"], data, b""))
                jobs.append((f"{tool} on {file_name} through the standard streams",
                             ["--apply", tool, "-"], b"", data))
            jobs.append((f"--where on {file_name}", ["--where", "in.vlk"], data, b""))
        with concurrent.futures.ThreadPoolExecutor(min(8, os.cpu_count() or 2)) as pool:
            outcomes = pool.map(lambda job: compare(job[0], systems.both(*job)), jobs)
            for problems in outcomes:
                failures.extend(problems)
        for failure in failures:
            print(failure, file=sys.stderr)
        print(f"same_bytes: {len(jobs)} runs of {len(names)} tools and --where on {len(FILES)} "
              f"files, {len(failures)} differences")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
