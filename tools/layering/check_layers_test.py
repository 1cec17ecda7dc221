#!/usr/bin/env python3
"""The layer check refuses an upward include with a message naming the file, the line, the
include and the allowed layers, accepts a downward one, and finds a cycle between folders."""
import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]
LAYERS = ["--layer=platform=", "--layer=foundation=platform", "--layer=home=foundation",
          "--layer=freeplay=foundation"]


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


def run(root, *extra):
    return subprocess.run([sys.executable, CHECK, "--src", root, *LAYERS, *extra],
                          capture_output=True, text=True)


failures = []

ok = tree({"foundation/a.hpp": '#include "platform/log.hpp"\n',
           "home/b.cpp": '#include "foundation/a.hpp"\n#include "platform/x.hpp"\n#include "b.hpp"\n'})
r = run(ok)
if r.returncode != 0:
    failures.append("a downward tree was refused: " + r.stderr)

up = tree({"foundation/a.cpp": '#include "foundation/a.hpp"\n\n#include "home/main_screen.hpp"\n',
           "freeplay/c.cpp": '#include "home/popup_setting.hpp"\n'})
r = run(up)
want = ['foundation/a.cpp:3: error: "home/main_screen.hpp" reaches up from foundation into home',
        "foundation may include only: platform",
        'freeplay/c.cpp:1: error: "home/popup_setting.hpp"', "freeplay may include only: foundation, platform"]
if r.returncode == 0:
    failures.append("an upward include passed")
for w in want:
    if w not in r.stderr:
        failures.append("missing from the message: " + w + "\n" + r.stderr)

cyc = tree({"foundation/a.cpp": '#include "home/b.hpp"\n', "home/b.cpp": '#include "foundation/a.hpp"\n'})
r = run(cyc, "--cycles")
if r.returncode == 0 or "cycle" not in r.stdout:
    failures.append("a cycle between folders was not found: " + r.stdout)
r = run(ok, "--cycles")
if r.returncode != 0:
    failures.append("a tree without a cycle was reported: " + r.stdout)

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
