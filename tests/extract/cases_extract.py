"""FRAMESELECTSAVEAS end to end: windows and drawn boundaries (convex and concave) cut out of
drawings made for them. Each case runs `zelkova run` with the module in a folder of its own,
reads the part drawing it wrote and the one saved by --out (the new current document) with
ezdxf, and checks every piece: vertices, bulges, widths, elevation and properties."""
import dataclasses
import math
import os
import shutil
import subprocess
import sys
import tempfile
import traceback
from typing import Callable, Dict, List, Optional

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from harness import expect, main  # noqa: E402

PROMPTS = ["截取区域保存:", "指定左下角[线选<D>]:", "指定右上角:"]
TOL = 1e-6


@dataclasses.dataclass
class Case:
    name: str
    script: str
    start: object                        # fills the starting drawing, or names its file (None: no DRAWING)
    check: Callable                      # check(part, run): part is the drawing saved by --out
    registry: Optional[Dict[str, str]] = None   # values under the suite's key; installPath gets {tmp}
    says: List[str] = dataclasses.field(default_factory=list)
    part_file: Optional[str] = "suite/Temp/in-局部地形1.dxf"  # where the part drawing must be, under tmp
    prepare: Optional[Callable] = None   # prepare(tmp) before the run


@dataclasses.dataclass
class Run:
    tmp: str
    stdout: str
    source: object                       # the starting drawing as written


SUITE = {"installPath": "{tmp}/suite"}


def run_case(zelkova, modules, case):
    with tempfile.TemporaryDirectory(prefix="zk-extract-") as tmp:
        args = [zelkova, "run"]
        source = None
        if isinstance(case.start, str):
            shutil.copy(case.start, os.path.join(tmp, "in.dxf"))
            source = ezdxf.readfile(case.start)
            args.append(os.path.join(tmp, "in.dxf"))
        elif case.start:
            source = ezdxf.new("R2010")
            active = source.viewports.get("*Active")[0]
            active.dxf.center, active.dxf.height = (0, 0), 100
            case.start(source)
            source.saveas(os.path.join(tmp, "in.dxf"))
            args.append(os.path.join(tmp, "in.dxf"))
        with open(os.path.join(tmp, "script.txt"), "w", encoding="utf-8") as f:
            f.write(case.script)
        registry = os.path.join(tmp, "registry.ini")
        with open(registry, "w", encoding="utf-8") as f:
            f.write("[SOFTWARE\\MarbleKit\\Tirel\\V9]\n")
            for k, v in (case.registry or {}).items():
                f.write(f"{k}={v.format(tmp=tmp)}\n")
        if "installPath" in (case.registry or {}):
            os.makedirs(os.path.join(tmp, "suite"))
        if case.prepare:
            case.prepare(tmp)
        out = os.path.join(tmp, "out.dxf")
        args += ["-s", os.path.join(tmp, "script.txt"), "-o", out]
        env = dict(os.environ, ZELKOVA_MODULE_PATH=modules, ZELKOVA_REGISTRY=registry)
        p = subprocess.run(args, capture_output=True, env=env, cwd=tmp, timeout=120)
        stdout = p.stdout.decode("utf-8", "replace")
        problems = []
        if p.returncode != 0:
            problems.append(f"exit status {p.returncode}")
        for text in PROMPTS[:2] + case.says:
            if text.format(tmp=tmp) not in stdout:
                problems.append(f"transcript lacks {text!r}")
        if "left open by" in p.stderr.decode("utf-8", "replace"):
            problems.append("a command left an object open")
        if not problems:
            try:
                part = ezdxf.readfile(out)
                if part.audit().has_errors:
                    problems.append("ezdxf audit of the part drawing failed")
                if case.part_file:
                    written = ezdxf.readfile(os.path.join(tmp, case.part_file))
                    expect(describe(written), describe(part))
                case.check(part, Run(tmp, stdout, source))
            except (AssertionError, OSError, ezdxf.DXFError) as e:
                problems.append(f"check failed: {e or traceback.format_exc(limit=3)}")
        if problems:
            return [f"{case.name}: {x}" for x in problems] + [f"  --- transcript ---\n{stdout}\n  --- stderr ---\n"
                                                                f"{p.stderr.decode('utf-8', 'replace')}"]
        return []


# ---- what the checks look at ----

def near(a, b, tol=TOL):
    assert len(a) == len(b) and all(abs(x - y) <= tol for x, y in zip(a, b)), f"{a} is not {b}"


