"""Coordinate annotations under the host's commands, as a user runs them: a drawing holding
annotations, a script of MOVE, COPY, ROTATE, SCALE, MIRROR, EXPLODE and GRIPEDIT, and the saved
drawing read back and audited with ezdxf.

Usage: coordinate_e2e.py ZELKOVA MODULE_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import Case, entities, expect, main, near, xy  # noqa: E402

GAP = 4 / 6

# Annotations as (note, knee, end, lower text, upper text); height 4, gap 4/6, colour 3.
RIGHT = ((0, 0), (10, 10), (30, 10), "Y=2", "X=1")
LEFT = ((100, 0), (90, 10), (70, 10), "Y=4", "X=3")
UP = ((0, 100), (10, 110), (10, 130), "Y=6", "X=5")
DOWN = ((100, 100), (110, 90), (110, 70), "Y=8", "X=7")


def annotation_record(handle, note, knee, end, lower, upper, layer="0"):
    groups = [(0, "AcDbCoordinate"), (5, handle), (100, "AcDbEntity"), (8, layer), (100, "AcDbCoordinate")]
    for code, p in ((10, note), (11, knee), (12, end)):
        groups += [(code, p[0]), (code + 10, p[1]), (code + 20, 0.0)]
    groups += [(1, lower), (3, upper), (40, 4.0), (41, GAP), (70, 25), (71, 3)]
    return "".join(f"{code}\n{value}\n" for code, value in groups)


# Groups of a later writer: one inside the annotation's subclass, a subclass of its own whose
# point group must not move the annotation, and extended data.
LATER_GROUPS = [(42, 1.25), (100, "AcDbCoordinateExtra"), (10, 55.0), (20, 66.0), (30, 0.0), (90, 7),
                (1001, "TIREL"), (1000, "ROAD"), (1040, 2.5)]


def drawing_with(*annotations, extra=""):
    """Writes a drawing of only an ENTITIES section, as old writers made, holding the annotations
    (each followed by the extra groups)."""
    def args(tmp):
        body = "".join(annotation_record(f"{0x100 + i:X}", *a) + extra for i, a in enumerate(annotations))
        path = os.path.join(tmp, "in.dxf")
        with open(path, "w", encoding="utf-8") as f:
            f.write("0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n")
        return [path, "-s", os.path.join(tmp, "script.txt"), "-o", os.path.join(tmp, "out.dxf")]
    return args


def fields(entity):
    """The stored fields of an annotation that ezdxf kept as tags."""
    tags = next(s for s in entity.xtags.subclasses if s[0] == (100, "AcDbCoordinate"))
    value = {t.code: t.value for t in tags}
    return {"note": xy(value[10]), "knee": xy(value[11]), "end": xy(value[12]), "lower": value[1],
            "upper": value[3], "height": value[40], "gap": value[41], "weight": value[70], "color": value[71]}


def annotations(doc):
    return sorted((fields(e) for e in entities(doc, "AcDbCoordinate")), key=lambda f: f["note"])


def expect_points(*wanted):
    """The annotations' (note, knee, end), sorted by note point; texts and sizes unchanged."""
    def check(doc, run):
        found = annotations(doc)
        expect([(f["note"], f["knee"], f["end"]) for f in found], sorted(wanted))
        for f in found:
            expect((f["height"], round(f["gap"], 9), f["weight"], f["color"]), (4.0, round(GAP, 9), 25, 3))
    return check


def check_saved_as_read(doc, run):
    found = annotations(doc)
    expect(len(found), 1)
    expect(found[0], {"note": (0, 0), "knee": (10, 10), "end": (30, 10), "lower": "Y=2", "upper": "X=1",
                      "height": 4.0, "gap": GAP, "weight": 25, "color": 3})
    classes = {c.dxf.name: c for c in doc.classes}
    assert "AcDbCoordinate" in classes, "no CLASS entry for the annotation"
    expect((classes["AcDbCoordinate"].dxf.cpp_class_name, classes["AcDbCoordinate"].dxf.app_name),
           ("AcDbCoordinate", "AcDbCoordinate"))


