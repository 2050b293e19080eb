"""SHOWMARK and HIDEMARK as a user runs them: the separator marks of the selected annotations'
texts taken out and put back, read back from the saved drawing.

Usage: cases_marks.py ZELKOVA MODULE_FOLDER
"""
from annotations import Note, drawing, expect_notes, unchanged
from harness import Case, main

FAILED = "选择失败, 命令退出。"

XY = Note((123.45, 678.90), (10, 10), (30, 10), "Y=123.45", "X=678.90")
HIDDEN = XY._replace(lower="Y 123.45", upper="X 678.90")
# Combined by UNITEDIM: the second values aligned with several spaces.
ALIGNED = Note((1, 1), (10, -10), (30, -10), "Y=1.00   B=1.00", "X=1.00 A=1.00")
SURVEY = Note((500012.34, 3400012.34), (10, 10), (30, 10), "Y=500012.34", "X=3400012.34")
SIDE_HIDDEN = Note((1.5, 2.5), (10, 30), (30, 30), "", "Y 1.50 B 1.50")


CASES = [
    Case("HIDEMARK puts a space where each separator stood, the text line unchanged",
         "HIDEMARK\nALL\n\n", args=drawing(XY), check=expect_notes(unchanged(HIDDEN)), never_says=[FAILED]),
    Case("HIDEMARK then SHOWMARK gives back the same texts", "HIDEMARK\nALL\n\nSHOWMARK\nALL\n\n",
         args=drawing(XY), check=expect_notes(unchanged(XY))),
    Case("SHOWMARK on marked texts and HIDEMARK on hidden ones change nothing",
         "SHOWMARK\n20,10\n\nHIDEMARK\n20,-10\n\n", args=drawing(XY, HIDDEN._replace(knee=(10, -10), end=(30, -10))),
         check=expect_notes(unchanged(XY), unchanged(HIDDEN._replace(knee=(10, -10), end=(30, -10)))),
         never_says=[FAILED]),
    Case("SHOWMARK puts the mark back after each letter of a combined side note",
         "SHOWMARK\nALL\n\n", args=drawing(SIDE_HIDDEN),
         check=expect_notes(("", "Y=1.50 B=1.50", (1.5, 2.5), (10.0, 30.0), 20.0))),
    Case("HIDEMARK and SHOWMARK give a combined line back with its aligning spaces",
         "HIDEMARK\nALL\n\nSHOWMARK\nALL\n\n", args=drawing(ALIGNED), check=expect_notes(unchanged(ALIGNED))),
    Case("UNITEDIM, HIDEMARK, SHOWMARK give the combined label as it was before HIDEMARK",
         "UNITEDIM\nALL\n\nHIDEMARK\nALL\n\nSHOWMARK\nALL\n\n", args=drawing(SURVEY),
         check=expect_notes(("Y=500012.34  B=500012.34", "X=3400012.34 A=3400012.34", (500012.34, 3400012.34),
                             (10.0, 10.0), round(20 * 25 / 12, 6)))),
    Case("HIDEMARK on a mixed selection changes the annotations only, not one on a locked layer",
         "HIDEMARK\nALL\n\n", args=drawing(XY, XY._replace(layer="locked", knee=(10, -10), end=(30, -10)),
                                            lines=[((0, -30), (40, -30))], locked=["locked"]),
         check=expect_notes(unchanged(HIDDEN), unchanged(XY._replace(knee=(10, -10), end=(30, -10)))),
         never_says=[FAILED]),
    Case("SHOWMARK cancelled at the selection changes nothing", "SHOWMARK\n^C\n", args=drawing(HIDDEN),
         says=["\n显示隔号:", "\n选择坐标标注:", FAILED], check=expect_notes(unchanged(HIDDEN))),
    Case("HIDEMARK on a selection without annotations fails", "HIDEMARK\n20,-30\n\n",
         args=drawing(XY, lines=[((0, -30), (40, -30))]), says=[FAILED], check=expect_notes(unchanged(XY))),
]

if __name__ == "__main__":
    main(CASES)
