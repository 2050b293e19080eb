#!/usr/bin/python3
"""Writes elevations.dxf: elevation marks whose text lines point right, left, up, down and right
and downward, filled (top row) and hollow (bottom row), rows and columns labelled. The marks
and their text style "标高标注" are written as another program leaves them; `zelkova run` with
the module reads them and saves the drawing whole (R2010, with the marks' class record).

    make-elevations.py [ZELKOVA]    (default: zelkova on the PATH)
"""
import os
import subprocess
import sys
import tempfile

HEIGHT = 4.0  # the marks' text height, the height of the style the module makes for them

# Each direction as (tip, line start, corner, line end) about the tip at the origin.
DIRECTIONS = [
    ("向右", (0, 0), (-2, 3.5), (2, 3.5), (16, 3.5)),
    ("向左", (0, 0), (2, 3.5), (-2, 3.5), (-16, 3.5)),
    ("向上", (0, 0), (3.5, -2), (3.5, 2), (3.5, 16)),
    ("向下", (0, 0), (-3.5, 2), (-3.5, -2), (-3.5, -16)),
    ("右下", (0, 0), (2, 3.5), (-2, 3.5), (14, -4.5)),
]
COLUMN, ROW = 40.0, 45.0


def mark(tip, start, corner, end, text, filled):
    groups = [(0, "AcDbElevation"), (100, "AcDbEntity"), (8, "标高"), (100, "AcDbElevation")]
    for code, (x, y) in zip((10, 11, 12, 13), (tip, start, corner, end)):
        groups += [(code, x), (code + 10, y), (code + 20, 0.0)]
    return groups + [(1, text), (40, HEIGHT), (70, 25), (71, 1 if filled else 5), (290, 1 if filled else 0)]


def label(x, y, text):
    return [(0, "TEXT"), (100, "AcDbEntity"), (8, "注记"), (100, "AcDbText"),
            (10, x), (20, y), (30, 0.0), (40, 3.0), (1, text), (100, "AcDbText")]


def mark_style():
    """The marks' text style as the module makes it: txt.shx at their height, width factor 0.8."""
    return [(0, "SECTION"), (2, "TABLES"), (0, "TABLE"), (2, "STYLE"), (70, 1),
            (0, "STYLE"), (100, "AcDbSymbolTableRecord"), (100, "AcDbTextStyleTableRecord"), (2, "标高标注"),
            (70, 0), (40, HEIGHT), (41, 0.8), (50, 0.0), (71, 0), (42, HEIGHT), (3, "txt.shx"), (4, ""),
            (0, "ENDTAB"), (0, "ENDSEC")]


def drawing():
    groups = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1024"), (0, "ENDSEC")]
    groups += mark_style() + [(0, "SECTION"), (2, "ENTITIES")]
    for row, name in enumerate(("实心", "空心")):
        groups += label(-40, -row * ROW, name)
    for column, (name, *points) in enumerate(DIRECTIONS):
        x = column * COLUMN
        for row, filled in enumerate((True, False)):
            y = -row * ROW
            moved = [(px + x, py + y) for px, py in points]
            groups += mark(*moved, f"{102.5 + column + row * 0.25:.3f}", filled)
        groups += label(x - 4, -ROW - 25, name)
    groups += [(0, "ENDSEC"), (0, "EOF")]
    return "".join(f"{code}\n{value}\n" for code, value in groups)


def main():
    zelkova = sys.argv[1] if len(sys.argv) > 1 else "zelkova"
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory() as tmp:
        marks = os.path.join(tmp, "marks.dxf")
        with open(marks, "w", encoding="utf-8") as f:
            f.write(drawing())
        subprocess.run([zelkova, "run", marks, "-o", os.path.join(here, "elevations.dxf")],
                       input=b"", stdout=subprocess.DEVNULL, check=True)


if __name__ == "__main__":
    main()
