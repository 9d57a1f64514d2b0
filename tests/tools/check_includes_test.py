#!/usr/bin/env python3
"""The include check on small planted trees: a clean tree passes, and each kind of fault (an
arrow the table does not allow, engine/ including game/, a cycle between modules, a cycle between
files, a module without a row) fails with a line naming it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "tools", "check_includes.py")

TABLE = """# design

Allowed arrows: as the check reads them.

| module | may include |
|---|---|
| `engine/core` | |
| `engine/scene` | `engine/core` |
| `game/core` | `engine/*` |
| `game/flow` | `game/core` |
| `app` | `game/*` |

After the table.
"""

CLEAN = {
    "engine/core/Log.h": "#pragma once\n",
    "engine/scene/World.h": '#pragma once\n#include "engine/core/Log.h"\n#include <vector>\n',
    "game/core/Manager.h": '#pragma once\n#include "engine/scene/World.h"\n',
    "game/flow/Game.h": '#pragma once\n#include "game/core/Manager.h"\n#include "Local.h"\n',
    "game/flow/Local.h": "#pragma once\n",
    "game/flow/Game.cpp": '#include "game/flow/Game.h"\n#include "engine/core/Log.h"\n',
    "app/main.cpp": '#include "game/flow/Game.h"\n',
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "docs"))
        with open(os.path.join(root, "docs", "design.md"), "w") as f:
            f.write(TABLE)
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True,
                              text=True)
        return done.returncode, done.stdout


def planted(changes):
    files = dict(CLEAN)
    files.update(changes)
    return files


class CheckIncludesTest(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        code, out = run(CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("7 files, no forbidden include and no cycle", out)

    def test_each_planted_fault_fails_with_its_line(self):
        cases = [
            ("an arrow against the table",
             {"game/core/Boot.cpp": '#include "game/flow/Game.h"\n'},
             "game/core/Boot.cpp:1 includes game/flow/Game.h: the table does not let game/core "
             "include game/flow"),
            ("an arrow upwards inside the engine",
             {"engine/core/Bad.cpp": '#include "engine/scene/World.h"\n'},
             "the table does not let engine/core include engine/scene"),
            ("engine including game",
             {"engine/scene/Bad.cpp": '\n#include "game/core/Manager.h"\n'},
             "engine/scene/Bad.cpp:2 includes game/core/Manager.h: engine/ never includes game/"),
            ("a cycle between modules",
             {"engine/core/Log.h": '#pragma once\n#include "engine/scene/World.h"\n'},
             "cycle between modules: engine/core <-> engine/scene"),
            ("a cycle between files",
             {"game/flow/Local.h": '#pragma once\n#include "game/flow/Game.h"\n'},
             "cycle between files: game/flow/Game.h <-> game/flow/Local.h"),
            ("a module without a row",
             {"game/weapon/Gun.h": '#pragma once\n#include "game/core/Manager.h"\n'},
             "game/weapon has no row in the table of allowed arrows"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                code, out = run(planted(changes))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_a_design_page_without_the_table_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "docs"))
            with open(os.path.join(root, "docs", "design.md"), "w") as f:
                f.write("# design\n")
            done = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True,
                                  text=True)
            self.assertEqual(done.returncode, 2)
            self.assertIn("check_includes: docs/design.md has no 'Allowed arrows' table",
                          done.stderr)


if __name__ == "__main__":
    unittest.main()
