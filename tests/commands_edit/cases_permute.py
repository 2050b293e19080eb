"""PERMUTEDIM as a user runs it: the texts of the selected annotations change lines and their
letters, read back from the saved drawing.

Usage: cases_permute.py ZELKOVA MODULE_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_combine"))
from annotations import Note, drawing, expect_notes, unchanged  # noqa: E402
from harness import Case, main  # noqa: E402

FAILED = "选择失败, 命令退出。"

XY = Note((100, 200), (10, 10), (30, 10), "Y=200.00", "X=100.00")
COMBINED = Note((1, 3), (10, -10), (40, -10), "Y=1.00 B=2.00", "X=3.00 A=4.00")
NO_LETTERS = Note((5, 6), (10, 30), (30, 30), "5.00", "6.00")


CASES = [
    Case("the numbers under X and Y swap, each line keeps its letter", "PERMUTEDIM\nALL\n\n",
         args=drawing(XY, COMBINED),
         check=expect_notes(unchanged(XY._replace(lower="Y=100.00", upper="X=200.00")),
                            unchanged(COMBINED._replace(lower="Y=3.00 B=4.00", upper="X=1.00 A=2.00"))),
         says=["\n坐标置换:", "\n选择坐标标注:"], never_says=[FAILED]),
    Case("twice gives back the texts", "PERMUTEDIM\nALL\n\nPERMUTEDIM\nALL\n\n", args=drawing(XY, COMBINED),
         check=expect_notes(unchanged(XY), unchanged(COMBINED))),
    Case("texts without letters only change lines", "PERMUTEDIM\nALL\n\n", args=drawing(NO_LETTERS),
         check=expect_notes(unchanged(NO_LETTERS._replace(lower="6.00", upper="5.00")))),
    Case("an annotation on a locked layer is left, the others change", "PERMUTEDIM\nALL\n\n",
         args=drawing(XY, NO_LETTERS._replace(layer="locked"), locked=["locked"]),
         check=expect_notes(unchanged(XY._replace(lower="Y=100.00", upper="X=200.00")), unchanged(NO_LETTERS))),
    Case("cancelled at the selection", "PERMUTEDIM\n^C\n", args=drawing(XY), says=[FAILED],
         check=expect_notes(unchanged(XY))),
    Case("a selection without annotations fails", "PERMUTEDIM\n20,-30\n\n",
         args=drawing(XY, lines=[((0, -30), (40, -30))]), says=[FAILED], check=expect_notes(unchanged(XY))),
]

if __name__ == "__main__":
    main(CASES)
