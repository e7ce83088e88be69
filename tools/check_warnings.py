#!/usr/bin/env python3
"""Fails unless every C++ file of a configured build compiles with warnings as errors.

Usage: python3 tools/check_warnings.py BUILD_DIR (default build/release; it must be configured, since it reads
BUILD_DIR/compile_commands.json). Every translation unit the build compiles (game, tests, benchmarks) must carry
-Wall -Wextra -Werror and must not turn warnings back off (-Wno-error, -w). Then one command line of each kind
(module, test, benchmark) compiles a file holding one warning, and that compile must fail: the flags are not only
present but in force.
"""

import json
import os
import shlex
import subprocess
import sys
import tempfile

REQUIRED = ("-Wall", "-Wextra", "-Werror")
CANARY = "int Canary() {\n    int unused = 0;\n    return 1;\n}\n"


def arguments(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def kind(path, root):
    top = os.path.relpath(path, root).split(os.sep)[0]
    return top if top in ("src", "tests", "bench") else None


def canary_fails(entry, source):
    args = arguments(entry)
    out = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD") or os.path.abspath(os.path.join(entry["directory"], arg)) == entry["file"]:
            continue
        out.append(arg)
    command = out + ["-fsyntax-only", source]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return result.returncode != 0 and "unused" in result.stderr


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "release")
    database = os.path.join(build, "compile_commands.json")
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    try:
        with open(database, encoding="utf-8") as file:
            entries = json.load(file)
    except (OSError, ValueError) as error:
        print(f"check_warnings: cannot read {database}: {error} (configure the build first)", file=sys.stderr)
        return 1

    lacking = []
    first_of_kind = {}
    for entry in entries:
        entry["file"] = os.path.abspath(os.path.join(entry["directory"], entry["file"]))
        top = kind(entry["file"], root)
        if top is None or not entry["file"].endswith((".cpp", ".cc")):
            continue
        args = arguments(entry)
        missing = [flag for flag in REQUIRED if flag not in args]
        missing += [arg for arg in args if arg.startswith("-Wno-error") or arg == "-w"]
        if missing:
            lacking.append(f"{os.path.relpath(entry['file'], root)}: {' '.join(missing)}")
        first_of_kind.setdefault(top, entry)

    failed = False
    if lacking:
        print(f"check_warnings: {len(lacking)} file(s) do not compile with warnings as errors "
              "(missing flag, or -Wno-error); does the target link arena_options?", file=sys.stderr)
        for line in lacking:
            print(f"  {line}", file=sys.stderr)
        failed = True
    if "src" not in first_of_kind:
        print(f"check_warnings: {database} lists no file under src/", file=sys.stderr)
        failed = True

    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "Canary.cpp")
        with open(source, "w", encoding="utf-8") as file:
            file.write(CANARY)
        for top, entry in sorted(first_of_kind.items()):
            if not canary_fails(entry, source):
                print(f"check_warnings: a warning does not fail the compile of {top}/ "
                      f"(flags of {os.path.relpath(entry['file'], root)})", file=sys.stderr)
                failed = True

    if failed:
        return 1
    counted = sum(1 for entry in entries if kind(entry["file"], root))
    print(f"check_warnings: all {counted} C++ files of {build} compile with warnings as errors "
          f"(a warning fails {', '.join(sorted(first_of_kind))})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
