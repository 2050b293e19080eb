"""Every vertex of a long polyline labelled by DimPLineCoord and the drawing saved, end to end in
`zelkova run`, beside an ezdxf script of our own that makes the same entities (a leader and a
text line as LINEs, two TEXTs a vertex) from the same drawing in one process.

    /usr/bin/python3 bench/polyline_labels/polyline_bench.py build/apps/zelkova/zelkova \
        [--vertices 100000] [--runs 5] [--peer-vertices 100000]

Prints the best time of the runs, labels a second, the peak memory (resident) of each process
and the saved file's size."""
import argparse
import math
import os
import subprocess
import sys
import tempfile
import time

import ezdxf

PEER = r'''
import math, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
pl = next(e for e in msp if e.dxftype() == "LWPOLYLINE")
a = 60 * 3.1415926 / 180
for x, y in pl.vertices():
    knee = (x + 20 * math.cos(a), y + 20 * math.sin(a))
    upper, lower = "X=%.2f" % y, "Y=%.2f" % x
    end = (knee[0] + 2.6 * max(len(upper), len(lower)), knee[1])
    msp.add_line((x, y), knee, dxfattribs={"layer": "坐标标注"})
    msp.add_line(knee, end, dxfattribs={"layer": "坐标标注"})
    msp.add_text(upper, dxfattribs={"layer": "坐标标注", "height": 4, "insert": (knee[0], knee[1] + 0.67)})
    msp.add_text(lower, dxfattribs={"layer": "坐标标注", "height": 4, "insert": (knee[0], knee[1] - 4.67)})
doc.saveas(sys.argv[2])
'''


def make_drawing(path, vertices):
    doc = ezdxf.new("R2010")
    doc.modelspace().add_lwpolyline([(i * 10.0, 1000.0 * math.sin(i / 50.0)) for i in range(vertices)])
    doc.saveas(path)


def timed(args, stdin=None):
    """Wall time and peak resident memory (MB) of one process."""
    start = time.perf_counter()
    p = subprocess.Popen(args, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(p.pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{args[0]} failed: {p.stderr.read().decode(errors='replace')}")
    return elapsed, usage.ru_maxrss / 1024.0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("zelkova")
    ap.add_argument("--vertices", type=int, default=100000)
    ap.add_argument("--peer-vertices", type=int, default=100000)
    ap.add_argument("--runs", type=int, default=5)
    a = ap.parse_args()
    with tempfile.TemporaryDirectory(prefix="zk-polyline-bench-") as tmp:
        drawing = os.path.join(tmp, "polyline.dxf")
        make_drawing(drawing, a.vertices)
        script = os.path.join(tmp, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write("DimPLineCoord\n2\n@282 click\n@ok\n0,0\n")  # every vertex, the polyline picked at its start
        out = os.path.join(tmp, "out.dxf")
        runs = [timed([a.zelkova, "run", drawing, "-s", script, "-o", out]) for _ in range(a.runs)]
        best = min(t for t, _ in runs)
        peak = max(m for _, m in runs)
        size = os.path.getsize(out) / 1e6
        labels = sum(1 for e in ezdxf.readfile(out).modelspace() if e.dxftype() == "AcDbCoordinate")
        print(f"zelkova: {labels} labels, best of {a.runs}: {best:.3f} s ({labels / best:,.0f} a second), "
              f"runs {', '.join(f'{t:.3f}' for t, _ in runs)} s")
        print(f"  peak memory {peak:.1f} MB, saved file {size:.1f} MB, peak / file {peak / size:.2f}")

        peer_drawing = drawing
        if a.peer_vertices != a.vertices:
            peer_drawing = os.path.join(tmp, "peer-polyline.dxf")
            make_drawing(peer_drawing, a.peer_vertices)
        peer = os.path.join(tmp, "peer.py")
        with open(peer, "w", encoding="utf-8") as f:
            f.write(PEER)
        t, m = timed([sys.executable, peer, peer_drawing, os.path.join(tmp, "peer.dxf")])
        print(f"ezdxf peer: {a.peer_vertices} vertices in {t:.2f} s ({a.peer_vertices / t:,.0f} a second), "
              f"peak memory {m:.1f} MB")


if __name__ == "__main__":
    main()
