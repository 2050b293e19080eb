#!/usr/bin/python3
"""Draws docs/images/librecad-exploded.png: the README's main job's drawing as LibreCAD shows
it, from the copy `zelkova convert --explode` writes (LibreCAD shows no proxy graphics).
LibreCAD's dxf2pdf draws nothing of a drawing in metres, so the copy it is given is marked
unitless ($INSUNITS 0); nothing else of the file is changed.

Usage: examples/make-exchange-picture.py [ZELKOVA]   (default: build/apps/zelkova/zelkova)
"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
zelkova = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "apps", "zelkova", "zelkova")
picture = os.path.join(root, "docs", "images", "librecad-exploded.png")
with tempfile.TemporaryDirectory() as tmp:
    env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"), QT_QPA_PLATFORM="offscreen")
    labelled, exploded = os.path.join(tmp, "labelled.dxf"), os.path.join(tmp, "exploded.dxf")
    subprocess.run([zelkova, "run", os.path.join(here, "site-plan.dxf"), "-s", os.path.join(here, "label-points.scr"),
                    "-o", labelled], check=True, env=env, stdout=subprocess.DEVNULL)
    subprocess.run([zelkova, "convert", labelled, exploded, "--explode"], check=True, env=env)
    with open(exploded, encoding="utf-8") as f:
        text = f.read()
    metres = "$INSUNITS\n 70\n6\n"
    assert metres in text
    with open(exploded, "w", encoding="utf-8") as f:
        f.write(text.replace(metres, "$INSUNITS\n 70\n0\n"))
    pdf = os.path.join(tmp, "exploded.pdf")
    subprocess.run(["librecad", "dxf2pdf", "-a", "-o", pdf, exploded], check=True, env=env, capture_output=True)
    subprocess.run(["pdftoppm", "-png", "-scale-to", "1200", "-singlefile", pdf, picture[:-4]], check=True)
print("wrote", picture)
