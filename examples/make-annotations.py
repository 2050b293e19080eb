#!/usr/bin/python3
"""Writes annotations.dxf: the site plan (site-plan.dxf) with its parcel's corners labelled by
the script annotations.scr, the text lines pointing right, left, up and down, and draws it
to docs/images/annotations.png.

Usage: examples/make-annotations.py [ZELKOVA]   (default: build/apps/zelkova/zelkova)
"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
zelkova = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "apps", "zelkova", "zelkova")
drawing = os.path.join(here, "annotations.dxf")
picture = os.path.join(root, "docs", "images", "annotations.png")
with tempfile.TemporaryDirectory() as tmp:
    # The settings' defaults, whatever the user's own settings store holds.
    env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
    subprocess.run([zelkova, "run", os.path.join(here, "site-plan.dxf"), "-s", os.path.join(here, "annotations.scr"),
                    "-o", drawing], check=True, env=env, stdout=subprocess.DEVNULL)
    os.makedirs(os.path.dirname(picture), exist_ok=True)
    subprocess.run([zelkova, "render", drawing, "-o", picture], check=True, env=env)
