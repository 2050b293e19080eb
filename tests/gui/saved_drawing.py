"""What the GUI tests' checks of a saved drawing share: the drawing read and audited, and its
coordinate annotations."""
import sys

import ezdxf


def read_audited(path):
    """The drawing at path; exits with the audit's errors when it has any."""
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    if auditor.has_errors:
        sys.exit(f"audit errors: {[str(e) for e in auditor.errors]}")
    return doc


def one_annotation(doc):
    """The drawing's only coordinate annotation; exits when there is not exactly one."""
    labels = [e for e in doc.modelspace() if e.dxftype() == "AcDbCoordinate"]
    if len(labels) != 1:
        sys.exit(f"expected one annotation, found {len(labels)}")
    return labels[0]
