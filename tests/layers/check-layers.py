#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that no layer includes a layer above it: every `#include "FOLDER/..."` in a source or
header of a layer's folder names that folder or one before it in LAYER..., the layers lowest
first. Folders that are no layer (the pictures of resources/) are not checked.

    check-layers.py SOURCE_DIR LAYER..."""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"/]+)/[^"]*"', re.MULTILINE)


def upward_includes(root, layers):
    rank = {layer: place for place, layer in enumerate(layers)}
    for layer in layers:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                folder = match.group(1)
                if rank.get(folder, -1) > rank[layer]:
                    line = text.count("\n", 0, match.start()) + 1
                    yield (f"{path.relative_to(root)}:{line}: {layer} includes "
                           f"{match.group(0).strip()}, a layer above it")


def main():
    root, layers = pathlib.Path(sys.argv[1]), sys.argv[2:]
    problems = list(upward_includes(root, layers))
    for problem in problems:
        print(problem)
    print(f"{len(problems)} upward includes in {' < '.join(layers)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
