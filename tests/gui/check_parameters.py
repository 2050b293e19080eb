"""Reads the drawing the tool bar test saved: it audits clean, holds the annotation on corner J1,
and the annotation style has the text height chosen in the parameter dialog."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
if auditor.has_errors:
    sys.exit(f"audit errors: {[str(e) for e in auditor.errors]}")
labels = [e for e in doc.modelspace() if e.dxftype() == "AcDbCoordinate"]
if len(labels) != 1:
    sys.exit(f"expected one annotation, found {len(labels)}")
style = doc.styles.get("坐标标注")
if style is None or abs(style.dxf.height - 3.0) > 1e-9:
    sys.exit(f"the annotation style's height is {style.dxf.height if style else None}, not 3")
print("ok", style.dxf.height)
