#!/usr/bin/env python3
"""The layer check on a small tree: which includes it refuses, and that it names file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../scripts/check-layers.py")

TREE = {
    "CMakeLists.txt": "set(ZK_LAYERS host/base host/db\n  support module apps/zelkova)\n"
                      "if(ZK_GUI)\n  list(APPEND ZK_LAYERS apps/zelkova-gui)\nendif()\n",
    "host/base/include/base/Text.h": "",
    "host/db/include/db/Entity.h": '#include "db/Slot.h"\n',
    "host/db/internal/db/Slot.h": "",
    "host/db/private/db/Index.h": "",
    "support/include/ArxBase/Line.h": "",
    "module/frame/App.h": "",
    "apps/zelkova/include/Session.h": "",
    "apps/zelkova/Commands.h": "",
}

# (including file, include line, what the refusal says; None: allowed)
CASES = [
    ("host/db/Entity.cpp", '#include "db/Index.h"', None),               # own private header
    ("host/db/Entity.cpp", '#include "base/Text.h"', None),              # public header below
    ("module/frame/App.cpp", '#include "module/frame/App.h"', None),     # the module's own, from the top
    ("module/frame/App.cpp", '#include "db/Entity.h"', None),            # public, whose layout needs internal
    ("module/frame/App.cpp", '#include "ArxBase/Line.h"', None),
    ("apps/zelkova-gui/main.cpp", '#include "Session.h"', None),         # another program's public header
    ("host/base/Text.cpp", '#include "db/Entity.h"', "host/db is a layer above it"),
    ("host/db/Entity.cpp", '#include "ArxBase/Line.h"', "support is a layer above it"),
    ("support/ArxBase/Line.cpp", '#include "module/frame/App.h"', "module is a layer above it"),
    ("module/frame/App.cpp", '#include "Session.h"', "apps/zelkova is a layer above it"),
    ("module/frame/App.cpp", '#include "db/Index.h"', "a private header of host/db"),
    ("module/frame/App.cpp", '#include "db/Slot.h"', "internal to host/db"),
    ("module/frame/App.cpp", '#include "host/db/private/db/Index.h"', "a private header of host/db"),
    ("apps/zelkova-gui/main.cpp", '#include "../zelkova/Commands.h"', "a private header of apps/zelkova"),
]


def run(root):
    return subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def make_tree(self, extra):
        root = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ["rm", "-rf", root])
        for path, text in {**TREE, **extra}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_each_include(self):
        for path, line, refusal in CASES:
            with self.subTest(path=path, line=line):
                result = run(self.make_tree({path: "// first line\n" + line + "\n"}))
                if refusal is None:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{path}:2: ", result.stdout)
                    self.assertIn(refusal, result.stdout)

    def test_misplaced_files(self):
        for path, refusal in [("host/stray/Stray.cpp", "in no layer"),
                              ("host/db/Loose.h", "a header outside host/db/include, internal and private"),
                              ("support/ArxBase/Loose.h", "a header outside support/include")]:
            with self.subTest(path=path):
                result = run(self.make_tree({path: ""}))
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{path}:1: {refusal}", result.stdout)


if __name__ == "__main__":
    unittest.main()
