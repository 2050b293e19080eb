#!/usr/bin/python3
"""Placing many point annotations through the command line: `zelkova run` on a script of N
annotations (XYDIM, ABDIM, BXYDIM and BABDIM in turn, text lines dragged right, up, left and
down, every tenth point set out from a reference point) on a new drawing.

For each count of --counts, best of --runs (a single run above 100,000):
  - the script, the drawing saved to DXF at the end, with its peak memory (/usr/bin/time -v);
and for the first count also
  - the same without saving;
  - a script of as many LINE commands with as many input lines (the command line's own cost).
The saved drawing is read back to count its annotations. At --ezdxf-count annotations an
ezdxf script makes the same drawing work in the same run: for each point its leader (a
lightweight polyline from the point by the knee to the end of the text line) and its one or
two texts, then saves the drawing. Growth is judged by the time per annotation of the largest
count against that of the smallest. Run by hand:

    bench/annotate/annotate_bench.py --zelkova build-rel/apps/zelkova/zelkova
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

COMMANDS = ["XYDIM", "ABDIM", "BXYDIM", "BABDIM"]
DRAGS = [(40, 1), (1, 40), (-40, -1), (-1, -40)]  # right, up, left, down from the knee


def annotations(count):
    """Point, knee and drag direction of each annotation."""
    for i in range(count):
        x, y = 512000 + (i % 100) * 50.0, 3412000 + (i // 100) * 30.0
        yield i, (x, y), (x + 6, y + 8), DRAGS[(i // len(COMMANDS)) % len(DRAGS)]


def annotation_script(count):
    lines = []
    for i, (x, y), (kx, ky), (dx, dy) in annotations(count):
        point = ["P", f"{x - 1},{y - 1}", "1,1"] if i % 10 == 9 else [f"{x},{y}"]
        lines += [COMMANDS[i % len(COMMANDS)], *point, f"{kx},{ky}", f"{kx + dx},{ky + dy}"]
    return lines


def ezdxf_annotations(count, path):
    """The same drawing work in ezdxf: a leader and its texts a point, on a layer of their own."""
    import math

    import ezdxf

    doc = ezdxf.new("R2010")
    doc.layers.new("坐标标注")
    msp = doc.modelspace()
    height, width = 4.0, 2.0 / 3.0
    attribs = {"layer": "坐标标注"}
    for i, (x, y), (kx, ky), (dx, dy) in annotations(count):
        # XYDIM and ABDIM write two values, BXYDIM and BABDIM one.
        first, second = ("X", "Y") if i % 4 in (0, 2) else ("A", "B")
        texts = [f"{first}={y:.2f}", f"{second}={x:.2f}"][: 2 if i % 4 < 2 else 1]
        angle = math.atan2(dy, dx)
        ux, uy = math.cos(angle), math.sin(angle)  # along the text line
        length = max(len(t) for t in texts) * height * width
        msp.add_lwpolyline([(x, y), (kx, ky), (kx + length * ux, ky + length * uy)], dxfattribs=attribs)
        # The first text above the line, the second below it.
        for text, off in zip(texts, (0.5 * height, -1.5 * height)):
            msp.add_text(text, height=height, rotation=math.degrees(angle),
                         dxfattribs=dict(attribs, insert=(kx - off * uy, ky + off * ux), width=width))
    doc.saveas(path)


def line_script(line_count):
    """LINE commands of two points each (four lines with the command and the Enter)."""
    lines = []
    for i in range(line_count // 4):
        x, y = (i % 100) * 50.0, (i // 100) * 30.0
        lines += ["LINE", f"{x},{y}", f"{x + 20},{y + 5}", ""]
    return lines


def write(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def timed_run(cmd, env):
    """Wall time and peak memory (MiB) of one run."""
    start = time.perf_counter()
    p = subprocess.run(["/usr/bin/time", "-v"] + cmd, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True, env=env)
    took = time.perf_counter() - start
    return took, int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr).group(1)) / 1024


def best_run(n, cmd, env):
    """The fastest of n runs, with its peak memory."""
    return min(timed_run(cmd, env) for _ in range(n))


def saved_annotations(path):
    # Entities of the type: a group code 0 followed by the type name.
    with open(path, encoding="utf-8") as f:
        placed, code = 0, None
        for line in f:
            value = line.strip()
            if code == "0" and value == "AcDbCoordinate":
                placed += 1
            code = value if code is None else None
    return placed


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--counts", default="10000,100000,300000", help="annotations to place, comma-separated")
    parser.add_argument("--ezdxf-count", type=int, default=100000, help="annotations of the ezdxf script (0: none)")
    parser.add_argument("--runs", type=int, default=3, help="runs per measurement (the best counts)")
    parser.add_argument("--ezdxf-only", nargs=2, metavar=("COUNT", "OUT"), help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.ezdxf_only:
        ezdxf_annotations(int(args.ezdxf_only[0]), args.ezdxf_only[1])
        return
    counts = [int(c) for c in args.counts.split(",")]
    per_label = {}
    with tempfile.TemporaryDirectory(prefix="zk-bench-annotate-") as tmp:
        # Default settings: a settings store of its own.
        env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
        out = os.path.join(tmp, "out.dxf")
        for n, count in enumerate(counts):
            annotate = os.path.join(tmp, f"annotate-{count}.scr")
            lines = annotation_script(count)
            write(annotate, lines)
            runs = args.runs if count <= 100000 else 1
            with_save, peak = best_run(runs, [args.zelkova, "run", "-s", annotate, "-o", out], env)
            placed = saved_annotations(out)
            assert placed == count, f"{placed} annotations saved, expected {count}"
            size = os.path.getsize(out) / 2**20
            per_label[count] = with_save / count
            print(f"{count} annotations placed and saved ({len(lines)} input lines, DXF {size:.1f} MB, load {os.getloadavg()[0]:.1f})")
            print(f"  run with save     {with_save:7.2f} s   {count / with_save:8.0f} annotations/s"
                  f"   {with_save / count * 1e6:6.1f} us each   peak {peak:6.1f} MB")
            if n == 0:
                without_save, _ = best_run(runs, [args.zelkova, "run", "-s", annotate], env)
                plain = os.path.join(tmp, "lines.scr")
                write(plain, line_script(len(lines)))
                baseline, _ = best_run(runs, [args.zelkova, "run", "--no-module", "-s", plain], env)
                print(f"  run without save  {without_save:7.2f} s   {without_save / count * 1e6:8.1f} us per annotation")
                print(f"  LINE baseline     {baseline:7.2f} s   (as many input lines, no module)")
            if count == args.ezdxf_count:
                took, _ = timed_run([sys.executable, os.path.abspath(__file__), "--zelkova", args.zelkova,
                                     "--ezdxf-only", str(count), os.path.join(tmp, "ezdxf.dxf")], env)
                print(f"  ezdxf script      {took:7.2f} s   {count / took:8.0f} annotations/s   zelkova faster by {took / with_save:.1f}x")
    if len(counts) > 1:
        low, high = min(counts), max(counts)
        print(f"time per annotation at {high} against {low}: {per_label[high] / per_label[low]:.2f}x")


if __name__ == "__main__":
    main()
