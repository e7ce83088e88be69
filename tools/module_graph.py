#!/usr/bin/env python3
"""Prints the module dependency graph and fails when the modules do not keep to it.

A module is a folder with a CMakeLists.txt that declares a target (arena_module, arena_test, arena_bench or an
executable); it owns the files of its folder and of sub folders that declare no target of their own. Its dependencies
are the targets it names. The check fails (exit 1) when
- the declared dependencies of the src/ modules form a cycle;
- a file includes a header of a module its own module does not reach through its dependencies;
- a src/ module names a dependency it includes nothing of (the list must say what the module really uses);
- a platform module depends on a game module (the engine knows nothing of the game);
- a module of the headless shape reaches a window backend (SDL2, SDL2_mixer, GL ES): only the windowed shape may.

Usage: tools/module_graph.py [--root DIR] [--layers | --dot]
"""

import argparse
import os
import re
import sys

ROOTS = ("src", "tests", "bench")
TARGET_CALL = re.compile(r"\b(arena_module|arena_test|arena_bench|arena_fuzz_target|add_executable|add_library|"
                         r"target_link_libraries)\s*\(",
                         re.IGNORECASE)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# The backends only a window needs, and the folders of the windowed shape, the only modules that may reach them.
WINDOW_BACKENDS = ("platform_audio", "platform_device", "platform_render")
WINDOW_FOLDERS = ("src/app/window", "src/app")


class Module:
    def __init__(self, name, folder, kind):
        self.name = name
        self.folder = folder  # relative to the root, with "/" separators
        self.kind = kind
        self.deps = []
        self.compiled = []  # game sources compiled into this target directly

    @property
    def is_library(self):
        return self.kind == "arena_module" and self.folder.startswith("src/")

    @property
    def is_platform(self):
        return self.folder.startswith("src/platform/")


def strip_comments(text):
    return "\n".join(line.split("#", 1)[0] for line in text.splitlines())


def call_arguments(text, start):
    depth = 1
    pos = start
    while pos < len(text) and depth > 0:
        if text[pos] == "(":
            depth += 1
        elif text[pos] == ")":
            depth -= 1
        pos += 1
    return text[start:pos - 1].split()


def dependency_name(token):
    generator = re.fullmatch(r"\$<TARGET_NAME_IF_EXISTS:([^>]+)>", token)
    if generator:
        token = generator.group(1)
    if token.startswith("arena::"):
        token = token[len("arena::"):]
    return token


def read_modules(root):
    modules = {}
    links = []
    for top in ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            if "CMakeLists.txt" not in files:
                continue
            relative = os.path.relpath(folder, root).replace(os.sep, "/")
            with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as handle:
                text = strip_comments(handle.read())
            for match in TARGET_CALL.finditer(text):
                kind = match.group(1).lower()
                args = call_arguments(text, match.end())
                if not args:
                    continue
                if kind == "target_link_libraries":
                    links.append((args[0], args[1:]))
                    continue
                if kind == "arena_fuzz_target":
                    # One program per target, all in one folder: the folder may use what any of them links, and
                    # a game source compiled in directly brings its own module's headers.
                    fuzz = modules.setdefault("fuzz", Module("fuzz", relative, kind))
                    sources = re.findall(r"/(src/[^;\"]+\.cpp)", args[1])
                    fuzz.compiled += sources
                    fuzz.deps += [dependency_name(token) for token in args[2:]]
                    continue
                if kind in ("add_executable", "add_library"):
                    if "ALIAS" in args or "IMPORTED" in args or "${" in args[0]:
                        continue
                    modules[args[0]] = Module(args[0], relative, kind)
                    continue
                name = args[args.index("NAME") + 1] if "NAME" in args else None
                if not name or name.startswith("${"):
                    continue
                module = Module(name, relative, kind)
                if "DEPS" in args:
                    module.deps = [dependency_name(token) for token in args[args.index("DEPS") + 1:]]
                modules[name] = module
    for target, args in links:
        if target in modules:
            modules[target].deps += [dependency_name(token) for token in args]
    for module in modules.values():
        known = []
        for dep in module.deps:
            if dep in modules and dep != module.name and dep not in known:
                known.append(dep)
        module.deps = known
    return modules


def folder_owners(modules):
    owners = {}
    for module in modules.values():
        owners.setdefault(module.folder, module)
    return owners


def owner_of(path, owners):
    folder = os.path.dirname(path)
    while folder:
        if folder in owners:
            return owners[folder]
        folder = os.path.dirname(folder)
    return None


