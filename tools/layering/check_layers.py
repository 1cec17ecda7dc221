#!/usr/bin/env python3
"""Checks that every `#include "folder/..."` in src/ points down the layer order.

The order lives in the top-level CMakeLists.txt (lt_game_layer / lt_engine_piece calls); CMake
passes it here as `--layer name=dep1,dep2,...` arguments, one per folder, each listing the
folders that folder may include directly (the check closes the list over its dependencies).

  check_layers.py --src SRC --layer foundation=content,... [--stamp FILE]   check includes
  check_layers.py --src SRC --layer ... --cycles                            check folder cycles
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(path, folders):
    """The longest known folder that holds `path` (relative to src/), or None."""
    best = None
    for f in folders:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def closure(deps):
    allowed = {}

    def visit(name, stack):
        if name in allowed:
            return allowed[name]
        if name in stack:
            raise SystemExit("layering: the layer order itself has a cycle: " + " -> ".join(stack + [name]))
        result = set()
        for d in deps.get(name, ()):
            result.add(d)
            result |= visit(d, stack + [name])
        allowed[name] = result
        return result

    for name in deps:
        visit(name, [])
    return allowed


def scan(src, folders):
    """Yields (file, line number, include, from folder, to folder) for every include between folders."""
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".hpp", ".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            here = folder_of(os.path.dirname(rel), folders)
            if here is None:
                continue
            with open(path, encoding="utf-8") as f:
                for number, text in enumerate(f, 1):
                    m = INCLUDE.match(text)
                    if not m:
                        continue
                    target = m.group(1)
                    if "/" not in target:
                        continue  # a file next to this one
                    there = folder_of(os.path.dirname(target), folders)
                    if there is None or there == here:
                        continue
                    yield rel, number, target, here, there


def find_cycle(edges):
    state = {}

    def visit(n, stack):
        state[n] = 1
        for m in sorted(edges.get(n, ())):
            if state.get(m) == 1:
                return stack[stack.index(m):] + [m] if m in stack else [n, m]
            if m not in state:
                found = visit(m, stack + [m])
                if found:
                    return found
        state[n] = 2
        return None

    for n in sorted(edges):
        if n not in state:
            found = visit(n, [n])
            if found:
                return found
    return None


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--src", required=True)
    p.add_argument("--layer", action="append", default=[])
    p.add_argument("--stamp")
    p.add_argument("--cycles", action="store_true")
    args = p.parse_args()

    deps = {}
    for rule in args.layer:
        name, _, rest = rule.partition("=")
        deps[name] = [d for d in rest.split(",") if d]
    folders = list(deps)
    src = os.path.abspath(args.src)

    if args.cycles:
        edges = {}
        for rel, number, target, here, there in scan(src, folders):
            edges.setdefault(here, set()).add(there)
        cycle = find_cycle(edges)
        if cycle:
            print("layering: the folders of src/ include each other in a cycle: " + " -> ".join(cycle))
            return 1
        print("layering: no cycle between the %d folders of src/ (%d include edges)" %
              (len(folders), sum(len(v) for v in edges.values())))
        return 0

    allowed = closure(deps)
    errors = 0
    for rel, number, target, here, there in scan(src, folders):
        if there not in allowed[here]:
            below = ", ".join(sorted(allowed[here])) or "none"
            print('src/%s:%d: error: "%s" reaches up from %s into %s; %s may include only: %s' %
                  (rel, number, target, here, there, here, below), file=sys.stderr)
            errors += 1
    if errors:
        print("layering: %d include(s) break the layer order named in CMakeLists.txt "
              "(reach a higher folder through a hook that src/app installs)" % errors, file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