def describe(doc):
    """The model space's entity kinds and layers, in order."""
    return [(e.dxftype(), e.dxf.layer if e.dxf.is_supported("layer") else None) for e in doc.modelspace()]


def of_kind(doc, kind):
    return [e for e in doc.modelspace() if e.dxftype() == kind]


def lines(doc):
    return sorted((tuple(round(c, 6) + 0.0 for c in tuple(e.dxf.start)[:2]), tuple(round(c, 6) + 0.0 for c in tuple(e.dxf.end)[:2]))
                  for e in of_kind(doc, "LINE"))


def lw_vertices(e):
    """(x, y, start width, end width, bulge) of each vertex."""
    return [tuple(v) for v in e.get_points("xyseb")]


def expect_vertices(got, wanted):
    assert len(got) == len(wanted), f"{len(got)} vertices {got}, expected {len(wanted)} {wanted}"
    for g, w in zip(got, wanted):
        near(g, w)


def arc_point_on_circle(a, e, bulge, center, radius):
    """The middle of the arc segment a-e of that bulge lies on the circle."""
    angle = 4 * math.atan(bulge)
    chord = math.dist(a, e)
    sagitta = math.tan(angle / 4) * chord / 2
    mx, my = (a[0] + e[0]) / 2, (a[1] + e[1]) / 2
    nx, ny = (e[1] - a[1]) / chord, -(e[0] - a[0]) / chord  # right of the chord: positive bulge bows there
    p = (mx + nx * sagitta, my + ny * sagitta)
    assert abs(math.dist(p, center) - radius) < TOL, f"arc middle {p} off the circle"


# ---- the drawings ----

def site(doc):
    """A window 0..10 x 0..10 has: a red line on 道路 crossing it, with extended data; a
    lightweight polyline with an arc and widths, at elevation 3 and 0.5 thick, crossing it twice; a circle
    crossing its edge; a text and a block reference inside; a line outside."""
    doc.layers.add("道路", color=3)
    doc.layers.add("房屋", color=5)
    doc.appids.add("TIREL")
    msp = doc.modelspace()
    line = msp.add_line((-5, 5), (15, 5), dxfattribs={"layer": "道路", "color": 1})
    line.set_xdata("TIREL", [(1000, "道路中线"), (1070, 7)])
    pl = msp.add_lwpolyline([(-5, 2, 0, 0, 0.5), (5, 2, 1, 2, 0), (15, 8, 2, 2, 0), (15, 9, 0, 0, 0), (5, 9, 0, 0, 0)],
                            format="xyseb", dxfattribs={"layer": "房屋", "color": 4, "lineweight": 35})
    pl.dxf.elevation = 3
    pl.dxf.thickness = 0.5
    msp.add_circle((9, 9), 3, dxfattribs={"layer": "房屋"})
    msp.add_text("测站", dxfattribs={"insert": (2, 7), "height": 1, "layer": "房屋"})
    block = doc.blocks.new("桩")
    block.add_circle((0, 0), 0.5)
    msp.add_blockref("桩", (6, 6))
    msp.add_line((20, 20), (30, 30))


def cut_site(part, run):
    expect(describe(part), [("LINE", "道路"), ("LWPOLYLINE", "房屋"), ("LWPOLYLINE", "房屋"), ("CIRCLE", "房屋"),
                            ("TEXT", "房屋"), ("INSERT", "0")])
    line = of_kind(part, "LINE")[0]
    near(line.dxf.start, (0, 5, 0))
    near(line.dxf.end, (10, 5, 0))
    expect(line.dxf.color, 1)
    expect(line.get_xdata("TIREL"), [(1000, "道路中线"), (1070, 7)])
    first, second = of_kind(part, "LWPOLYLINE")
    for pl in (first, second):
        expect((pl.dxf.elevation, pl.dxf.thickness, pl.dxf.color, pl.dxf.lineweight, pl.closed), (3, 0.5, 4, 35, False))
    # The arc below y = 2 from (-5, 2) to (5, 2) (centre (0, 5.75), radius 6.25) comes in
    # through y = 0; the segment to (15, 8) leaves at x = 10 with its width there (1.5); the
    # polyline comes back in at (10, 9), from where the width is 0.
    got = lw_vertices(first)
    assert len(got) == 3, got
    near(got[0][:4], (math.sqrt(6), 0, 0, 0))
    arc_point_on_circle(got[0][:2], got[1][:2], got[0][4], (0, 5.75), 6.25)
    expect_vertices(got[1:], [(5, 2, 1, 1.5, 0), (10, 5, 0, 0, 0)])
    expect_vertices(lw_vertices(second), [(10, 9, 0, 0, 0), (5, 9, 0, 0, 0)])
    circle = of_kind(part, "CIRCLE")[0]
    expect((tuple(circle.dxf.center), circle.dxf.radius), ((9, 9, 0), 3))
    expect(of_kind(part, "TEXT")[0].dxf.text, "测站")
    insert = of_kind(part, "INSERT")[0]
    expect(insert.dxf.name, "桩")
    expect([e.dxftype() for e in part.blocks.get("桩")], ["CIRCLE"])
    expect(part.layers.get("道路").dxf.color, 3)


