"""Reads the drawing the tool bar test saved: it audits clean, holds the annotation on corner J1,
and the annotation style has the text height chosen in the parameter dialog."""
import sys

from saved_drawing import one_annotation, read_audited

doc = read_audited(sys.argv[1])
one_annotation(doc)
style = doc.styles.get("坐标标注")
if style is None or abs(style.dxf.height - 3.0) > 1e-9:
    sys.exit(f"the annotation style's height is {style.dxf.height if style else None}, not 3")
print("ok", style.dxf.height)
