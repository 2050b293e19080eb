#!/usr/bin/python3
"""What other programs see of a labelled drawing.

The README's main job labels the site plan (examples/site-plan.dxf, examples/label-points.scr);
the same is done on the site plan with elevation marks added, one with a Chinese text. Then:

- ezdxf reads the proxy graphics of every annotation and elevation mark: the leader and the
  text line as lines between the entity's own points, the texts (Chinese included) at the
  places the annotation puts them, the filled triangle as a hatch;
- `zelkova convert --explode` writes a copy with plain lines, texts and hatches in their
  place, and LibreCAD's dxf2pdf renders it with the labels: the picture of the copy, set
  against the picture of the copy without the labels' texts, differs in the place of every
  label and nowhere else.

  exchange_interop.py --zelkova BUILD/apps/zelkova/zelkova [--librecad librecad]
"""
import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

import ezdxf
import ezdxf.bbox
from ezdxf.math import Vec3
from ezdxf.proxygraphic import ProxyGraphic

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")
sys.path.insert(0, EXAMPLES)
import elevation_marks  # noqa: E402

QUARTER_TURN = 1.5707963  # the module's own
CHINESE_MARK = "高程 36.95"
failures = []
mark_texts = []  # the texts ezdxf found in the marks' graphics


def check(ok, message):
    if not ok:
        failures.append(message)
    return ok


def close(a, b, tol=1e-6):
    return (Vec3(a) - Vec3(b)).magnitude <= tol


def own_groups(entity, subclass):
    """The entity's groups under its own marker: {code: value}, points as Vec3."""
    tags = next(s for s in entity.xtags.subclasses if s and s[0].code == 100 and s[0].value == subclass)
    return {tag.code: (Vec3(tag.value) if isinstance(tag.value, tuple) else tag.value) for tag in tags}


def polyline_points(e):
    return [Vec3(v.dxf.location) for v in e.vertices]


def expected_texts(knee, end, height, gap):
    """Where an annotation puts its texts: they read left to right from the knee (or from the
    end, when the line points left), the upper one gap above the line, the lower one gap and
    its height below."""
    angle = math.atan2(end.y - knee.y, end.x - knee.x) % (2 * math.pi)
    start, direction = (end, knee - end) if 1.57079635 < angle < 4.7123889 else (knee, end - knee)
    d = direction.normalize()
    side = lambda turn, length: Vec3(d.x * math.cos(turn) - d.y * math.sin(turn),
                                     d.x * math.sin(turn) + d.y * math.cos(turn), 0) * length
    return start + side(QUARTER_TURN, gap), start + side(-QUARTER_TURN, gap + height), d


def check_annotation(doc, e):
    g = own_groups(e, "AcDbCoordinate")
    note, knee, end = g[10], g[11], g[12]
    where = "annotation %s at %s" % (e.dxf.handle, note)
    if not check(e.proxy_graphic, where + ": no proxy graphics"):
        return
    parts = list(ProxyGraphic(e.proxy_graphic, doc).virtual_entities())
    lines = [polyline_points(p) for p in parts if p.dxftype() == "POLYLINE"]
    texts = [p for p in parts if p.dxftype() == "TEXT"]
    check(len(lines) == 2 and len(texts) == 2, where + ": %s" % [p.dxftype() for p in parts])
    if len(lines) != 2 or len(texts) != 2:
        return
    check(all(close(a, b) for a, b in zip(lines[0], [note, knee])), where + ": leader %s" % lines[0])
    check(all(close(a, b) for a, b in zip(lines[1], [knee, end])), where + ": text line %s" % lines[1])
    upper, lower, direction = expected_texts(knee, end, g[40], g[41])
    for text, content, place in ((texts[0], g.get(3, ""), upper), (texts[1], g.get(1, ""), lower)):
        check(text.dxf.text == content, where + ": text %r, not %r" % (text.dxf.text, content))
        check(close(text.dxf.insert, place), where + ": %r at %s, not %s" % (content, text.dxf.insert, place))
        check(abs(math.radians(text.dxf.rotation) - math.atan2(direction.y, direction.x)) < 1e-9,
              where + ": %r turned %s" % (content, text.dxf.rotation))
        check(abs(text.dxf.height - g[40]) < 1e-9, where + ": %r of height %s" % (content, text.dxf.height))


def check_mark(doc, e):
    g = own_groups(e, "AcDbElevation")
    tip, start, corner, end = g[10], g[11], g[12], g[13]
    where = "elevation mark %s at %s" % (e.dxf.handle, tip)
    if not check(e.proxy_graphic, where + ": no proxy graphics"):
        return
    parts = list(ProxyGraphic(e.proxy_graphic, doc).virtual_entities())
    lines = [polyline_points(p) for p in parts if p.dxftype() == "POLYLINE"]
    segments = [[start, tip], [tip, corner], [start, end]]
    check(len(lines) == 3 and all(all(close(a, b) for a, b in zip(l, s)) for l, s in zip(lines, segments)),
          where + ": lines %s" % lines)
    texts = [p.dxf.text for p in parts if p.dxftype() == "TEXT"]
    check(texts == [g[1]], where + ": texts %s, not %r" % (texts, g[1]))
    mark_texts.extend(texts)
    hatches = [p for p in parts if p.dxftype() == "HATCH"]
    check(len(hatches) == (1 if g.get(290) else 0), where + ": %d hatches" % len(hatches))