def concave(doc):
    """Under a U (arms 0..10 and 20..30 wide, joined below y = 2): a line and a polyline across both arms."""
    msp = doc.modelspace()
    msp.add_line((-5, 5), (35, 5))
    msp.add_lwpolyline([(-5, 8), (35, 8), (35, 1), (-5, 1)])


U_BOUNDARY = "D\n0,0\n30,0\n30,10\n20,10\n20,2\n10,2\n10,10\n0,10\nC\n"


def cut_concave(part, run):
    expect(lines(part), [((0, 5), (10, 5)), ((20, 5), (30, 5))])
    pieces = [lw_vertices(e) for e in of_kind(part, "LWPOLYLINE")]
    # The boundary stays in the source only; the polyline's pieces in order along it.
    assert len(pieces) == 3, pieces
    expect_vertices(pieces[0], [(0, 8, 0, 0, 0), (10, 8, 0, 0, 0)])
    expect_vertices(pieces[1], [(20, 8, 0, 0, 0), (30, 8, 0, 0, 0)])
    expect_vertices(pieces[2], [(30, 1, 0, 0, 0), (0, 1, 0, 0, 0)])


def polyline2d(doc):
    doc.modelspace().add_polyline2d([(-5, 2), (5, 8), (15, 2), (25, 8)], dxfattribs={"layer": "0", "color": 6})


def fitted(flag):
    """Each piece fitted as the source (flag 2 curve fit, 4 spline fit), its colour kept; its
    frame (main vertices of a curve fit, control points of a spline) is the source's frame cut
    at the window."""
    frame_vertex = (lambda f: not f & 1) if flag == 2 else (lambda f: f & 16)
    made_vertex = 1 if flag == 2 else 8

    def check(part, run):
        pls = of_kind(part, "POLYLINE")
        expect(len(pls), 1)  # from (0, 5) through (5, 8) to (10, 5)
        for pl in pls:
            expect((pl.dxf.flags & 6, pl.dxf.color), (flag, 6))
            frame = [tuple(v.dxf.location)[:2] for v in pl.vertices if frame_vertex(v.dxf.flags)]
            assert any(v.dxf.flags & made_vertex for v in pl.vertices), "not fitted"
            expect_vertices(frame, [(0, 5), (5, 8), (10, 5)])
    return check


def polyline3d(doc):
    doc.modelspace().add_polyline3d([(-5, 5, 0), (5, 5, 10), (5, 15, 20)], dxfattribs={"color": 2})


def cut_3d(part, run):
    (pl,) = of_kind(part, "POLYLINE")
    assert pl.is_3d_polyline
    expect(pl.dxf.color, 2)
    got = [tuple(v.dxf.location) for v in pl.vertices]
    assert len(got) == 3, got
    for g, w in zip(got, [(0, 5, 5), (5, 5, 10), (5, 10, 15)]):
        near(g, w)


def rotated_ucs(part, run):
    """A window 0..10 in a UCS turned by 45 degrees stands on its corner at the origin: the WCS
    y axis runs through it from that corner to the opposite one."""
    (line,) = of_kind(part, "LINE")
    near(line.dxf.start, (0, 0, 0))
    near(line.dxf.end, (0, 10 * math.sqrt(2), 0))


def y_axis(doc):
    doc.modelspace().add_line((0, -20), (0, 40))


def annotated(doc):
    doc.modelspace().add_line((-5, 5), (15, 5))


def has_annotation(part, run):
    kinds = [e.dxftype() for e in part.modelspace()]
    expect(sorted(kinds), ["AcDbCoordinate", "LINE"])


