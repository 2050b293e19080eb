#!/usr/bin/python3
"""Writes annotations.dxf: the site plan (site-plan.dxf) with spot heights (elevation marks,
filled and hollow, from elevation_marks.py) and its parcel's corners labelled by the script
annotations.scr, the text lines pointing right, left, up and down, and draws it to
docs/images/annotations.png.

Usage: examples/make-annotations.py [ZELKOVA]   (default: build/apps/zelkova/zelkova)
"""
import os
import subprocess
import sys
import tempfile

import elevation_marks

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
zelkova = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "apps", "zelkova", "zelkova")
drawing = os.path.join(here, "annotations.dxf")
picture = os.path.join(root, "docs", "images", "annotations.png")
with tempfile.TemporaryDirectory() as tmp:
    # The settings' defaults, whatever the user's own settings store holds.
    env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
    start = os.path.join(tmp, "site-plan-with-heights.dxf")
    with open(os.path.join(here, "site-plan.dxf"), encoding="ascii") as f:
        plan = f.read()
    with open(start, "w", encoding="ascii") as f:
        f.write(elevation_marks.add_marks(plan, elevation_marks.site_marks()))
    subprocess.run([zelkova, "run", start, "-s", os.path.join(here, "annotations.scr"),
                    "-o", drawing], check=True, env=env, stdout=subprocess.DEVNULL)
    os.makedirs(os.path.dirname(picture), exist_ok=True)
    subprocess.run([zelkova, "render", drawing, "-o", picture], check=True, env=env)
