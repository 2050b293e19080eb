#!/usr/bin/python3
"""Converts DXF drawings with `zelkova convert` and checks the results with ezdxf.

For each drawing: the conversion must succeed; ezdxf must read the output; ezdxf's audit
must find no more errors in the output than in the input; and the output must hold the same
entities as the input, block by block and in order: types, layers, main coordinates and
texts. The drawings are those of LibreCAD's library and a few made here with ezdxf (GBK
R2000, R12, Chinese texts); LibreCAD's dxf2pdf must also render the outputs of these.

  ezdxf_interop.py --zelkova BUILD/apps/zelkova/zelkova            (a fixed sample)
  ezdxf_interop.py --zelkova ... --all                             (every drawing)
  ezdxf_interop.py --zelkova ... FILE.dxf ...                      (the files given)
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
import time

import ezdxf
from ezdxf.math import Vec3

import generated_drawings

LIBRARY = "/usr/share/librecad/library"
TOLERANCE = 1e-9


def library_files(root):
    found = []
    for folder, _, names in os.walk(root):
        found += [os.path.join(folder, n) for n in names if n.lower().endswith(".dxf")]
    return sorted(found)


def sample(files, count):
    """Every k-th file of the sorted list: the same sample on every run."""
    if len(files) <= count:
        return files
    step = len(files) / count
    return [files[int(i * step)] for i in range(count)]


def rounded(value):
    """Points as tuples, so that they compare coordinate by coordinate."""
    if isinstance(value, (Vec3, tuple, list)):
        return tuple(rounded(v) for v in value)
    return value


UNICODE_ESCAPE = re.compile(r"\\U\+([0-9A-Fa-f]{4})")


def text_of(value):
    """A text as its characters: ezdxf leaves the escapes \\U+XXXX of its input as written."""
    return UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), value)


def angle(value):
    return None if value is None else math.fmod(value, 360.0) % 360.0


def same(a, b):
    if isinstance(a, (tuple, list)) and isinstance(b, (tuple, list)):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if isinstance(a, float) or isinstance(b, float):
        try:
            return math.isclose(float(a), float(b), rel_tol=TOLERANCE, abs_tol=TOLERANCE)
        except (TypeError, ValueError):
            return False
    return a == b


def main_fields(e):
    """What identifies an entity: its type, layer and the coordinates and texts that matter."""
    t = e.dxftype()
    d = e.dxf
    get = lambda name: rounded(d.get(name)) if d.hasattr(name) else None
    fields = [t, text_of(d.get("layer", "0"))]
    if t == "LINE":
        fields += [get("start"), get("end")]
    elif t in ("CIRCLE", "ARC"):
        fields += [get("center"), get("radius"), angle(get("start_angle")), angle(get("end_angle"))]
    elif t == "LWPOLYLINE":
        fields += [tuple(rounded(p) for p in e.get_points("xyb")), e.closed]
    elif t == "POLYLINE":
        fields += [tuple(rounded(v.dxf.location) for v in e.vertices), get("flags")]
    elif t in ("TEXT", "ATTRIB", "ATTDEF"):
        # A text aligned by its second point (72, 73 not 0) is placed by that point: the first
        # one follows from it and the font, as AutoCAD computes it, whatever the file said.
        aligned = d.get("halign", 0) not in (0, 3, 5) or d.get("valign", 0) != 0
        where = get("align_point") if aligned and d.hasattr("align_point") else get("insert")
        fields += [where, get("height"), text_of(e.dxf.get("text", ""))]
    elif t == "MTEXT":
        fields += [get("insert"), text_of(e.text)]
    elif t == "POINT":
        fields += [get("location")]
    elif t == "INSERT":
        fields += [text_of(get("name")), get("insert"), tuple(main_fields(a) for a in e.attribs)]
    elif t == "ELLIPSE":
        fields += [get("center"), get("major_axis"), get("ratio")]
    elif t == "SPLINE":
        fields += [tuple(rounded(p) for p in e.control_points), tuple(rounded(p) for p in e.fit_points)]
    elif t == "HATCH":
        fields += [get("pattern_name"), len(e.paths)]
    elif t == "DIMENSION":
        fields += [get("defpoint"), get("text_midpoint")]
    elif t in ("SOLID", "TRACE", "3DFACE"):
        fields += [get("vtx0"), get("vtx1"), get("vtx2"), get("vtx3")]
    return fields


def contents(doc):
    """Entities of every block (model space and paper spaces included), by block name."""
    blocks = {}
    for block in doc.blocks:
        blocks[text_of(block.name).lower()] = [main_fields(e) for e in block]
    return blocks


def audit_errors(doc):
    auditor = doc.audit()
    return sorted(str(e.code) for e in auditor.errors)


def rendered_by_librecad(librecad, dxf, workdir):
    pdf = os.path.join(workdir, "out.pdf")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([librecad, "dxf2pdf", "-o", pdf, dxf], capture_output=True, env=env, timeout=120)
    return os.path.exists(pdf) and os.path.getsize(pdf) > 0


def check(zelkova, path, workdir, librecad=None):
    out = os.path.join(workdir, "out.dxf")
    run = subprocess.run([zelkova, "convert", path, out], capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        return "zelkova failed: " + run.stderr.strip()
    if librecad and not rendered_by_librecad(librecad, out, workdir):
        return "LibreCAD's dxf2pdf did not render the output"
    try:
        doc_in = ezdxf.readfile(path)
    except Exception as e:  # ezdxf cannot read the input: only our output is checked
        doc_in = None
    try:
        doc_out = ezdxf.readfile(out)
    except Exception as e:
        return "ezdxf cannot read the output: %s" % e
    if doc_out.dxfversion != "AC1024":
        return "output version %s" % doc_out.dxfversion
    errors_out = audit_errors(doc_out)
    if doc_in is None:
        return None if not errors_out else "audit errors in the output: %s" % errors_out
    in_blocks = contents(doc_in)
    out_blocks = contents(doc_out)
    errors_in = audit_errors(doc_in)
    if len(errors_out) > len(errors_in):
        return "audit errors: input %s, output %s" % (errors_in, errors_out)
    for name, entities in in_blocks.items():
        got = out_blocks.get(name)
        if got is None:
            return "block %s missing" % name
        if len(got) != len(entities):
            return "block %s: %d entities, %d written" % (name, len(entities), len(got))
        for a, b in zip(entities, got):
            if not same(a, b):
                return "block %s: entity %s written as %s" % (name, a, b)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--all", action="store_true", help="every drawing of the library")
    parser.add_argument("--count", type=int, default=40, help="size of the fixed sample")
    parser.add_argument("--library", default=LIBRARY)
    parser.add_argument("--librecad", help="LibreCAD, to render the outputs of the drawings made here")
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    files = args.files or library_files(args.library)
    if not args.files and not args.all:
        files = sample(files, args.count)
    failures = 0
    start = time.time()
    with tempfile.TemporaryDirectory() as workdir:
        made = [] if args.files else generated_drawings.make_all(workdir)
        if not files and not made:
            print("no drawings found")
            return 1
        for path in files + made:
            problem = check(args.zelkova, path, workdir, args.librecad if path in made else None)
            if problem:
                failures += 1
                print("FAIL %s: %s" % (os.path.basename(path) if path in made else path, problem))
        files += made
    print("%d drawings, %d failed, %.1f s" % (len(files), failures, time.time() - start))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
