"""UNITEDIM, DISPARTDIM and SHIFTDIM as a user runs them: a drawing holding annotations (and
other entities), a script, and the texts and text lines read back from the saved drawing.

Usage: cases_combine.py ZELKOVA MODULE_FOLDER
"""
from annotations import Note, drawing, expect_notes, unchanged
from harness import Case, main

FAILED = "选择失败, 命令退出。"

# Survey coordinates, separator "=", two decimals, no base numbers, UCS equal to the world.
XY = Note((123.45, 678.90), (10, 10), (30, 10), "Y=123.45", "X=678.90")
XY_COMBINED = ("Y=123.45 B=123.45", "X=678.90 A=678.90", (123.45, 678.9), (10.0, 10.0), 42.5)
SIDE_Y = Note((123.45, 678.90), (10, -10), (30, -10), "", "Y=123.45")
LETTERLESS = Note((345.678, 512.341), (-30, 10), (-10, 10), "345.68", "512.34")
AB = Note((1.5, 2.5), (10, 30), (30, 30), "B=1.50", "A=2.50")
SURVEY = Note((500012.34, 3400012.34), (10.0, 10.0), (34.0, 10.0), "Y=500012.34", "X=3400012.34")

CASES = [
    # UNITEDIM
    Case("UNITEDIM appends the other kind's values, aligned, and lengthens the text line",
         "UNITEDIM\nALL\n\n", args=drawing(XY), check=expect_notes(XY_COMBINED), never_says=[FAILED]),
    Case("UNITEDIM a second time finds both kinds and changes nothing",
         "UNITEDIM\nALL\n\nUNITEDIM\nALL\n\n", args=drawing(XY), check=expect_notes(XY_COMBINED)),
    Case("UNITEDIM on a side note appends one space and the value of the other kind",
         "UNITEDIM\nALL\n\n", args=drawing(SIDE_Y),
         check=expect_notes(("", "Y=123.45 B=123.45", (123.45, 678.9), (10.0, -10.0), 42.5))),
    Case("UNITEDIM on A/B values adds X/Y with the base numbers, then the millimetre factor; the line fits them",
         "UNITEDIM\nALL\n\n", args=drawing(AB, base=("500", "0"), coord_unit=1),
         check=expect_notes(("B=1.50 Y=501500.00", "A=2.50 X=2500.00", (1.5, 2.5), (10.0, 30.0),
                             round(20 * 18 / 6, 6)))),
    # Survey-sized X/Y values beside short A/B values of a UCS near the points: the text line
    # follows the longer line (12 characters on 24 units), and DISPARTDIM brings it back.
    Case("UNITEDIM with survey-sized values fits the text line to the longer combined line",
         "UCS\n500000,3400000\nUNITEDIM\nALL\n\n", args=drawing(SURVEY),
         check=expect_notes(("Y=500012.34  B=12.34", "X=3400012.34 A=12.34", SURVEY.note, SURVEY.knee,
                             24 * 20 / 12))),
    Case("UNITEDIM then DISPARTDIM with survey-sized values gives the text line back",
         "UCS\n500000,3400000\nUNITEDIM\nALL\n\nDISPARTDIM\nALL\n\n", args=drawing(SURVEY, AB),
         check=expect_notes(unchanged(SURVEY), unchanged(AB))),
    # A broken base number gives no "X=inf".
    Case("UNITEDIM refuses values that cannot be written and leaves the annotation",
         "UNITEDIM\nALL\n\n", args=drawing(AB, base=("1e400", "0")),
         says=["坐标值无效或过大, 标注未改。"], check=expect_notes(unchanged(AB))),
    Case("UNITEDIM after hidden marks writes a space after the letter",
         "UNITEDIM\nALL\n\n", args=drawing(XY._replace(lower="Y 123.45", upper="X 678.90")),
         check=expect_notes(("Y 123.45 B 123.45", "X 678.90 A 678.90", (123.45, 678.9), (10.0, 10.0), 42.5))),
    Case("UNITEDIM in quadrant coordinates pairs A with x and B with y",
         "UNITEDIM\nALL\n\n", args=drawing(XY._replace(lower="Y=678.90", upper="X=123.45"), coord_ucs=1),
         check=expect_notes(("Y=678.90 B=678.90", "X=123.45 A=123.45", (123.45, 678.9), (10.0, 10.0), 42.5))),
    Case("UNITEDIM takes the annotations of a mixed selection, skips a locked layer, leaves the rest",
         "UNITEDIM\nALL\n\n", args=drawing(XY, XY._replace(layer="locked"), LETTERLESS,
                                            lines=[((0, -30), (40, -30))], locked=["locked"]),
         check=expect_notes(XY_COMBINED, unchanged(XY), unchanged(LETTERLESS)), never_says=[FAILED]),
    Case("UNITEDIM cancelled at the selection changes nothing", "UNITEDIM\n^C\n", args=drawing(XY),
         says=["\n选择坐标标注:", FAILED], check=expect_notes(unchanged(XY))),
    Case("UNITEDIM on a selection without annotations fails", "UNITEDIM\n20,-30\n\n",
         args=drawing(XY, lines=[((0, -30), (40, -30))]), says=[FAILED], check=expect_notes(unchanged(XY))),
    # DISPARTDIM
    Case("DISPARTDIM after UNITEDIM restores the texts and the text line",
         "UNITEDIM\nALL\n\nDISPARTDIM\nALL\n\n", args=drawing(XY, SIDE_Y),
         check=expect_notes(unchanged(XY), unchanged(SIDE_Y))),
    Case("DISPARTDIM keeps the first value of each line, the line shortened with the lower text",
         "DISPARTDIM\nALL\n\n",
         args=drawing(Note((1, 1), (10, 10), (27, 10), "Y=1.00   B=1.00", "X=1.00 A=1.00")),
         check=expect_notes(("Y=1.00", "X=1.00", (1.0, 1.0), (10.0, 10.0), round(17 * 6 / 15, 6)))),
    Case("DISPARTDIM leaves annotations never combined and those without letters",
         "DISPARTDIM\nALL\n\n", args=drawing(XY, SIDE_Y, LETTERLESS),
         check=expect_notes(unchanged(XY), unchanged(SIDE_Y), unchanged(LETTERLESS)), never_says=[FAILED]),
    # SHIFTDIM
    Case("SHIFTDIM replaces X/Y by A/B of the current UCS",
         "UCS\n100,100\nSHIFTDIM\nALL\n\n", args=drawing(Note((345.678, 512.341), (10, 10), (30, 10),
                                                              "Y=345.68", "X=512.34")),
         check=expect_notes(("B=245.68", "A=412.34", (345.678, 512.341), (10.0, 10.0), 20.0))),
    Case("SHIFTDIM replaces A/B by X/Y, the text line as long as the longer new line needs",
         "SHIFTDIM\nALL\n\n", args=drawing(AB, base=("500", "0")),
         check=expect_notes(("Y=501.50", "X=2.50", (1.5, 2.5), (10.0, 30.0), round(20 * 8 / 6, 6)))),
    Case("SHIFTDIM on a side note replaces its value, the line as long as before",
         "SHIFTDIM\nALL\n\n", args=drawing(SIDE_Y),
         check=expect_notes(("", "B=123.45", (123.45, 678.9), (10.0, -10.0), 20.0))),
    Case("SHIFTDIM leaves combined annotations and those without letters",
         "UNITEDIM\nALL\n\nSHIFTDIM\nALL\n\n", args=drawing(XY, LETTERLESS),
         check=expect_notes(XY_COMBINED, unchanged(LETTERLESS))),
    Case("SHIFTDIM cancelled at the selection changes nothing", "SHIFTDIM\n^C\n", args=drawing(XY),
         says=[FAILED], check=expect_notes(unchanged(XY))),
]

if __name__ == "__main__":
    main(CASES)
