#!/usr/bin/env python3
"""Writes the UI form layouts under assets/UI.

Run from anywhere: python3 tools/gen_ui.py. The output is committed; rerun after editing a form and check
the result with `arena check`. `--out DIR` writes the same files under DIR (laid out as the repository:
DIR/assets/UI/...) instead, which is how tools/check_generated.sh compares them with the committed ones.

Layouts are designed on a 1080x1920 portrait reference; anchors, not absolute positions, place everything that must
follow the window's edges, so a landscape window reads well too. Node names are the names the form classes and
tests look children up by. A form is one function in a module under tools/ui_layouts returning its root node,
plus one line in that module's FORMS; widgets several forms share live in tools/ui_layouts/widgets.py.
"""

import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui_layouts import frontend, match, success  # noqa: E402

# Every module's FORMS: layout name (the file under assets/UI) -> the function building its root. A new group of
# forms is a module under ui_layouts and one entry here.
MODULES = [
    match,
    frontend,
    success,
]


def all_forms():
    forms = {}
    for module in MODULES:
        for name, build in module.FORMS.items():
            if name in forms:
                raise SystemExit(f"layout {name} is built twice")
            forms[name] = build
    return forms


def main():
    parser = argparse.ArgumentParser(description="Writes the UI form layouts.")
    parser.add_argument("--out", metavar="DIR", help="write under DIR, laid out as the repository, instead of into it")
    options = parser.parse_args()
    folder = os.path.join(os.path.abspath(options.out) if options.out else ROOT, "assets", "UI")
    os.makedirs(folder, exist_ok=True)
    for name, build in all_forms().items():
        layout = {"name": name, "root": build()}
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8", newline="\n") as out:
            out.write(json.dumps(layout, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
