"""What the point annotation cases share: a run of `zelkova run` with the module loaded, a
starting drawing and the settings store, and the annotations of the saved drawing."""
import dataclasses
import math
import os
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Case, expect, main  # noqa: E402,F401

LAYER = "坐标标注"
STYLE = "坐标标注"
FIRST_PROMPT = "标注座标点[参照点<P>/参照线<L>]:"
SECOND_PROMPT = "文字起点[参照点<P>/参照线<L>]:"
DRAG_PROMPT = "文字方向点:"
QUARTER = 1.5707963  # the module's own quarter turn


@dataclasses.dataclass
class Annotation:
    layer: str
    note: tuple
    knee: tuple
    end: tuple
    lower: str
    upper: str
    height: float
    gap: float
    line_weight: int
    color: int

    @property
    def width(self):
        """Length of the text line."""
        return math.dist(self.knee[:2], self.end[:2])


def annotations(doc):
    """The coordinate annotations of model space, in drawing order."""
    found = []
    for e in doc.modelspace():
        if e.dxftype() != "AcDbCoordinate":
            continue
        groups = {}
        for sub in e.xtags.subclasses[1:]:
            for tag in sub:
                groups[tag.code] = tag.value
        found.append(Annotation(groups.get(8, "0"), tuple(groups[10]), tuple(groups[11]), tuple(groups[12]),
                                groups.get(1, ""), groups.get(3, ""), groups[40], groups[41], groups[70], groups[71]))
    return found


def only_annotation(doc):
    found = annotations(doc)
    assert len(found) == 1, f"{len(found)} annotations, expected one"
    return found[0]


def near(a, b, tol=1e-5):
    assert all(abs(x - y) <= tol for x, y in zip(a, b)), f"{a} is not {b}"


def along(knee, width, angle):
    """The knee plus the text line's length in the direction, in the plane."""
    return (knee[0] + width * math.cos(angle), knee[1] + width * math.sin(angle), 0.0)


def nothing_added(doc, run):
    """A run given up before the texts: no annotation, no style and no layer of annotations."""
    expect(annotations(doc), [])
    assert STYLE not in doc.styles, "the annotation style was made"
    assert LAYER not in doc.layers, "the annotation layer was made"


def texts(upper, lower):
    def check(doc, run):
        a = only_annotation(doc)
        expect((a.upper, a.lower), (upper, lower))
    return check


def point_case(name, script, check=None, says=(), never_says=(), registry=None, start=None, status=0):
    """A case on a new drawing (filled by start), with the settings store holding the values of
    registry under the suite's key."""
    def args(tmp):
        doc = ezdxf.new("R2010")
        active = doc.viewports.get("*Active")[0]
        active.dxf.center, active.dxf.height = (0, 0), 100
        if start:
            start(doc)
        doc.saveas(os.path.join(tmp, "in.dxf"))
        if registry:
            with open(os.path.join(tmp, "registry.ini"), "w", encoding="utf-8") as f:
                f.write("[SOFTWARE\\MarbleKit\\Tirel\\V9]\n")
                f.writelines(f"{k}={v}\n" for k, v in registry.items())
        return [os.path.join(tmp, "in.dxf"), "-s", os.path.join(tmp, "script.txt"), "-o", os.path.join(tmp, "out.dxf")]
    return Case(name, script, check=check, says=list(says), never_says=list(never_says), args=args, status=status)


def base_numbers(x, y):
    """A starting drawing with the coordinate base numbers x and y."""
    def start(doc):
        record = doc.rootdict.add_new_dict("坐标基数").add_xrecord("X_Y")
        record.extend([(1, x), (1, y)])
    return start


def all_of(*checks):
    def check(doc, run):
        for c in checks:
            c(doc, run)
    return check
