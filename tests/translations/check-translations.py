#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the translations: lupdate run over the program's sources changes no .ts file (so every
text of the sources is in each, and none is left over), no entry is unfinished or obsolete, and
each translation keeps its source's place markers (%1, %2 ...) and, where the source has one, an
access key.

    check-translations.py LUPDATE INCLUDE_DIR TS_FILE... -- SOURCE..."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def access_key(text):
    match = re.search(r"&([^&])", text.replace("&&", ""))
    return match.group(1) if match else None


def problems_of(ts):
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{ts.name}: {name}: {source!r}"
            kind = translation.get("type")
            if kind:
                problems.append(f"{where} is {kind}")
                continue
            text = translation.text or ""
            if not text:
                problems.append(f"{where} has no translation")
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                problems.append(f"{where}: {text!r} does not keep its place markers")
            if (access_key(source) is None) != (access_key(text) is None):
                problems.append(f"{where}: {text!r} differs in having an access key")
    return problems


def main():
    split = sys.argv.index("--")
    lupdate, include, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:split]
    sources = sys.argv[split + 1:]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in map(pathlib.Path, ts_files):
            copy = pathlib.Path(folder) / ts.name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", include, *sources,
                        "-ts", *map(str, copies)], check=True)
        for ts, copy in zip(map(pathlib.Path, ts_files), copies):
            if copy.read_bytes() != ts.read_bytes():
                problems.append(f"{ts.name}: lupdate changes it; run the update_translations "
                                "target and translate what it marks unfinished")
            problems += problems_of(copy)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
