"""Exit statuses of `zelkova run`, and what it says on standard error."""
import os

from harness import Case, expect, expect_lines, main


def script(tmp, text):
    path = os.path.join(tmp, "script.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def unreadable_drawing(tmp):
    bad = os.path.join(tmp, "bad.dxf")
    with open(bad, "w") as f:
        f.write("this is not a drawing\n")
    return [bad, "-s", script(tmp, "LINE\n0,0\n1,1\n\n"), "-o", os.path.join(tmp, "out.dxf"), "--no-module"]


def out_kept(tmp):
    """--out names a folder: the save fails and the folder is left alone."""
    os.mkdir(os.path.join(tmp, "out.dxf"))
    return ["-s", script(tmp, "LINE\n0,0\n1,1\n\n"), "-o", os.path.join(tmp, "out.dxf"), "--no-module"]


def nothing_written(doc, run):
    assert not os.path.exists(os.path.join(run.tmp, "out.dxf")), "out.dxf was written"


def folder_left(doc, run):
    assert os.path.isdir(os.path.join(run.tmp, "out.dxf"))


CASES = [
    Case("done", "LINE\n0,0\n1,1\n\n", check=expect_lines(((0, 0), (1, 1)))),
    Case("no module says so once and goes on", "LINE\n0,0\n1,1\n\n", module=True,
         stderr_has=["the Zelkova module (zelkova.so) is not in the module folders"],
         check=lambda doc, run: expect(run.stderr.count("zelkova.so"), 1)),
    Case("unreadable drawing", "", args=unreadable_drawing, status=1, out=False,
         stderr_has=["zelkova: cannot read"], check=nothing_written),
    Case("missing drawing", "", args=lambda tmp: [os.path.join(tmp, "nope.dxf"), "--no-module"], status=1,
         out=False, stderr_has=["zelkova: cannot read"]),
    Case("unwritable out", "", args=out_kept, status=1, out=False, stderr_has=["zelkova: cannot write"],
         check=folder_left),
    Case("bad option", "", args=lambda tmp: ["--bogus"], status=2, out=False),
    Case("missing script", "", args=lambda tmp: ["-s", os.path.join(tmp, "none.txt")], status=2, out=False),
    Case("script ends inside a command", "LINE\n0,0\n", status=3, says=["*取消*"],
         check=expect_lines()),
    Case("script ends inside a prompt loop", "-LAYER\nN\nA\n", status=3),
    Case("cancel with ^C goes on", "LINE\n0,0\n^C\nCIRCLE\n0,0\n1\n", says=["*取消*"],
         check=lambda doc, run: expect(len(list(doc.modelspace())), 1)),
    Case("comments and blanks", "; a comment\n   LINE  \n 0,0 \n1,1\n\n", check=expect_lines(((0, 0), (1, 1)))),
    Case("quit ends the script", "QUIT\nLINE\n0,0\n1,1\n\n", check=expect_lines()),
]

if __name__ == "__main__":
    main(CASES)
