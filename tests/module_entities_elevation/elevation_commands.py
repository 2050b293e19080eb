"""Drawings holding elevation marks through `zelkova run` with the module loaded: they load and
save, move, turn, mirror, take grip edits, explode (a filled mark with its fill) and undo; the
saved drawings are read back and audited with ezdxf."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Case, entities, expect, main, xy  # noqa: E402

# A filled mark reading to the right and a hollow one reading to the left, on the layer 标高.
FILLED = dict(tip=(0, 0), start=(-1.5, 3), corner=(1.5, 3), end=(12, 3), text="12.500", filled=True)
HOLLOW = dict(tip=(30, 0), start=(31.5, 3), corner=(28.5, 3), end=(18, 3), text="13.250", filled=False)


def mark_groups(handle, m):
    groups = [(0, "AcDbElevation"), (5, handle), (100, "AcDbEntity"), (8, "标高"), (100, "AcDbElevation")]
    for code, key in zip((10, 11, 12, 13), ("tip", "start", "corner", "end")):
        x, y = m[key]
        groups += [(code, x), (code + 10, y), (code + 20, 0.0)]
    return groups + [(1, m["text"]), (40, 2.5), (70, 25), (71, 3), (290, 1 if m["filled"] else 0)]


def with_marks(tmp):
    """A drawing of a header and the two marks, as another writer would leave it."""
    groups = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1024"), (0, "ENDSEC"),
              (0, "SECTION"), (2, "ENTITIES")]
    groups += mark_groups("A1", FILLED) + mark_groups("A2", HOLLOW) + [(0, "ENDSEC"), (0, "EOF")]
    path = os.path.join(tmp, "in.dxf")
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(f"{code}\n{value}\n" for code, value in groups))
    return [path, "-s", os.path.join(tmp, "script.txt"), "-o", os.path.join(tmp, "out.dxf")]


def marks(doc):
    """The saved marks as dicts of their groups, points rounded to (x, y)."""
    found = []
    for e in entities(doc, "AcDbElevation"):
        own = e.xtags.subclasses[2]
        expect(own[0].value, "AcDbElevation")
        values = {t.code: t.value for t in own[1:]}
        found.append(dict(tip=xy(values[10]), start=xy(values[11]), corner=xy(values[12]), end=xy(values[13]),
                          text=values[1], filled=values[290] == 1, height=values[40], color=values[71]))
    return found


def moved(m, f):
    out = dict(m)
    for key in ("tip", "start", "corner", "end"):
        out[key] = xy(f(*m[key]))
    return out


def expect_marks(*wanted):
    def check(doc, run):
        got = [{k: m[k] for k in ("tip", "start", "corner", "end", "text", "filled")} for m in marks(doc)]
        expect(sorted(got, key=str), sorted((moved(w, lambda x, y: (x, y)) for w in wanted), key=str))
    return check


def loads_and_saves(doc, run):
    expect_marks(FILLED, HOLLOW)(doc, run)
    expect({(m["height"], m["color"]) for m in marks(doc)}, {(2.5, 3)})
    cls = [c for c in doc.classes if c.dxf.name == "AcDbElevation"]
    expect([(c.dxf.cpp_class_name, c.dxf.app_name, c.dxf.flags, c.dxf.is_an_entity) for c in cls],
           [("AcDbElevation", "AcDbElevation", 3071, 1)])


def exploded_filled(doc, run):
    expect_marks(HOLLOW)(doc, run)
    expect(entities(doc, "LWPOLYLINE"), [])  # the fill's outline is gone
    hatches = entities(doc, "HATCH")
    expect(len(hatches), 1)
    expect((hatches[0].dxf.layer, hatches[0].dxf.color, hatches[0].dxf.solid_fill), ("标高", 3, 1))
    expect([xy(v) for v in hatches[0].paths[0].vertices], [(0, 0), (-1.5, 3), (1.5, 3)])
    expect(sorted((xy(e.dxf.start), xy(e.dxf.end), e.dxf.layer) for e in entities(doc, "LINE")),
           sorted([((0, 0), (-1.5, 3), "标高"), ((0, 0), (1.5, 3), "标高"), ((-1.5, 3), (12, 3), "标高")]))
    texts = entities(doc, "TEXT")
    expect([(t.dxf.text, t.dxf.style, t.dxf.layer, t.dxf.height, round(t.dxf.rotation, 6)) for t in texts],
           [("12.500", "标高标注", "标高", 2.5, 0)])
    expect(xy(texts[0].dxf.insert), (-1.5, 3.416667))


def exploded_hollow(doc, run):
    expect_marks(FILLED)(doc, run)
    expect(entities(doc, "HATCH"), [])
    expect(len(entities(doc, "LINE")), 3)
    texts = entities(doc, "TEXT")
    # A line pointing left: the text reads from its far end, left to right.
    expect([(t.dxf.text, xy(t.dxf.insert), round(t.dxf.rotation, 6)) for t in texts],
           [("13.250", (18, 3.416667), 0)])


CASES = [
    Case("marks load and save", "", args=with_marks, check=loads_and_saves),
    Case("move", "MOVE\nALL\n\n0,0\n100,-5\n", args=with_marks,
         check=expect_marks(moved(FILLED, lambda x, y: (x + 100, y - 5)), moved(HOLLOW, lambda x, y: (x + 100, y - 5)))),
    Case("rotate a quarter turn", "ROTATE\n6,3\n\n0,0\n90\n", args=with_marks,
         check=expect_marks(moved(FILLED, lambda x, y: (-y, x)), HOLLOW)),
    Case("mirror and erase the source", "MIRROR\n24,3\n\n0,0\n0,10\nY\n", args=with_marks,
         check=expect_marks(FILLED, moved(HOLLOW, lambda x, y: (-x, y)))),
    Case("the tip grip moves the whole mark", "GRIPEDIT\n24,3\n30,0\n35,5\n", args=with_marks,
         check=expect_marks(FILLED, moved(HOLLOW, lambda x, y: (x + 5, y + 5)))),
    Case("explode a filled mark with its fill", "EXPLODE\n6,3\n\n", args=with_marks, check=exploded_filled),
    Case("explode a filled mark while the current layer is locked", "-LAYER\nLOCK\n0\n\nEXPLODE\n6,3\n\n",
         args=with_marks, check=exploded_filled),
    Case("reading marks makes their missing text style", "", args=with_marks,
         check=lambda doc, run: expect(doc.styles.get("标高标注").dxf.height, 0)),
    Case("explode a hollow mark", "EXPLODE\n24,3\n\n", args=with_marks, check=exploded_hollow),
    Case("undo an explosion", "EXPLODE\nALL\n\nU\n", args=with_marks,
         check=lambda doc, run: (expect_marks(FILLED, HOLLOW)(doc, run),
                                 expect([e.dxftype() for e in doc.modelspace()], ["AcDbElevation", "AcDbElevation"]))),
]

if __name__ == "__main__":
    main(CASES)
