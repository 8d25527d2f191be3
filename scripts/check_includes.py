#!/usr/bin/env python3
"""Fails when a folder of src/ includes a folder that comes later in the order that
src/README.md states, so the game's folders never form an include cycle."""

import pathlib
import re
import sys

# Lowest first: a folder may include itself and the folders before it.
ORDER = ["classes", "consumables", "core", "components", "effects", "hud", "player", "spells",
         "systems", "behaviors", "enemies", "maps", "replay", "popup", "screens", "debug", "main"]
INCLUDE = re.compile(r'\s*#\s*include\s+"src/([^/"]+)/')


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    src = root / "src"
    rank = {folder: i for i, folder in enumerate(ORDER)}
    errors = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(src).parts[0]
        shown = path.relative_to(root)
        if folder not in rank:
            errors.append(f"{shown}: folder src/{folder} is not in the order of scripts/check_includes.py")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or match.group(1) == folder:
                continue
            target = match.group(1)
            if target not in rank:
                errors.append(f"{shown}:{number}: includes src/{target}, a folder not in the order")
            elif rank[target] > rank[folder]:
                errors.append(f"{shown}:{number}: src/{folder} may not include src/{target}, "
                              f"which comes later in the order: {' < '.join(ORDER)}")
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
