"""Reads the drawing the desktop test saved: it audits clean, holds one coordinate annotation
on corner J1 (snapped exactly) with its text line starting where it was clicked, and the point
J2 and its name are gone (erased through a window), the other corners left."""
import sys

from saved_drawing import one_annotation, read_audited

doc = read_audited(sys.argv[1])
subclass = next(s for s in one_annotation(doc).xtags.subclasses if s[0].code == 100 and s[0].value == "AcDbCoordinate")
tags = {t.code: t.value for t in subclass}
point, start = tags[10], tags[11]
if (point[0], point[1]) != (512300.0, 3412800.0):
    sys.exit(f"the annotated point is {point}, not J1")
if abs(start[0] - 512290) > 1 or abs(start[1] - 3412808) > 1:
    sys.exit(f"the text line starts at {start}")
points = sorted((round(e.dxf.location.x, 2), round(e.dxf.location.y, 2)) for e in doc.modelspace().query("POINT"))
if (512386.42, 3412803.15) in points or len(points) != 4:
    sys.exit(f"the points left are {points}")
names = sorted(e.dxf.text for e in doc.modelspace().query("TEXT") if e.dxf.text.startswith("J"))
if names != ["J1", "J3", "J4", "J5"]:
    sys.exit(f"the names left are {names}")
print("ok", tags.get(1), tags.get(3))
