"""Runs `zelkova run` on a script and a starting drawing, and checks the transcript, the exit
status and the drawing it wrote (read back and audited with ezdxf)."""
import dataclasses
import hashlib
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import traceback
from typing import Callable, List, Optional

import ezdxf


@dataclasses.dataclass
class Case:
    name: str
    script: str
    start: Optional[Callable] = None        # fills a new ezdxf drawing: the DRAWING argument
    check: Optional[Callable] = None        # check(drawing, run) on the --out drawing
    says: List[str] = dataclasses.field(default_factory=list)       # in the transcript
    never_says: List[str] = dataclasses.field(default_factory=list)
    status: int = 0
    stderr_has: List[str] = dataclasses.field(default_factory=list)
    args: Optional[Callable] = None         # args(tmp) -> the whole argument list after "run"
    module: bool = False                    # load modules (the test modules' folder)
    out: bool = True                        # save to --out and read it back
    data_limit: Optional[int] = None        # bytes of data memory the run may take (RLIMIT_DATA)


@dataclasses.dataclass
class Run:
    status: int
    stdout: str
    stderr: str
    tmp: str


def run_case(zelkova, modules, case):
    with tempfile.TemporaryDirectory(prefix="zk-e2e-") as tmp:
        script = os.path.join(tmp, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(case.script.format(tmp=tmp, modules=modules))
        out = os.path.join(tmp, "out.dxf")
        if case.args:
            args = case.args(tmp)
        else:
            args = []
            if case.start:
                doc = ezdxf.new("R2010")
                # The view a new drawing shows (100 units high at the origin): picks reach as far.
                active = doc.viewports.get("*Active")[0]
                active.dxf.center, active.dxf.height = (0, 0), 100
                case.start(doc)
                doc.saveas(os.path.join(tmp, "in.dxf"))
                args.append(os.path.join(tmp, "in.dxf"))
            args += ["-s", script]
            if case.out:
                args += ["-o", out]
            if not case.module:
                args.append("--no-module")
        env = dict(os.environ, ZELKOVA_MODULE_PATH=modules,
                   ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
        limit = None
        if case.data_limit:
            limit = lambda: resource.setrlimit(resource.RLIMIT_DATA, (case.data_limit, case.data_limit))
        p = subprocess.run([zelkova, "run"] + args, capture_output=True, env=env, timeout=120, preexec_fn=limit)
        run = Run(p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace"), tmp)
        problems = []
        if run.status != case.status:
            problems.append(f"exit status {run.status}, expected {case.status}")
        for text in case.says:
            if text.format(tmp=tmp) not in run.stdout:
                problems.append(f"transcript lacks {text!r}")
        for text in case.never_says:
            if text in run.stdout:
                problems.append(f"transcript has {text!r}")
        for text in case.stderr_has:
            if text not in run.stderr:
                problems.append(f"standard error lacks {text!r}")
        if "left open by" in run.stderr:
            problems.append("a command left an object open")
        if case.check and not problems:
            drawing = None
            if case.out and case.status in (0, 3):
                drawing = ezdxf.readfile(out)
                auditor = drawing.audit()
                if auditor.has_errors:
                    problems.append(f"ezdxf audit: {[str(e.message) for e in auditor.errors]}")
            try:
                case.check(drawing, run)
            except AssertionError as e:
                problems.append(f"check failed: {e or traceback.format_exc(limit=2)}")
        if problems:
            return [f"{case.name}: {p}" for p in problems] + [f"  --- transcript ---\n{run.stdout}\n  --- stderr ---\n{run.stderr}"]
        return []


def result_name(name):
    """The file of a case's outcome, named without the case's own characters."""
    return hashlib.md5(name.encode("utf-8")).hexdigest()


def main(cases, run=None, skip=None):
    """Runs the cases (with run_case, or the given runner of the same form) and reports.

    After the program and the module folder: a case's name runs that case alone; `--results DIR`
    runs them all and records each case's outcome in DIR/MD5.txt, MD5 of its name ("ok NAME",
    "skip NAME", or "FAIL NAME" and why), where ctest's test of that case reads it. `--list`
    alone prints each case as "MD5 TEST-NAME", one a line: the name with blanks as '_' and none
    of the characters CMake's lists take apart. skip(case) tells a case that cannot run here."""
    names = [case.name for case in cases]
    if len(set(names)) != len(names):
        sys.exit("cases share a name: " + ", ".join(sorted({n for n in names if names.count(n) > 1})))
    if sys.argv[1:2] == ["--list"]:
        plain = str.maketrans({" ": "_", "\n": "_", ";": ",", "[": "(", "]": ")", "\\": "/"})
        print("\n".join(f"{result_name(n)} {n.translate(plain)}" for n in names))
        sys.exit(0)
    zelkova, modules, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    results = rest[1] if rest[:1] == ["--results"] else None
    chosen = cases
    if rest and not results:
        chosen = [case for case in cases if case.name == rest[0]]
        if not chosen:
            sys.exit(f"no case is named {rest[0]!r}")
    if results:
        shutil.rmtree(results, ignore_errors=True)
        os.makedirs(results)
    failures = []
    for case in chosen:
        if skip and skip(case):
            outcome, found = "skip", []
        else:
            found = (run or run_case)(zelkova, modules, case)
            outcome = "FAIL" if found else "ok"
        print(f"{outcome:4} {case.name}")
        failures += found
        if results:
            with open(os.path.join(results, result_name(case.name) + ".txt"), "w", encoding="utf-8") as f:
                f.write("\n".join([f"{outcome} {case.name}"] + found) + "\n")
    for f in failures:
        print(f)
    # With --results the verdicts are the cases' own tests.
    sys.exit(1 if failures and not results else 0)


# ---- what the checks look at ----

def near(a, b, tol=1e-6):
    return all(abs(x - y) <= tol for x, y in zip(a, b))


def xy(v):
    """A point as rounded (x, y); -0.0 reads as 0."""
    return (round(v[0], 6) + 0.0, round(v[1], 6) + 0.0)


def entities(doc, kind=None):
    return [e for e in doc.modelspace() if kind is None or e.dxftype() == kind]


def lines(doc):
    """The model space's lines as rounded ((x1, y1), (x2, y2)) pairs, sorted."""
    return sorted((xy(e.dxf.start), xy(e.dxf.end)) for e in entities(doc, "LINE"))


def circles(doc):
    return sorted((xy(e.dxf.center), round(e.dxf.radius, 6))
                  for e in entities(doc, "CIRCLE"))


def expect(value, wanted):
    assert value == wanted, f"got {value!r}, expected {wanted!r}"


def expect_lines(*wanted):
    def check(doc, run):
        expect(lines(doc), sorted(wanted))
    return check


def expect_circles(*wanted):
    def check(doc, run):
        expect(circles(doc), sorted(wanted))
    return check


# ---- starting drawings ----

def with_lines(*segments, layer="0"):
    def start(doc):
        for a, b in segments:
            doc.modelspace().add_line(a, b, dxfattribs={"layer": layer})
    return start


def combine(*starts):
    def start(doc):
        for s in starts:
            s(doc)
    return start


def locked_layer(name):
    def start(doc):
        doc.layers.add(name).lock()
    return start