def labelled(zelkova, drawing, out, env):
    subprocess.run([zelkova, "run", drawing, "-s", os.path.join(EXAMPLES, "label-points.scr"), "-o", out],
                   check=True, env=env, stdout=subprocess.DEVNULL)
    return out


def check_proxy_graphics(path, kinds):
    doc = ezdxf.readfile(path)
    check(not doc.audit().has_errors, "%s: ezdxf's audit finds errors" % path)
    found = {kind: 0 for kind in kinds}
    for e in doc.modelspace():
        if e.dxftype() == "AcDbCoordinate":
            check_annotation(doc, e)
        elif e.dxftype() == "AcDbElevation":
            check_mark(doc, e)
        found[e.dxftype()] = found.get(e.dxftype(), 0) + 1
    for kind, count in kinds.items():
        check(found.get(kind) == count, "%s: %s of %s, not %s" % (path, found.get(kind), kind, count))


# ---- LibreCAD ----

def pairs_of(text):
    lines = text.splitlines()
    return [(int(c), v) for c, v in zip(lines[0::2], lines[1::2])]


def text_of(pairs):
    return "".join("%3d\n%s\n" % (c, v) for c, v in pairs)


def for_librecad(pairs, frame, drop_handles=()):
    """The file as written, with a frame of four lines (so that the fitted pictures of both
    copies are placed alike), without the entities of the handles, and unitless: LibreCAD's
    dxf2pdf draws nothing of a drawing in metres (its A3 page becomes 420 m wide)."""
    (x1, y1), (x2, y2) = frame
    lines = []
    for a, b in (((x1, y1), (x2, y1)), ((x2, y1), (x2, y2)), ((x2, y2), (x1, y2)), ((x1, y2), (x1, y1))):
        lines += [(0, "LINE"), (100, "AcDbEntity"), (8, "0"), (100, "AcDbLine"),
                  (10, a[0]), (20, a[1]), (30, 0.0), (11, b[0]), (21, b[1]), (31, 0.0)]
    out, i, in_entities = [], 0, False
    while i < len(pairs):
        code, value = pairs[i]
        if (code, value) == (9, "$INSUNITS"):
            out += [pairs[i], (70, "0")]
            i += 2
            continue
        if code == 0 and i + 1 < len(pairs) and pairs[i + 1][0] == 5 and pairs[i + 1][1] in drop_handles:
            i += 1
            while pairs[i][0] != 0:
                i += 1
            continue
        if (code, value) == (2, "ENTITIES"):
            in_entities = True
        elif (code, value) == (0, "ENDSEC") and in_entities:
            out += lines
            in_entities = False
        out.append(pairs[i])
        i += 1
    return text_of(out)


