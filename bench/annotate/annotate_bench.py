#!/usr/bin/python3
"""Placing many point annotations through the command line: `zelkova run` on a script of N
annotations (XYDIM, ABDIM, BXYDIM and BABDIM in turn, text lines dragged right, up, left and
down, every tenth point set out from a reference point) on a new drawing.

Times, best of --runs:
  - the script, the drawing saved to DXF at the end;
  - the same without saving;
  - a script of as many LINE commands with as many input lines (the command line's own cost);
and the peak memory of the run with saving (/usr/bin/time -v). The saved drawing is read back to
count its annotations. Run by hand:

    bench/annotate/annotate_bench.py --zelkova build-rel/apps/zelkova/zelkova
"""
import argparse
import os
import re
import subprocess
import tempfile
import time

COMMANDS = ["XYDIM", "ABDIM", "BXYDIM", "BABDIM"]
DRAGS = [(40, 1), (1, 40), (-40, -1), (-1, -40)]  # right, up, left, down from the knee


def annotation_script(count):
    lines = []
    for i in range(count):
        x, y = 512000 + (i % 100) * 50.0, 3412000 + (i // 100) * 30.0
        kx, ky = x + 6, y + 8
        dx, dy = DRAGS[(i // len(COMMANDS)) % len(DRAGS)]
        point = ["P", f"{x - 1},{y - 1}", "1,1"] if i % 10 == 9 else [f"{x},{y}"]
        lines += [COMMANDS[i % len(COMMANDS)], *point, f"{kx},{ky}", f"{kx + dx},{ky + dy}"]
    return lines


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


def run(cmd, env):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, env=env)


def best_time(n, cmd, env):
    best = float("inf")
    for _ in range(n):
        start = time.perf_counter()
        run(cmd, env)
        best = min(best, time.perf_counter() - start)
    return best


def peak_rss_mib(cmd, env):
    p = subprocess.run(["/usr/bin/time", "-v"] + cmd, check=True, capture_output=True, text=True, env=env)
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr).group(1)) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zelkova", required=True)
    parser.add_argument("--count", type=int, default=10000, help="annotations to place")
    parser.add_argument("--runs", type=int, default=3, help="runs per measurement (the best counts)")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zk-bench-annotate-") as tmp:
        # Default settings: a settings store of its own.
        env = dict(os.environ, ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
        annotate = os.path.join(tmp, "annotate.scr")
        lines = annotation_script(args.count)
        write(annotate, lines)
        plain = os.path.join(tmp, "lines.scr")
        write(plain, line_script(len(lines)))
        out = os.path.join(tmp, "out.dxf")

        saved = [args.zelkova, "run", "-s", annotate, "-o", out]
        with_save = best_time(args.runs, saved, env)
        without_save = best_time(args.runs, [args.zelkova, "run", "-s", annotate], env)
        baseline = best_time(args.runs, [args.zelkova, "run", "--no-module", "-s", plain], env)
        peak = peak_rss_mib(saved, env)
        with open(out, encoding="utf-8") as f:
            groups = [line.strip() for line in f]
        # Entities of the type: a group code 0 followed by the type name.
        placed = sum(1 for code, value in zip(groups[::2], groups[1::2]) if code == "0" and value == "AcDbCoordinate")
        size = os.path.getsize(out) / 2**20

    assert placed == args.count, f"{placed} annotations saved, expected {args.count}"
    print(f"annotations placed and saved: {placed} ({len(lines)} input lines, DXF {size:.1f} MB)")
    print(f"  run with save     {with_save:7.2f} s   {placed / with_save:8.0f} annotations/s")
    print(f"  run without save  {without_save:7.2f} s   {without_save / placed * 1e6:8.1f} us per annotation")
    print(f"  LINE baseline     {baseline:7.2f} s   (as many input lines, no module)")
    print(f"  peak memory       {peak:7.1f} MB")


if __name__ == "__main__":
    main()
