"""What the end-to-end tests of tszRedLCoordTable share: a starting drawing of polylines, lines
and coordinate annotations, with the drawing's base numbers and registry values when a case asks;
the drawn table read back from the saved drawing."""
import io
import os
import sys
import tempfile

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "module_entities_coordinate"))
from coordinate_e2e import annotation_record  # noqa: E402
from harness import entities  # noqa: E402

# Workbooks of a case go to the folder its registry names; anything that missed it lands here,
# never in the user's own folder.
os.environ["XDG_DATA_HOME"] = tempfile.mkdtemp(prefix="zk-redline-data-")

KEY = "SOFTWARE\\MarbleKit\\Tirel\\V9"
LAYER = "kpx_红线坐标表"
# Sizes at text height 4 with the initial grid.
WIDTHS = (50 * 8 / 15, 145 * 8 / 15, 145 * 8 / 15)
TOTAL = sum(WIDTHS)
HEADER = 1.5 * 8 * 22 / 18
ROW = 8 * 22 / 18


def drawing(polylines=(), lines=(), notes=(), base=None, registry=None, book_dir=True):
    """Arguments of `zelkova run`: polylines as (points, closed); notes as (note, knee, end, lower,
    upper); registry values by name; workbooks go to <tmp>/books unless book_dir is False."""
    def args(tmp):
        doc = ezdxf.new("R2010")
        active = doc.viewports.get("*Active")[0]
        active.dxf.center, active.dxf.height = (0, 0), 100
        if base:
            doc.rootdict.add_new_dict("坐标基数").add_xrecord("X_Y").reset([(1, base[0]), (1, base[1])])
        for points, closed in polylines:
            doc.modelspace().add_lwpolyline(points, close=closed)
        for a, b in lines:
            doc.modelspace().add_line(a, b)
        stream = io.StringIO()
        doc.write(stream)
        text = stream.getvalue()
        end = text.index("\n  0\nENDSEC\n", text.index("\nENTITIES\n")) + 1
        records = "".join(annotation_record(f"{0xF000 + i:X}", *n) for i, n in enumerate(notes))
        path = os.path.join(tmp, "in.dxf")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text[:end] + records + text[end:])
        values = dict(registry or {})
        if book_dir:
            values.setdefault("RedLCoordBookDir", os.path.join(tmp, "books"))
        with open(os.path.join(tmp, "registry.ini"), "w", encoding="utf-8") as f:
            f.write(f"[{KEY}]\n" + "".join(f"{k}={v}\n" for k, v in values.items()))
        return [path, "-s", os.path.join(tmp, "script.txt"), "-o", os.path.join(tmp, "out.dxf")]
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
