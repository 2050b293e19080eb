"""What the end-to-end tests of tszRedLCoordTable share: a starting drawing of polylines, lines
and coordinate annotations, with the drawing's base numbers and registry values when a case asks;
the drawn table read back from the saved drawing."""
import atexit
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "commands_combine"))
import annotations  # noqa: E402
from harness import entities  # noqa: E402

# Workbooks of a case go to the folder its registry names; anything that missed it lands here,
# never in the user's own folder.
os.environ["XDG_DATA_HOME"] = tempfile.mkdtemp(prefix="zk-redline-data-")
atexit.register(shutil.rmtree, os.environ["XDG_DATA_HOME"], True)

LAYER = "kpx_红线坐标表"
# Sizes at text height 4 with the initial grid.
WIDTHS = (50 * 8 / 15, 145 * 8 / 15, 145 * 8 / 15)
TOTAL = sum(WIDTHS)
HEADER = 1.5 * 8 * 22 / 18
ROW = 8 * 22 / 18


def drawing(polylines=(), lines=(), notes=(), base=None, registry=None):
    """Arguments of `zelkova run`: polylines as (points, closed); notes as (note, knee, end, lower,
    upper); registry values by name; workbooks go to <tmp>/books unless the registry says else."""
    def args(tmp):
        values = dict(registry or {})
        values.setdefault("RedLCoordBookDir", os.path.join(tmp, "books"))
        return annotations.drawing(*notes, lines=lines, base=base, polylines=polylines, registry=values)(tmp)
    return args


def registry(run):
    values = {}
    for line in open(os.path.join(run.tmp, "registry.ini"), encoding="utf-8"):
        if "=" in line:
            name, value = line.strip().split("=", 1)
            values[name] = value
    return values


def table(doc):
    """The drawn table: its lines as rounded ((x1, y1), (x2, y2)) and its texts as (text, x, y,
    height), from the layer of the red-line table."""
    def r(v):
        return round(v, 3) + 0.0
    found_lines, texts = [], []
    for e in entities(doc):
        if e.dxf.layer != LAYER:
            continue
        if e.dxftype() == "LINE":
            found_lines.append(((r(e.dxf.start[0]), r(e.dxf.start[1])), (r(e.dxf.end[0]), r(e.dxf.end[1]))))
        elif e.dxftype() == "TEXT":
            p = e.dxf.align_point if e.dxf.hasattr("align_point") else e.dxf.insert
            texts.append((e.dxf.text, r(p[0]), r(p[1]), r(e.dxf.height)))
    return found_lines, texts
