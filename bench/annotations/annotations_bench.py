#!/usr/bin/python3
"""Whole-process timings of a drawing of 100,000 coordinate annotations (R2010 DXF, written by
bench_annotations --drawing):
  - zelkova render IN -o OUT.png     (load with the module, draw 1600 x 1200 pixels, write PNG)
  - zelkova run IN -o OUT.dxf        (load and save with the module: the annotations' own filing,
                                      with the proxy graphics of what they draw)
  - zelkova convert IN OUT.dxf       (the same, without the command line)
  - zelkova convert without the module (annotations kept as proxies, written as read)
each the best of --runs, with the peak memory of each (/usr/bin/time -v). Run by hand:

    annotations_bench.py --zelkova build/apps/zelkova/zelkova --bench build/bench/annotations/bench_annotations
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time


def timed(cmd, env):
    start = time.perf_counter()
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stdin=subprocess.DEVNULL, env=env)
    return time.perf_counter() - start


def peak_mb(cmd, env):
    run = subprocess.run(["/usr/bin/time", "-v"] + cmd, check=True, capture_output=True, text=True,
                         stdin=subprocess.DEVNULL, env=env)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1)) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--bench", required=True, help="the bench_annotations executable (writes the drawing)")
    parser.add_argument("--count", type=int, default=100000)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--workdir", help="keep the files here (default: a temporary folder)")
    args = parser.parse_args()
    work = args.workdir or tempfile.mkdtemp(prefix="zk-bench-annotations-")
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(work, "registry.ini"))
    drawing = os.path.join(work, "annotations-%d.dxf" % args.count)
    if not os.path.exists(drawing):
        subprocess.run([args.bench, "--drawing", drawing, str(args.count)], check=True)
    empty = os.path.join(work, "empty.scr")
    open(empty, "w").close()
    jobs = [
        ("render PNG", [args.zelkova, "render", drawing, "-o", os.path.join(work, "out.png")]),
        ("run (load+save)", [args.zelkova, "run", drawing, "-s", empty, "-o", os.path.join(work, "run.dxf")]),
        ("convert", [args.zelkova, "convert", drawing, os.path.join(work, "convert.dxf")]),
        ("convert (proxies)", [args.zelkova, "convert", os.path.join(work, "run.dxf"), os.path.join(work, "proxies.dxf")]),
    ]
    no_module = os.path.join(work, "no-module")
    os.makedirs(no_module, exist_ok=True)
    print("%d annotations, %.1f MB of DXF" % (args.count, os.path.getsize(drawing) / 1e6))
    print("%-20s %10s %10s" % ("job", "best s", "peak MB"))
    for name, cmd in jobs:
        job_env = dict(env, ZELKOVA_MODULE_PATH=no_module) if "proxies" in name else env
        best = min(timed(cmd, job_env) for _ in range(args.runs))
        print("%-20s %10.3f %10.1f" % (name, best, peak_mb(cmd, job_env)))
    print("written with proxy graphics: %.1f MB" % (os.path.getsize(os.path.join(work, "run.dxf")) / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
