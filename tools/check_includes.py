#!/usr/bin/env python3
"""Checks the include structure of engine/, game/ and app/ against the table of allowed arrows in
docs/design.md.

A module is a folder such as engine/physics or game/flow (deeper folders belong to theirs) or app.
The check fails on an include from one module into another that the table does not allow, on
engine/ including game/ or app/, on a cycle between modules, and on a cycle between files.

The table is the one under the line "Allowed arrows" in docs/design.md: each row names modules in
its first column and the modules they may include in its second; a module may also include what
those may include. `engine/*` and `game/*` stand for every module of that tree.

Usage: check_includes.py [--root DIR]   (the checkout by default)
Exit code 0 when the structure is clean, 1 with one line per fault otherwise, 2 when the table
cannot be read.
"""
import argparse
import os
import re
import sys

TREES = ("engine", "game", "app")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include\s*"([^"]+)"', re.M)
NAME = re.compile(r"`([^`]+)`")


def module_of(path):
    parts = path.split("/")
    if parts[0] == "app" or len(parts) < 3:
        return parts[0]
    return parts[0] + "/" + parts[1]


def read_table(root):
    """The allowed arrows: module -> the modules its row names (patterns kept as written)."""
    path = os.path.join(root, "docs", "design.md")
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as error:
        raise SystemExit(f"check_includes: cannot read {path}: {error.strerror}") from None
    start = next((i for i, line in enumerate(lines) if line.startswith("Allowed arrows")), None)
    if start is None:
        print("check_includes: docs/design.md has no 'Allowed arrows' table", file=sys.stderr)
        sys.exit(2)
    rows = {}
    in_table = False
    for line in lines[start + 1:]:
        if line.startswith("|"):
            in_table = True
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if len(cells) < 2 or set(cells[0]) <= set("-: "):
                continue
            sources = NAME.findall(cells[0])
            targets = NAME.findall(cells[1])
            for source in sources:
                rows.setdefault(source, []).extend(targets)
        elif in_table:
            break
    if not rows:
        print("check_includes: the 'Allowed arrows' table has no rows", file=sys.stderr)
        sys.exit(2)
    return rows


def expand(pattern, modules):
    if pattern.endswith("/*"):
        tree = pattern[:-2]
        return {m for m in modules if m.startswith(tree + "/")}
    return {pattern}


def allowed_closure(rows, modules):
    """Every module each module may include: its row's, and theirs in turn."""
    direct = {m: set() for m in modules}
    for source, targets in rows.items():
        for target in targets:
            direct.setdefault(source, set()).update(expand(target, modules | set(rows)))
    closure = {}
    for module in direct:
        seen, stack = set(), list(direct[module])
        while stack:
            target = stack.pop()
            if target in seen:
                continue
            seen.add(target)
            stack.extend(direct.get(target, ()))
        closure[module] = seen
    return closure


def sources(root):
    for tree in TREES:
        for folder, _, files in os.walk(os.path.join(root, tree)):
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    full = os.path.join(folder, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    for match in INCLUDE.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        target = match.group(1)
        if not target.startswith(tuple(t + "/" for t in TREES)):
            # A path relative to the including file's folder, if it names one of ours.
            local = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, "/")
            if not os.path.exists(os.path.join(root, local)):
                continue
            target = local
        yield line, target


def cycles(graph):
    """The strongly connected parts of more than one node (Tarjan), each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        work = [(node, iter(sorted(graph.get(node, ()))))]
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        while work:
            current, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[current] = min(low[current], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[current])
            if low[current] == index[current]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == current:
                        break
                if len(part) > 1:
                    found.append(sorted(part))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(found)


def check(root):
    rows = read_table(root)
    files = list(sources(root))
    modules = {module_of(path) for path in files}
    closure = allowed_closure(rows, modules)
    faults = []
    module_graph = {}
    file_graph = {}
    for path in files:
        source = module_of(path)
        for line, target in includes(root, path):
            file_graph.setdefault(path, set()).add(target)
            destination = module_of(target)
            if destination == source:
                continue
            module_graph.setdefault(source, set()).add(destination)
            where = f"{path}:{line} includes {target}"
            if source.startswith("engine") and not destination.startswith("engine"):
                faults.append(f"{where}: engine/ never includes {destination.split('/')[0]}/")
            elif source not in rows:
                faults.append(f"{where}: {source} has no row in the table of allowed arrows")
            elif destination not in closure.get(source, ()):
                faults.append(f"{where}: the table does not let {source} include {destination}")
    for part in cycles(module_graph):
        faults.append("cycle between modules: " + " <-> ".join(part))
    for part in cycles(file_graph):
        faults.append("cycle between files: " + " <-> ".join(part))
    return faults, len(files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--root", default=default_root, help="the checkout to check")
    options = parser.parse_args()
    faults, count = check(options.root)
    for fault in faults:
        print(f"check_includes: {fault}")
    if faults:
        print(f"check_includes: {len(faults)} faults in {count} files", file=sys.stderr)
        return 1
    print(f"check_includes: {count} files, no forbidden include and no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
