"""Reads the drawing the grip test saved: it audits clean and its one coordinate annotation
keeps its point on J1 while its text line starts at the place given (x y on the command line)."""
import sys

from saved_drawing import one_annotation, read_audited

doc = read_audited(sys.argv[1])
want = (float(sys.argv[2]), float(sys.argv[3]))
subclass = next(s for s in one_annotation(doc).xtags.subclasses if s[0].code == 100 and s[0].value == "AcDbCoordinate")
tags = {t.code: t.value for t in subclass}
point, start = tags[10], tags[11]
if (point[0], point[1]) != (512300.0, 3412800.0):
    sys.exit(f"the annotated point moved to {point}")
if abs(start[0] - want[0]) > 1e-3 or abs(start[1] - want[1]) > 1e-3:
    sys.exit(f"the text line starts at {start}, not {want}")
print("ok", start)