def read_includes(root, owners):
    """Yields (module, file, header module, header) for every include that names a header under src/."""
    for top in ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                module = owner_of(path, owners)
                if module is None:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as handle:
                    text = handle.read()
                for header in INCLUDE.findall(text):
                    target = "src/" + header
                    if not os.path.isfile(os.path.join(root, target)):
                        continue
                    header_module = owner_of(target, owners)
                    if header_module is not None and header_module is not module:
                        yield module, path, header_module, header


def find_cycles(modules, names):
    """Tarjan's strongly connected components; returns the components with more than one module."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    cycles = []
    counter = [0]

    def visit(name):
        index[name] = low[name] = counter[0]
        counter[0] += 1
        stack.append(name)
        on_stack.add(name)
        for dep in modules[name].deps:
            if dep not in names:
                continue
            if dep not in index:
                visit(dep)
                low[name] = min(low[name], low[dep])
            elif dep in on_stack:
                low[name] = min(low[name], index[dep])
        if low[name] == index[name]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == name:
                    break
            if len(component) > 1:
                cycles.append(sorted(component))

    sys.setrecursionlimit(10000)
    for name in sorted(names):
        if name not in index:
            visit(name)
    return cycles


def reachable(modules, name):
    seen = set()
    pending = list(modules[name].deps)
    while pending:
        dep = pending.pop()
        if dep not in seen:
            seen.add(dep)
            pending.extend(modules[dep].deps)
    return seen


def levels(modules, names):
    """Each module's layer: 0 for a module with no dependencies, else one more than its highest dependency."""
    depth = {}

    def level(name):
        if name not in depth:
            depth[name] = 0  # a cycle (reported apart) must not recurse forever
            deps = [dep for dep in modules[name].deps if dep in names]
            depth[name] = 1 + max((level(dep) for dep in deps), default=-1)
        return depth[name]

    for name in names:
        level(name)
    return depth


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    shape = parser.add_mutually_exclusive_group()
    shape.add_argument("--layers", action="store_true", help="print only the modules of each layer")
    shape.add_argument("--dot", action="store_true", help="print the graph in Graphviz form instead")
    options = parser.parse_args()
    root = os.path.abspath(options.root)

    modules = read_modules(root)
    libraries = {name for name, module in modules.items() if module.folder.startswith("src/")}
    owners = folder_owners(modules)
    for module in modules.values():
        for source in module.compiled:
            owner = owner_of(source, owners)
            if owner is not None and owner is not module and owner.name not in module.deps:
                module.deps.append(owner.name)
    problems = []

    for cycle in find_cycles(modules, libraries):
        problems.append("cycle among " + " <-> ".join(cycle))

    for name in sorted(libraries):
        module = modules[name]
        if module.is_platform:
            for dep in module.deps:
                if not modules[dep].is_platform:
                    problems.append(f"{name} ({module.folder}) is engine code and depends on the game module {dep}")

    closure = {name: reachable(modules, name) for name in modules}
    for name in sorted(libraries):
        module = modules[name]
        if name in WINDOW_BACKENDS or module.folder in WINDOW_FOLDERS:
            continue
        for backend in WINDOW_BACKENDS:
            if backend in closure[name]:
                problems.append(f"{name} ({module.folder}) reaches the window backend {backend}; only the windowed "
                                "shape may link it")
    used = {name: set() for name in modules}
    for module, path, header_module, header in read_includes(root, owners):
        used[module.name].add(header_module.name)
        if header_module.name not in closure[module.name]:
            problems.append(f"{path} includes \"{header}\" of {header_module.name}, which {module.name} does not "
                            "depend on")

    for name in sorted(libraries):
        module = modules[name]
        if not module.is_library:
            continue
        for dep in module.deps:
            if dep not in used[name]:
                problems.append(f"{name} ({module.folder}) lists {dep} but includes nothing of it")

    depth = levels(modules, libraries)
    order = sorted(libraries, key=lambda name: (depth[name], name))
    if options.layers:
        print(f"module graph: {len(libraries)} modules; each depends only on modules of lower layers")
        layers = {}
        for name in order:
            layers.setdefault(depth[name], []).append(name)
        for layer, names in sorted(layers.items()):
            print(f"  {layer}: " + " ".join(names))
    elif options.dot:
        print("digraph modules {")
        for name in order:
            for dep in modules[name].deps:
                print(f'  "{name}" -> "{dep}";')
        print("}")
    else:
        print(f"module graph: {len(libraries)} modules, each after what it depends on")
        for name in order:
            deps = " ".join(modules[name].deps) or "-"
            print(f"  {name}: {deps}")

    for problem in problems:
        print("module_graph: " + problem, file=sys.stderr)
    if problems:
        print(f"module_graph: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