def picture(librecad, dxf, workdir, name):
    """LibreCAD's picture of the file: a grey map, rows of bytes (0 black)."""
    pdf = os.path.join(workdir, name + ".pdf")
    # LibreCAD's settings of its own: another LibreCAD writing the user's at the same time
    # changes how this one draws.
    home = os.path.join(workdir, "librecad-home")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=workdir)
    subprocess.run([librecad, "dxf2pdf", "-a", "-m", "-o", pdf, dxf], capture_output=True, env=env, timeout=120)
    if not check(os.path.exists(pdf), "LibreCAD's dxf2pdf wrote no %s" % pdf):
        return None
    base = os.path.join(workdir, name)
    subprocess.run(["pdftoppm", "-gray", "-scale-to", "2000", "-singlefile", pdf, base], check=True)
    with open(base + ".pgm", "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    return width, height, [pixels[r * width:(r + 1) * width] for r in range(height)]


def dark_box(rows):
    ys = [y for y, row in enumerate(rows) if min(row) < 128]
    xs = [x for x in range(len(rows[0])) if any(row[x] < 128 for row in rows[ys[0]:ys[-1] + 1])] if ys else []
    return (xs[0], ys[0], xs[-1], ys[-1]) if ys else None


def check_librecad(zelkova, librecad, labelled_path, workdir):
    exploded = os.path.join(workdir, "exploded.dxf")
    run = subprocess.run([zelkova, "convert", labelled_path, exploded, "--explode"], capture_output=True, text=True)
    if not check(run.returncode == 0, "convert --explode failed: " + run.stderr):
        return
    doc = ezdxf.readfile(exploded)
    check(not doc.audit().has_errors, "ezdxf's audit finds errors in the exploded copy")
    msp = doc.modelspace()
    check(not [e for e in msp if e.dxftype() in ("AcDbCoordinate", "AcDbElevation")],
          "convert --explode left annotations")
    labels = [e for e in msp if e.dxftype() == "TEXT" and e.dxf.layer == "坐标标注" and e.dxf.text]
    source = ezdxf.readfile(labelled_path)
    wanted = sorted(t for e in source.modelspace() if e.dxftype() == "AcDbCoordinate"
                    for c, t in own_groups(e, "AcDbCoordinate").items() if c in (1, 3) and t)
    check(sorted(e.dxf.text for e in labels) == wanted, "exploded texts %s, not %s" % (
        sorted(e.dxf.text for e in labels), wanted))
    if librecad is None:
        print("exchange_interop: LibreCAD is not installed; the pictures are not checked")
        return

    box = ezdxf.bbox.extents(msp)
    margin = 0.1 * max(box.size.x, box.size.y)
    frame = ((box.extmin.x - margin, box.extmin.y - margin), (box.extmax.x + margin, box.extmax.y + margin))
    with open(exploded, encoding="utf-8") as f:
        pairs = pairs_of(f.read())
    copies = {"with": for_librecad(pairs, frame), "without": for_librecad(pairs, frame, {e.dxf.handle for e in labels})}
    pictures = {}
    for name, text in copies.items():
        path = os.path.join(workdir, name + ".dxf")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        pictures[name] = picture(librecad, path, workdir, name)
    if None in pictures.values():
        return
    (w, h, rows), (_, _, bare) = pictures["with"], pictures["without"]
    px = dark_box(rows)
    if not check(px is not None and px == dark_box(bare), "the frames of the two pictures differ: %s %s" % (
            px, dark_box(bare))):
        return
    (fx1, fy1), (fx2, fy2) = frame
    to_px = lambda p: (px[0] + (p.x - fx1) / (fx2 - fx1) * (px[2] - px[0]),
                       px[3] - (p.y - fy1) / (fy2 - fy1) * (px[3] - px[1]))
    differing = {(x, y) for y in range(h) for x in range(w) if rows[y][x] < 128 and bare[y][x] >= 128}
    explained = set()
    for label in labels:
        d = Vec3.from_deg_angle(label.dxf.rotation)
        up = Vec3(-d.y, d.x, 0)
        length = len(label.dxf.text) * label.dxf.height
        corners = [to_px(Vec3(label.dxf.insert) + d * a + up * b)
                   for a in (-0.5 * label.dxf.height, length) for b in (-0.5 * label.dxf.height, 1.5 * label.dxf.height)]
        x1, x2 = min(c[0] for c in corners), max(c[0] for c in corners)
        y1, y2 = min(c[1] for c in corners), max(c[1] for c in corners)
        inside = {p for p in differing if x1 <= p[0] <= x2 and y1 <= p[1] <= y2}
        check(len(inside) >= 20, "LibreCAD draws nothing of %r (%d pixels)" % (label.dxf.text, len(inside)))
        explained |= inside
    stray = len(differing - explained)
    print("exchange_interop: LibreCAD drew %d labels (%d pixels, %d away from them)" % (
        len(labels), len(differing), stray))
    check(stray <= 0.02 * max(1, len(differing)), "%d of %d differing pixels are away from the labels" % (
        stray, len(differing)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--librecad", help="LibreCAD, whose dxf2pdf renders the exploded copy")
    args = parser.parse_args()
    librecad = args.librecad if args.librecad and shutil.which("pdftoppm") else None
    with tempfile.TemporaryDirectory() as workdir:
        env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(workdir, "registry.ini"))
        main_job = labelled(args.zelkova, os.path.join(EXAMPLES, "site-plan.dxf"),
                            os.path.join(workdir, "site-plan-labelled.dxf"), env)
        check_proxy_graphics(main_job, {"AcDbCoordinate": 6})

        with open(os.path.join(EXAMPLES, "site-plan.dxf"), encoding="ascii") as f:
            plan = f.read()
        marks = elevation_marks.site_marks() + [elevation_marks.mark((512350.0, 3412790.0), "right", CHINESE_MARK, True)]
        with_marks = os.path.join(workdir, "with-marks.dxf")
        with open(with_marks, "w", encoding="ascii") as f:
            f.write(elevation_marks.add_marks(plan, marks))
        check_proxy_graphics(labelled(args.zelkova, with_marks, os.path.join(workdir, "marks-labelled.dxf"), env),
                             {"AcDbCoordinate": 6, "AcDbElevation": len(marks)})
        check(CHINESE_MARK in mark_texts, "the Chinese mark's text is not among %s" % mark_texts)

        check_librecad(args.zelkova, librecad, main_job, workdir)
    for f in failures:
        print("FAIL:", f)
    print("exchange_interop: %d problems" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
