#!/usr/bin/env python3
"""Holds every #include "..." of host/, support/, module/ and apps/ to the layers.

The layers are the folders of ZK_LAYERS in the top CMakeLists.txt, in dependency order. A
folder's include/ holds its public headers (its interface), private/ its own; internal/ holds
headers its public ones need for the layout of their classes, which no other folder may include.
Headers anywhere else in a folder (the module's, the programs') are the folder's own as well.

An include is refused when it names
  - a header of a layer later in ZK_LAYERS (host never includes support, the module or the
    programs; support never includes the module; a host library only those before it), or
  - another layer's private or internal header.

A header of a host library or of the support library must lie in one of those three folders
(the compiler finds it nowhere else).

Prints file:line: reason for each refused include and exits 1 when there is any.
Usage: check-layers.py [--root REPO]
"""

import argparse
import os
import re
import sys

SOURCE_TOPS = ("host", "support", "module", "apps")
HEADER_FOLDERS_REQUIRED = ("host/", "support")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
PUBLIC, INTERNAL, PRIVATE = "include", "internal", "private"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_layers(root):
    """The folders of ZK_LAYERS, in the order the top CMakeLists.txt gives them."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        text = f.read()
    layers = []
    for m in re.finditer(r"(?:set|list\s*\(\s*APPEND)\s*\(?\s*ZK_LAYERS\s+([^)]*)\)", text):
        layers += m.group(1).split()
    if not layers:
        sys.exit("check-layers: no ZK_LAYERS in CMakeLists.txt")
    return layers


class Layers:
    def __init__(self, root):
        self.root = root
        self.order = read_layers(root)
        # Longest folder first, so that a layer inside another's folder is found first.
        self.by_length = sorted(self.order, key=len, reverse=True)
        self.roots = [(layer, kind, os.path.join(layer, kind))
                      for layer in self.order for kind in (PUBLIC, INTERNAL, PRIVATE)
                      if os.path.isdir(os.path.join(root, layer, kind))]

    def layer_of(self, path):
        for layer in self.by_length:
            if path.startswith(layer + "/"):
                return layer
        return None

    def kind_of(self, path, layer):
        first = path[len(layer) + 1:].split("/", 1)[0]
        return first if first in (PUBLIC, INTERNAL, PRIVATE) else PRIVATE

    def resolve(self, including, name):
        """The file an include names, as the compiler finds it: beside the including file,
        then in the include folders (the including layer's own first), then from the top."""
        here = os.path.dirname(including)
        own = self.layer_of(including)
        candidates = [os.path.join(here, name)]
        candidates += [os.path.join(d, name) for layer, _, d in self.roots if layer == own]
        candidates += [os.path.join(d, name) for layer, _, d in self.roots if layer != own]
        candidates.append(name)
        for c in candidates:
            c = os.path.normpath(c)
            if os.path.isfile(os.path.join(self.root, c)):
                return c
        return None  # not one of ours (a system or generated header)

    def refusal(self, including, target):
        source, layer = self.layer_of(including), self.layer_of(target)
        if layer is None or layer == source:
            return None
        if self.order.index(layer) > self.order.index(source):
            return f"{source} includes {target}: {layer} is a layer above it"
        kind = self.kind_of(target, layer)
        if kind == INTERNAL:
            return f"{source} includes {target}: internal to {layer} (its public headers' layout)"
        if kind == PRIVATE:
            return f"{source} includes {target}: a private header of {layer}"
        return None


def sources(root):
    for top in SOURCE_TOPS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def check(root):
    layers = Layers(root)
    problems = []
    for path in sources(root):
        layer = layers.layer_of(path)
        if layer is None:
            problems.append(f"{path}:1: in no layer of ZK_LAYERS")
            continue
        if (path.endswith((".h", ".hpp")) and layer.startswith(HEADER_FOLDERS_REQUIRED)
                and path[len(layer) + 1:].split("/", 1)[0] not in (PUBLIC, INTERNAL, PRIVATE)):
            problems.append(f"{path}:1: a header outside {layer}/include, internal and private")
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = layers.resolve(path, m.group(1))
                reason = target and layers.refusal(path, target)
                if reason:
                    problems.append(f"{path}:{number}: {reason}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = parser.parse_args()
    problems = check(os.path.abspath(args.root))
    for p in problems:
        print(p)
    if problems:
        print(f"check-layers: {len(problems)} include(s) cross a layer the wrong way", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
