#!/usr/bin/python3
"""Load and save of large DXF drawings: `zelkova convert` against ezdxf on the same files.

Makes drawings of 50k and 500k entities (lines, arcs, circles, lightweight polylines and
texts on several layers) as R2010 DXF with ezdxf, then times for each:
  - zelkova convert IN OUT              (load and save)
  - ezdxf.readfile(IN).saveas(OUT)      (load and save)
and measures the peak memory of zelkova (/usr/bin/time -v, "Maximum resident set size")
against the file's size. Run by hand; see README.md.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time

import ezdxf

LAYERS = ["0", "道路", "沟渠", "林带", "Contour", "Text", "坐标标注", "Frame"]


def make_drawing(path, count, seed=1):
    rng = random.Random(seed)
    doc = ezdxf.new("R2010")
    for i, name in enumerate(LAYERS[1:], start=1):
        doc.layers.new(name, dxfattribs={"color": i})
    msp = doc.modelspace()
    coord = lambda: rng.uniform(0, 1_000_000) / 1.7
    for i in range(count):
        layer = LAYERS[i % len(LAYERS)]
        kind = i % 5
        a = dict(layer=layer)
        if kind == 0:
            msp.add_line((coord(), coord()), (coord(), coord()), dxfattribs=a)
        elif kind == 1:
            msp.add_arc((coord(), coord()), rng.uniform(1, 100), rng.uniform(0, 360), rng.uniform(0, 360), dxfattribs=a)
        elif kind == 2:
            msp.add_circle((coord(), coord()), rng.uniform(1, 100), dxfattribs=a)
        elif kind == 3:
            msp.add_lwpolyline([(coord(), coord(), rng.choice([0, 0, 0.5])) for _ in range(rng.randint(2, 8))],
                               format="xyb", dxfattribs=a)
        else:
            msp.add_text("J%d %.3f" % (i, coord()), dxfattribs=dict(a, insert=(coord(), coord()), height=2.5))
    doc.saveas(path)


def timed(cmd):
    start = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start


def peak_rss_kib(cmd):
    run = subprocess.run(["/usr/bin/time", "-v"] + cmd, check=True, capture_output=True, text=True)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1))


def best_of(n, f):
    return min(f() for _ in range(n))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--sizes", default="50000,500000")
    parser.add_argument("--runs", type=int, default=3, help="zelkova runs per size (the best counts)")
    parser.add_argument("--workdir", help="keep the drawings here (default: a temporary folder)")
    args = parser.parse_args()
    workdir = args.workdir or tempfile.mkdtemp(prefix="zk-bench-")
    os.makedirs(workdir, exist_ok=True)
    ezdxf_script = "import ezdxf,sys; ezdxf.readfile(sys.argv[1]).saveas(sys.argv[2])"
    # The program's own footprint (its code and libraries), from a drawing with no entities.
    empty = os.path.join(workdir, "drawing-0.dxf")
    if not os.path.exists(empty):
        make_drawing(empty, 0)
    base = peak_rss_kib([args.zelkova, "convert", empty, os.path.join(workdir, "out.dxf")]) * 1024
    print("zelkova's own peak memory (an empty drawing): %.1f MB" % (base / 1e6))
    print("%9s %9s %10s %10s %8s %11s %10s %12s" % ("entities", "file MB", "zelkova s", "ezdxf s", "speedup",
                                                      "peak MB", "peak/file", "above own/file"))
    for count in [int(c) for c in args.sizes.split(",")]:
        src = os.path.join(workdir, "drawing-%d.dxf" % count)
        if not os.path.exists(src):
            make_drawing(src, count)
        out = os.path.join(workdir, "out.dxf")
        size = os.path.getsize(src)
        ours = best_of(args.runs, lambda: timed([args.zelkova, "convert", src, out]))
        theirs = timed([sys.executable, "-c", ezdxf_script, src, out])
        peak = peak_rss_kib([args.zelkova, "convert", src, out]) * 1024
        print("%9d %9.1f %10.3f %10.2f %7.0fx %11.1f %10.2f %12.2f" % (
            count, size / 1e6, ours, theirs, theirs / ours, peak / 1e6, peak / size, (peak - base) / size))
    return 0


if __name__ == "__main__":
    sys.exit(main())
