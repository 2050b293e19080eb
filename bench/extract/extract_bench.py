#!/usr/bin/python3
"""Region extraction against `ogr2ogr -clipsrc` (GDAL), side by side in one run.

Makes drawings of 100,000 and 1,000,000 entities with `bench_extract --drawing` (one entity
per 10 x 10 cell of a square site: lines, polylines with arcs and widths, circles, texts and
coordinate annotations in turn), then on the window 1000,1000 - 2000,2000 (1 % of the large
drawing, about 10,000 entities in either):
  - whole process, best of --runs: `zelkova run BIG.dxf` with a FRAMESELECTSAVEAS script (load,
    cut, write the part drawing, open it) against `ogr2ogr -f DXF OUT.dxf BIG.dxf -clipsrc ...`
    (load, clip, write), with the entity kinds each result holds;
  - in process (`bench_extract --time`): load, spatial index, then the extraction itself on both
    drawings, whose ratio shows that the cost follows the entities near the window.
ogr2ogr is skipped when it is not installed (Debian: gdal-bin). Run by hand:

    extract_bench.py --zelkova build/apps/zelkova/zelkova --bench build/bench/extract/bench_extract
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

import ezdxf

WINDOW = (1000, 1000, 2000, 2000)


def timed(cmd, env=None):
    start = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL, env=env)
    return time.perf_counter() - start


def kinds(path):
    return dict(collections.Counter(e.dxftype() for e in ezdxf.readfile(path).modelspace()))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--bench", required=True, help="the bench_extract executable")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--workdir", help="keep the drawings here (default: a temporary folder)")
    args = parser.parse_args()
    work = args.workdir or tempfile.mkdtemp(prefix="zk-bench-extract-")
    os.makedirs(os.path.join(work, "suite"), exist_ok=True)
    drawings = {}
    for count in (100_000, 1_000_000):
        path = os.path.join(work, "site-%d.dxf" % count)
        if not os.path.exists(path):
            subprocess.run([args.bench, "--drawing", path, str(count)], check=True)
        drawings[count] = path
    big = drawings[1_000_000]
    registry = os.path.join(work, "registry.ini")
    with open(registry, "w", encoding="utf-8") as f:
        f.write("[SOFTWARE\\MarbleKit\\Tirel\\V9]\ninstallPath=%s\n" % os.path.join(work, "suite"))
    script = os.path.join(work, "extract.scr")
    with open(script, "w") as f:
        f.write("FRAMESELECTSAVEAS\n%g,%g\n%g,%g\n" % WINDOW)
    env = dict(os.environ, ZELKOVA_REGISTRY=registry)
    part = os.path.join(work, "suite", "Temp", "site-1000000-局部地形1.dxf")

    print("1,000,000 entities, %.0f MB of DXF; window %s" % (os.path.getsize(big) / 1e6, WINDOW))
    zelkova = min(timed([args.zelkova, "run", big, "-s", script], env) for _ in range(args.runs))
    print("%-10s %8.2f s  %s" % ("zelkova", zelkova, kinds(part)))
    if shutil.which("ogr2ogr"):
        out = os.path.join(work, "ogr2ogr.dxf")
        cmd = ["ogr2ogr", "-f", "DXF", out, big, "-clipsrc"] + [str(v) for v in WINDOW]
        def ogr_run():
            if os.path.exists(out):
                os.remove(out)  # ogr2ogr does not write over a file
            return timed(cmd)
        ogr = min(ogr_run() for _ in range(args.runs))
        print("%-10s %8.2f s  %s" % ("ogr2ogr", ogr, kinds(out)))
        print("zelkova is %.1f times faster" % (ogr / zelkova))
    else:
        print("ogr2ogr is not installed (gdal-bin): no comparison")
    print()
    sys.stdout.flush()
    subprocess.run([args.bench, "--time", "%g,%g,%g,%g" % WINDOW, drawings[100_000], big], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
