"""EDITDIM as a user runs it: an annotation picked, its texts edited in the dialog "坐标编辑" and
confirmed or given up, read back from the saved drawing.

Usage: cases_editdim.py ZELKOVA MODULE_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_combine"))
from annotations import Note, drawing, expect_notes, unchanged  # noqa: E402
from harness import Case, main  # noqa: E402

# Texts of 8 characters on a text line of 20.
XY = Note((100, 200), (10, 10), (30, 10), "Y=200.00", "X=100.00")
SIDE = Note((1, 2), (10, 10), (22, 10), "", "X=2.00")  # a side note: no lower text
LINE = [((0, -30), (40, -30))]
PICK = "EDITDIM\n20,10\n"


def edited(note, lower, upper, length):
    return (lower, upper, tuple(map(float, note.note)), tuple(map(float, note.knee)), length)


def case(name, lines, check, note=XY, script=None, **kw):
    return Case(name, (script or PICK) + lines, args=drawing(note, lines=LINE, locked=kw.pop("locked", ())),
                check=check, **kw)


CASES = [
    case("the dialog shows the texts above and below the line", "@dump\n@cancel\n", expect_notes(unchanged(XY)),
         says=["\n坐标编辑:", "\n选择坐标标注:", 'dialog "坐标编辑"', '207 edit "X=100.00"', '210 edit "Y=200.00"',
               '1 button "确定" default', '2 button "取消"']),
    case("OK without a change leaves the annotation as it was", "@ok\n", expect_notes(unchanged(XY))),
    case("longer texts lengthen the line by the longer new text over the longer old one",
         "@207 = X=1100.00\n@210 = Y=2.00\n@ok\n", expect_notes(edited(XY, "Y=2.00", "X=1100.00", 22.5))),
    case("shorter texts shorten it", "@207 = X=1.0\n@210 = Y=2.0\n@ok\n",
         expect_notes(edited(XY, "Y=2.0", "X=1.0", 12.5))),
    case("blanks around the texts are dropped", "@207 =   X=5.00  \n@ok\n",
         expect_notes(edited(XY, "Y=200.00", "X=5.00", 20.0))),
    case("a side note scales by its upper text", "@207 = X=200.00\n@ok\n",
         expect_notes(edited(SIDE, "", "X=200.00", 16.0)), note=SIDE),
    case("a side note given a lower text", "@210 = Y=1.00\n@ok\n",
         expect_notes(edited(SIDE, "Y=1.00", "X=2.00", 12.0)), note=SIDE),
    case("emptied boxes keep the line's length", "@207 =\n@210 =\n@ok\n", expect_notes(edited(XY, "", "", 20.0))),
    case("Cancel changes nothing", "@207 = X=9\n@cancel\n", expect_notes(unchanged(XY))),
    case("Esc changes nothing", "@207 = X=9\n^C\n", expect_notes(unchanged(XY))),
    case("the close box changes nothing", "@207 = X=9\n@close\n", expect_notes(unchanged(XY))),
    case("the end of the script changes nothing", "@207 = X=9\n", expect_notes(unchanged(XY)), status=3),
    case("a line picked first: asked again", "@210 = Y=1\n@ok\n", expect_notes(edited(XY, "Y=1", "X=100.00", 20.0)),
         script="EDITDIM\n20,-30\n20,10\n"),
    case("a miss ends the command", "", expect_notes(unchanged(XY)), script="EDITDIM\n100,100\n",
         never_says=['dialog "坐标编辑"']),
    case("an annotation on a locked layer stays as it is", "@207 = X=9\n@ok\n",
         expect_notes(unchanged(XY._replace(layer="locked"))), note=XY._replace(layer="locked"), locked=["locked"]),
]

if __name__ == "__main__":
    main(CASES)