def check_later_groups_kept(doc, run):
    check_saved_as_read(doc, run)
    (entity,) = entities(doc, "AcDbCoordinate")
    subclasses = {s[0].value: [(t.code, t.value) for t in s[1:]] for s in entity.xtags.subclasses[1:]}
    assert (42, 1.25) in subclasses["AcDbCoordinate"], subclasses["AcDbCoordinate"]
    expect(subclasses["AcDbCoordinateExtra"], [(10, (55.0, 66.0, 0.0)), (90, 7)])
    expect([(t.code, t.value) for t in entity.xtags.get_xdata("TIREL")][1:], [(1000, "ROAD"), (1040, 2.5)])


def check_style_made(doc, run):
    expect(doc.styles.has_entry("坐标标注"), True)
    expect((doc.styles.get("坐标标注").dxf.font, doc.styles.get("坐标标注").dxf.height), ("txt.shx", 0))


def check_exploded(doc, run):
    expect(entities(doc, "AcDbCoordinate"), [])
    lines = sorted((xy(e.dxf.start), xy(e.dxf.end)) for e in entities(doc, "LINE"))
    wanted_lines = []
    for note, knee, end, *_ in (RIGHT, LEFT, UP, DOWN):
        wanted_lines += [(note, knee), (knee, end)]
    expect(lines, sorted(wanted_lines))
    for e in entities(doc):
        expect(e.dxf.color, 3)
    texts = {e.dxf.text: e for e in entities(doc, "TEXT")}
    # Texts read from left to right: from the knee, or from the end of a line pointing left;
    # the upper text gap above the line, the lower one gap + height below it.
    wanted = {
        "X=1": ((10, 10 + GAP), 0), "Y=2": ((10, 10 - 4 - GAP), 0),
        "X=3": ((70, 10 + GAP), 0), "Y=4": ((70, 10 - 4 - GAP), 0),
        "X=5": ((10 - GAP, 110), 90), "Y=6": ((10 + 4 + GAP, 110), 90),
        "X=7": ((110 + GAP, 90), 270), "Y=8": ((110 - 4 - GAP, 90), 270),
    }
    expect(sorted(texts), sorted(wanted))
    for text, (at, rotation) in wanted.items():
        t = texts[text]
        assert near(t.dxf.insert, at, 1e-6), f"{text} at {t.dxf.insert}, expected {at}"
        expect((round(t.dxf.rotation, 6) % 360, t.dxf.height, t.dxf.width, t.dxf.style), (rotation, 4.0, 0.8, "坐标标注"))


CASES = [
    Case("annotations read and saved keep their fields", "", args=drawing_with(RIGHT), check=check_saved_as_read),
    Case("groups of later writers are written back", "",
         args=drawing_with(RIGHT, extra="".join(f"{c}\n{v}\n" for c, v in LATER_GROUPS)),
         check=check_later_groups_kept),
    Case("reading annotations makes their missing text style", "", args=drawing_with(RIGHT),
         check=check_style_made),
    Case("move", "MOVE\n20,10\n\n0,0\n5,5\n", args=drawing_with(RIGHT),
         check=expect_points(((5, 5), (15, 15), (35, 15)))),
    Case("copy", "COPY\n20,10\n\n0,0\n0,-50\n\n", args=drawing_with(RIGHT),
         check=expect_points(((0, 0), (10, 10), (30, 10)), ((0, -50), (10, -40), (30, -40)))),
    Case("rotate", "ROTATE\n20,10\n\n0,0\n90\n", args=drawing_with(RIGHT),
         check=expect_points(((0, 0), (-10, 10), (-10, 30)))),
    Case("scale keeps the text size", "SCALE\n20,10\n\n0,0\n2\n", args=drawing_with(RIGHT),
         check=expect_points(((0, 0), (20, 20), (60, 20)))),
    Case("mirror", "MIRROR\n20,10\n\n0,0\n0,10\nY\n", args=drawing_with(RIGHT),
         check=expect_points(((0, 0), (-10, 10), (-30, 10)))),
    Case("explode in four directions", "EXPLODE\nALL\n\n", args=drawing_with(RIGHT, LEFT, UP, DOWN),
         check=check_exploded, never_says=["无法分解"]),
    Case("grip at the end moves the text line", "GRIPEDIT\n20,10\n30,10\n35,15\n", args=drawing_with(RIGHT),
         check=expect_points(((0, 0), (15, 15), (35, 15)))),
    Case("grip at the annotated point stays", "GRIPEDIT\n20,10\n0,0\n3,3\n", args=drawing_with(RIGHT),
         check=expect_points(((0, 0), (10, 10), (30, 10)))),
]

if __name__ == "__main__":
    main(CASES)
