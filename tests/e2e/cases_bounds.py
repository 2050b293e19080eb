"""Input without bounds: script lines over the limit, endless input, memory running out, long
answers, and command-line files that are not what they should be."""
import os
import sys

from harness import Case, entities, expect, main

LIMIT = 1 << 20  # the longest script line, in bytes


def script(tmp, text):
    path = os.path.join(tmp, "script.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def nothing_written(doc, run):
    assert not os.path.exists(os.path.join(run.tmp, "out.dxf")), "out.dxf was written"


def fifo_registry(tmp):
    os.mkfifo(os.path.join(tmp, "pipe.ini"))
    return ["--registry", os.path.join(tmp, "pipe.ini"), "-s", script(tmp, "LINE\n0,0\n1,1\n\n"),
            "-o", os.path.join(tmp, "out.dxf"), "--no-module"]


def layers_made(count):
    def check(doc, run):
        names = {layer.dxf.name for layer in doc.layers}
        expect(sorted(f"图层{i:04d}" for i in range(count) if f"图层{i:04d}" not in names), [])
    return check


def one_text(wanted):
    def check(doc, run):
        expect([t.dxf.text for t in entities(doc, "TEXT")], [wanted])
    return check


LONG_TEXT = "坐标" * 3000 + " end"
OUT = lambda tmp: ["-o", os.path.join(tmp, "out.dxf"), "--no-module"]

CASES = [
    Case("a line over the limit stops the run with its number",
         "LINE\n0,0\n" + "x" * (LIMIT + 1) + "\n1,1\n\n", status=2, out=False,
         args=lambda tmp: ["-s", os.path.join(tmp, "script.txt")] + OUT(tmp),
         stderr_has=[f"script.txt: line 3: longer than {LIMIT} bytes"], check=nothing_written),
    Case("a comment line at the limit is taken", ";" + "x" * (LIMIT - 1) + "\nLINE\n0,0\n1,1\n\n",
         check=lambda doc, run: expect(len(entities(doc, "LINE")), 1)),
    Case("endless input without a line end", "", status=2, out=False,
         args=lambda tmp: ["-s", "/dev/zero"] + OUT(tmp),
         stderr_has=[f"cannot read the script /dev/zero: line 1: longer than {LIMIT} bytes"],
         check=nothing_written),
    Case("a folder as script", "", status=2, out=False, args=lambda tmp: ["-s", tmp] + OUT(tmp),
         stderr_has=["Is a directory"], check=nothing_written),
    Case("a pipe as settings file", "", status=2, out=False, args=fifo_registry,
         stderr_has=["pipe.ini: not a regular file"], check=nothing_written),
    Case("memory running out ends the run with a message",
         "TEXT\n0,0\n1\n0\n" + ("x" * 1000000 + "\n") * 30 + "\n", status=1, out=False,
         args=lambda tmp: ["-s", os.path.join(tmp, "script.txt")] + OUT(tmp), data_limit=64 << 20,
         stderr_has=["zelkova: out of memory"], check=nothing_written),
    Case("a layer list longer than any buffer", "-LAYER\nN\n" + ",".join(f"图层{i:04d}" for i in range(400))
         + "\n\n", check=layers_made(400)),
    Case("a long text", f"TEXT\n0,0\n1\n0\n{LONG_TEXT}\n\n", check=one_text(LONG_TEXT)),
]


def sanitized(program):
    """AddressSanitizer maps more memory than any data limit allows: such builds skip those cases."""
    with open(program, "rb") as f:
        return b"__asan_init" in f.read()


if __name__ == "__main__":
    main(CASES, skip=lambda c: c.data_limit and sanitized(sys.argv[1]))
