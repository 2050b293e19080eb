"""NEW, OPEN, SAVE and SAVEAS."""
import os

import ezdxf

from harness import Case, entities, expect, expect_lines, lines, main, with_lines


def other_drawing(tmp):
    doc = ezdxf.new("R2010")
    doc.modelspace().add_line((7, 7), (8, 8))
    doc.saveas(os.path.join(tmp, "other.dxf"))


def saved_as(name, *wanted):
    def check(doc, run):
        path = os.path.join(run.tmp, name)
        assert os.path.exists(path), f"{name} not written"
        expect(lines(ezdxf.readfile(path)), sorted(wanted))
    return check


def opening(script):
    """The script opens other.dxf, which the case writes first."""
    def args(tmp):
        other_drawing(tmp)
        path = os.path.join(tmp, "script.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(script.format(tmp=tmp))
        return ["-s", path, "-o", os.path.join(tmp, "out.dxf"), "--no-module"]
    return args


CASES = [
    Case("saveas writes and names the drawing", "LINE\n0,0\n1,1\n\nSAVEAS\n{tmp}/a.dxf\nLINE\n2,2\n3,3\n\nSAVE\n",
         check=saved_as("a.dxf", ((0, 0), (1, 1)), ((2, 2), (3, 3))), says=["图形已保存到 {tmp}/a.dxf。"]),
    Case("save of a new drawing asks for a name", "LINE\n0,0\n1,1\n\nSAVE\n{tmp}/b.dxf\n",
         check=saved_as("b.dxf", ((0, 0), (1, 1))), says=["输入要保存的文件名 <Drawing1.dxf>: "]),
    Case("save into a missing folder fails", "SAVEAS\n{tmp}/no/such/c.dxf\n", says=["无法保存 \"{tmp}/no/such/c.dxf\""]),
    Case("new drawing becomes current", "NEW\nLINE\n0,0\n1,1\n\n", start=with_lines(((5, 5), (6, 6))),
         check=expect_lines(((0, 0), (1, 1))), says=["新图形: Drawing"]),
    Case("open makes the opened drawing current", "OPEN\n{tmp}/other.dxf\nLINE\n0,0\n1,1\n\n", args=opening(
        "OPEN\n{tmp}/other.dxf\nLINE\n0,0\n1,1\n\n"), check=expect_lines(((0, 0), (1, 1)), ((7, 7), (8, 8))),
         says=["已打开 other.dxf"]),
    Case("open of a missing file", "OPEN\n{tmp}/missing.dxf\n", says=["无法打开 \"{tmp}/missing.dxf\""]),
]

if __name__ == "__main__":
    main(CASES)