def number_start(n):
    def start(doc):
        site(doc)
        doc.header["$USERI3"] = n
    return start


def old_file_and_link(tmp):
    temp = os.path.join(tmp, "suite", "Temp")
    os.mkdir(temp)
    with open(os.path.join(tmp, "other.txt"), "w") as f:
        f.write("someone else's")
    os.symlink(os.path.join(tmp, "other.txt"), os.path.join(temp, "in-局部地形1.dxf"))


def link_replaced(part, run):
    cut_site(part, run)
    path = os.path.join(run.tmp, "suite", "Temp", "in-局部地形1.dxf")
    assert not os.path.islink(path), "the link was followed"
    with open(os.path.join(run.tmp, "other.txt")) as f:
        expect(f.read(), "someone else's")


EVERY_KIND = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "db_clone", "every-kind.dxf")


def every_kind_kept(part, run):
    """A window round the whole drawing: each entity comes over as it is, in its kind."""
    expect(describe(part), describe(run.source))
    expect(part.modelspace()[0].get_xdata("ZK_TEST"), run.source.modelspace()[0].get_xdata("ZK_TEST"))
    (insert,) = of_kind(part, "INSERT")
    expect([e.dxftype() for e in part.blocks.get(insert.dxf.name)], ["CIRCLE", "LINE", "ATTDEF"])


CASES = [
    Case("every kind inside the window comes over whole", "FRAMESELECTSAVEAS\n-1000,-1000\n1000,1000\n", EVERY_KIND,
         every_kind_kept, registry=SUITE),
    Case("a window cuts lines and polylines and copies the rest", "FRAMESELECTSAVEAS\n0,0\n10,10\n", site, cut_site,
         registry=SUITE, says=["指定右上角:10,10"]),
    Case("corners upper right first", "FRAMESELECTSAVEAS\n10,10\n0,0\n", site, cut_site, registry=SUITE),
    Case("the drawing's own folder without an installation folder", "FRAMESELECTSAVEAS\n0,0\n10,10\n", site, cut_site,
         part_file="in-局部地形1.dxf", says=["局部地形已保存到: {tmp}/in-局部地形1.dxf"]),
    Case("the running number from USERI3", "FRAMESELECTSAVEAS\n0,0\n10,10\n", number_start(5), cut_site,
         registry=SUITE, part_file="suite/Temp/in-局部地形5.dxf"),
    Case("a symbolic link of the name is replaced, not followed", "FRAMESELECTSAVEAS\n0,0\n10,10\n", site,
         link_replaced, registry=SUITE, prepare=old_file_and_link),
    Case("a drawn concave boundary gives every inside part", "FRAMESELECTSAVEAS\n" + U_BOUNDARY, concave,
         cut_concave, registry=SUITE, says=["指定边界起点:"]),
    Case("a spline-fit polyline is cut on its frame and fitted again",
         "PEDIT\n5,8\nS\n\nFRAMESELECTSAVEAS\n0,0\n10,10\n", polyline2d, fitted(4), registry=SUITE),
    Case("a curve-fit polyline stays curve-fit", "PEDIT\n5,8\nF\n\nFRAMESELECTSAVEAS\n0,0\n10,10\n", polyline2d,
         fitted(2), registry=SUITE),
    Case("a 3D polyline keeps its heights at the cut", "FRAMESELECTSAVEAS\n0,0\n10,10\n", polyline3d, cut_3d,
         registry=SUITE),
    Case("the window follows a turned UCS", "UCS\nZ\n45\nFRAMESELECTSAVEAS\n0,0\n10,10\n", y_axis, rotated_ucs,
         registry=SUITE),
    Case("annotations are copied whole", "XYDIM\n5,5\n8,8\n12,8\nFRAMESELECTSAVEAS\n0,0\n20,20\n", annotated,
         has_annotation, registry=SUITE),
    Case("an unnamed drawing's part goes to the working folder", "LINE\n-5,5\n15,5\n\nFRAMESELECTSAVEAS\n0,0\n10,10\n",
         None, lambda part, run: expect(lines(part), [((0, 5), (10, 5))]), part_file="Drawing1-局部地形1.dxf",
         says=["局部地形已保存到: {tmp}/Drawing1-局部地形1.dxf"]),
]

if __name__ == "__main__":
    main(CASES, run_case)
