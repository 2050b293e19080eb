"""What the end-to-end tests of the commands that change annotations share: starting drawings
that hold coordinate annotations (with lines, a locked layer, the drawing's coordinate base
numbers and the registry's convention and unit when a case asks), and the annotations read
back from the saved drawing by their handles."""
import collections
import io
import math
import os
import sys

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "module_entities_coordinate"))
from coordinate_e2e import annotation_record, fields  # noqa: E402
from harness import entities, expect  # noqa: E402

# An annotation of a starting drawing: points (x, y), texts, and its layer.
Note = collections.namedtuple("Note", "note knee end lower upper layer", defaults=("0",))


def handle(index):
    """The handle of the starting drawing's annotation number index."""
    return f"{0xF000 + index:X}"


def drawing(*notes, lines=(), base=None, locked=(), coord_ucs=None, coord_unit=None, styles=(), polylines=(),
            registry=None):
    """The arguments of `zelkova run` on a drawing holding the annotations; base is the pair of
    coordinate base numbers (x, y) as texts; coord_ucs and coord_unit go into the registry, and
    so do the values of the registry dict; styles are (name, font file) pairs of text styles;
    polylines are (points, closed) pairs."""
    def args(tmp):
        doc = ezdxf.new("R2010")
        active = doc.viewports.get("*Active")[0]
        active.dxf.center, active.dxf.height = (0, 0), 100
        for name in locked:
            doc.layers.add(name).lock()
        for name, font in styles:
            doc.styles.add(name, font=font)
        if base:
            record = doc.rootdict.add_new_dict("坐标基数").add_xrecord("X_Y")
            record.reset([(1, base[0]), (1, base[1])])
        for a, b in lines:
            doc.modelspace().add_line(a, b)
        for points, closed in polylines:
            doc.modelspace().add_lwpolyline(points, close=closed)
        stream = io.StringIO()
        doc.write(stream)
        text = stream.getvalue()
        # The annotations go at the end of the ENTITIES section.
        section_end = text.index("\n  0\nENDSEC\n", text.index("\nENTITIES\n")) + 1
        records = "".join(annotation_record(handle(i), *n) for i, n in enumerate(notes))
        path = os.path.join(tmp, "in.dxf")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text[:section_end] + records + text[section_end:])
        settings = [f"{name}={value}" for name, value in (("CoordUCS", coord_ucs), ("CoordUNIT", coord_unit))
                    if value is not None] + [f"{name}={value}" for name, value in (registry or {}).items()]
        if settings:
            with open(os.path.join(tmp, "registry.ini"), "w", encoding="utf-8") as f:
                f.write("[SOFTWARE\\MarbleKit\\Tirel\\V9]\n" + "\n".join(settings) + "\n")
        return [path, "-s", os.path.join(tmp, "script.txt"), "-o", os.path.join(tmp, "out.dxf")]
    return args


def annotations(doc):
    """The saved annotations' fields by handle."""
    return {e.dxf.handle: fields(e) for e in entities(doc, "AcDbCoordinate")}


def length(f):
    return math.dist(f["knee"], f["end"])


def state(f):
    """What the commands change: the texts, the points and the text line's length."""
    return (f["lower"], f["upper"], f["note"], f["knee"], round(length(f), 6))


def expect_notes(*wanted):
    """The annotations in the starting drawing's order, each as (lower, upper, note, knee, text
    line length); no others."""
    def check(doc, run):
        found = annotations(doc)
        expect(len(found), len(wanted))
        for i, w in enumerate(wanted):
            expect(state(found[handle(i)]), w)
    return check


def unchanged(n):
    """The state of a starting annotation that nothing changed."""
    return (n.lower, n.upper, tuple(map(float, n.note)), tuple(map(float, n.knee)),
            round(math.dist(n.knee, n.end), 6))
