"""Drawings of the suite's region lines ("沟渠路林") and sections ("标段") for the tests of
kpxDimRegionLCrood, made with ezdxf at R2010. Run as a script to write one:
    python3 region_fixtures.py OUT.dxf
"""
import sys

import ezdxf

REGION_APP = "TIREL沟渠路林"
REGION_FIELD = "沟渠路林类别"
SECTION_APP = "TIREL标段"

# Region lines by what the cases say of them: their vertices (x, y) or (x, y, z).
INSIDE_INNER = [(70, 70), (130, 70), (130, 100)]
CROSSES_INNER_BETWEEN_VERTICES = [(100, 120), (100, 180)]
TOUCHES_INNER_AT_OWN_VERTEX = [(150, 110), (180, 110), (180, 130)]
ENDS_ON_INNER_BOUNDARY = [(50, 80), (150, 80)]
CLOSED_REPEATING_FIRST = [(60, 130), (80, 130), (80, 140), (60, 130)]
THREE_D_IN_INNER = [(60, 60, 5), (70, 65, 5)]
OUTSIDE_EVERY_SECTION = [(300, 300), (350, 300)]
IN_DIAMOND = [(390, 40), (410, 60)]
APP_WITHOUT_FIELD = [(90, 90), (110, 90)]

OUTER = [(0, 0), (200, 0), (200, 200), (0, 200)]
INNER = [(50, 50), (150, 50), (150, 150), (50, 150)]
# Its lowest and highest vertices lie straight below and above the point (400, 50).
DIAMOND = [(400, 0), (450, 50), (400, 100), (350, 50)]
OPEN_SECTION = [(500, 0), (600, 0), (600, 100), (500, 100)]


def region_line(msp, points, kind="沟", field=REGION_FIELD):
    if any(len(p) == 3 for p in points):
        e = msp.add_polyline3d(points)
    else:
        e = msp.add_lwpolyline(points)
    e.set_xdata(REGION_APP, [(1000, field), (1000, kind)])
    return e


def section(msp, points, closed=True, number="1"):
    e = msp.add_lwpolyline(points, close=closed)
    e.set_xdata(SECTION_APP, [(1000, "标段编号"), (1000, number)])
    return e


def fill(doc):
    """Nested sections, a diamond, an open outline and the region lines named above."""
    for app in (REGION_APP, SECTION_APP):
        if app not in doc.appids:
            doc.appids.new(app)
    msp = doc.modelspace()
    section(msp, OUTER, number="1")
    section(msp, INNER, number="2")
    section(msp, DIAMOND, number="3")
    section(msp, OPEN_SECTION, closed=False, number="4")
    for line in (INSIDE_INNER, CROSSES_INNER_BETWEEN_VERTICES, TOUCHES_INNER_AT_OWN_VERTEX,
                 ENDS_ON_INNER_BOUNDARY, CLOSED_REPEATING_FIRST, THREE_D_IN_INNER, OUTSIDE_EVERY_SECTION,
                 IN_DIAMOND):
        region_line(msp, line)
    region_line(msp, APP_WITHOUT_FIELD, field="其他")
    msp.add_line((90, 95), (110, 95))  # a plain line among them


def distinct(points):
    """The vertices a line is labelled at: the last dropped when it repeats the first."""
    pts = [tuple(float(c) for c in p) + (0.0,) * (3 - len(p)) for p in points]
    return pts[:-1] if len(pts) > 1 and pts[0] == pts[-1] else pts


if __name__ == "__main__":
    doc = ezdxf.new("R2010")
    fill(doc)
    doc.saveas(sys.argv[1])
