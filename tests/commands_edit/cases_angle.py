"""ADJUSTANGLE as a user runs it: the text lines of the selected annotations turned about their
knee points to a direction given by a point, a reference line or a polyline segment, read back
from the saved drawing.

Usage: cases_angle.py ZELKOVA MODULE_FOLDER
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_combine"))
from annotations import Note, annotations, drawing, handle  # noqa: E402
from harness import Case, expect, main, near  # noqa: E402

FAILED = "选择失败, 命令退出。"
PROMPT = "输入UCS的X轴的方向[选择参照线<S>]:"
REFERENCE = "选择一条参照线:"
WRONG_KIND = "选择类型错误，无法调整标注角度."

# Two annotations in different places: one reading right (length 20), one left (length 10).
RIGHT = Note((0, 0), (10, 10), (30, 10), "Y=0.00", "X=0.00")
LEFT = Note((60, -10), (50, -20), (40, -20), "Y=60.00", "X=-10.00")
HALF_TURN = 3.1415926  # the module's own


def ends_at(angle):
    """Each text line turned to the angle about its own knee, its length kept, z 0."""
    def check(doc, run):
        found = annotations(doc)
        for i, n in enumerate((RIGHT, LEFT)):
            f = found[handle(i)]
            expect((f["knee"], f["note"]), (tuple(map(float, n.knee)), tuple(map(float, n.note))))
            length = math.dist(n.knee, n.end)
            wanted = (n.knee[0] + length * math.cos(angle), n.knee[1] + length * math.sin(angle))
            assert near(f["end"], wanted, 1e-6), f"end {f['end']}, expected {wanted}"
        for e in doc.modelspace().query("AcDbCoordinate"):
            end = next(t.value for s in e.xtags.subclasses if s[0].value == "AcDbCoordinate" for t in s if t.code == 12)
            expect(end[2], 0.0)
    return check


def unchanged(doc, run):
    found = annotations(doc)
    for i, n in enumerate((RIGHT, LEFT)):
        expect(found[handle(i)]["end"], tuple(map(float, n.end)))


def case(name, script, check, lines=(), **kw):
    return Case(name, "ADJUSTANGLE\nALL\n\n" + script if not script.startswith("!") else script[1:],
                args=drawing(RIGHT, LEFT, lines=lines), check=check, **kw)


CASES = [
    case("a point straight above the base point sets every line vertical, pointing up", "10,50\n",
         ends_at(math.pi / 2), says=["\n坐标标注角度调整:", "\n选择坐标标注:", PROMPT]),
    case("a point to the lower left", "0,0\n", ends_at(5 * math.pi / 4)),
    case("a reference line drawn left to right", "S\n10,-40\n", ends_at(math.pi / 4),
         lines=[((0, -50), (20, -30))], says=[REFERENCE]),
    case("a reference line drawn right to left gives the same direction", "S\n10,-40\n", ends_at(math.pi / 4),
         lines=[((20, -30), (0, -50))]),
    case("a reference line pointing down to the right turns the lines up to the left", "S\n10,-40\n",
         ends_at(7 * math.pi / 4 - HALF_TURN), lines=[((0, -30), (20, -50))]),
    case("a miss at the reference prompt asks again", "S\n100,-100\n10,-40\n", ends_at(math.pi / 4),
         lines=[((0, -50), (20, -30))]),
    case("the picked segment of a polyline", "!PLINE\n0,-50\n20,-50\n20,-30\n\nADJUSTANGLE\nALL\n\nS\n20,-40\n",
         ends_at(math.pi / 2)),
    case("the first segment of a polyline", "!PLINE\n0,-50\n20,-50\n20,-30\n\nADJUSTANGLE\nALL\n\nS\n5,-50\n",
         ends_at(0.0)),
    # The reference line is read in the UCS, so the lines run along it in any UCS.
    case("a reference line in a turned UCS", "!UCS\nZ\n90\nADJUSTANGLE\nALL\n\nS\n-40,-20\n",
         ends_at(3 * math.pi / 2 - HALF_TURN + math.pi / 2),
         lines=[((0, -40), (40, -40))]),
    case("a circle is no reference", "!CIRCLE\n10,-40\n5\nADJUSTANGLE\nALL\n\nS\n15,-40\n", unchanged,
         says=[WRONG_KIND]),
    case("escape at the reference prompt ends the command", "S\n^C\nLINE\n0,0\n1,1\n\n", unchanged,
         says=[REFERENCE + "*取消*", "命令: LINE"]),
    case("escape at the direction prompt changes nothing", "^C\n", unchanged),
    Case("cancelled at the selection", "ADJUSTANGLE\n^C\n", args=drawing(RIGHT, LEFT), says=[FAILED],
         check=unchanged),
]

if __name__ == "__main__":
    main(CASES)
