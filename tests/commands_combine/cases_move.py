"""MOVEDIM as a user runs it: an annotation picked, dragged to a new place with its annotated
point, and its values worked out again for that point; read back from the saved drawing.

Usage: cases_move.py ZELKOVA MODULE_FOLDER
"""
from annotations import Note, drawing, expect_notes, unchanged
from harness import Case, main

XY = Note((99.99, 50), (10, 10), (31, 10), "Y=99.99", "X=50.00")
SIDE_Y = Note((1.5, 2.5), (10, 30), (30, 30), "", "Y=1.50")
# Combined, the A/B values first, aligned with several spaces.
COMBINED = Note((1, 1), (10, -10), (27, -10), "B=1.00   Y=1.00", "A=1.00   X=1.00")
AB = Note((0, 0), (10, 10), (30, 10), "B=0.00", "A=0.00")
LINE = ((0, -30), (40, -30))
FAR_AB = Note((5, 5), (10, 10), (34, 10), "B=3400005.00", "A=500005.00")
LETTERLESS = Note((345.678, 512.341), (-30, 10), (-10, 10), "345.68", "512.34")

CASES = [
    Case("MOVEDIM dropped back on the annotated point rewrites the same texts",
         "MOVEDIM\n20,10\n99.99,50\n", args=drawing(XY), says=["\n选择坐标标注:", "\n指定插入点:"],
         check=expect_notes(unchanged(XY))),
    Case("MOVEDIM moves the annotation with its point, rewrites its values, scales the line with the text",
         "MOVEDIM\n20,10\n100.01,50\n", args=drawing(XY),
         check=expect_notes(("Y=100.01", "X=50.00", (100.01, 50.0), (10.02, 10.0), 24.0))),
    Case("MOVEDIM asks again after a pick of another entity", "MOVEDIM\n20,-30\n20,10\n100.01,50\n",
         args=drawing(XY, lines=[LINE]), check=expect_notes(("Y=100.01", "X=50.00", (100.01, 50.0), (10.02, 10.0), 24.0))),
    Case("MOVEDIM on a side note rewrites its one value", "MOVEDIM\n20,30\n5,5\n", args=drawing(SIDE_Y),
         check=expect_notes(("", "Y=5.00", (5.0, 5.0), (13.5, 32.5), 20.0))),
    Case("MOVEDIM on a combined annotation keeps the order, joined by one space",
         "MOVEDIM\n20,-10\n3,2\n", args=drawing(COMBINED),
         check=expect_notes(("B=3.00 Y=3.00", "A=2.00 X=2.00", (3.0, 2.0), (12.0, -9.0), round(17 * 13 / 15, 6)))),
    # Made in a UCS far from the points, moved in the world: short values, the line fits them.
    Case("MOVEDIM across a UCS change fits the text line to the longer new text",
         "MOVEDIM\n20,10\n5,5\n", args=drawing(FAR_AB),
         check=expect_notes(("B=5.00", "A=5.00", (5.0, 5.0), (10.0, 10.0), 24 * 6 / 12))),
    Case("MOVEDIM of a label without letters writes the new point's values",
         "MOVEDIM\n-20,10\n1000,2000\n", args=drawing(LETTERLESS),
         check=expect_notes(("1000.00", "2000.00", (1000.0, 2000.0), (624.322, 1497.659), round(20 * 7 / 6, 6)))),
    Case("MOVEDIM of a label without letters in millimetres, with base numbers",
         "MOVEDIM\n-20,10\n1,2\n", args=drawing(LETTERLESS, base=("100", "200"), coord_unit=1),
         check=expect_notes(("101000.00", "202000.00", (1.0, 2.0), (-374.678, -500.341), round(20 * 9 / 6, 6)))),
    Case("MOVEDIM takes an object snap at the insertion point", "MOVEDIM\n20,10\nEND\n39,-30.1\n",
         args=drawing(XY, lines=[LINE]), says=["指定插入点:END", "于 39,-30.1"],
         check=expect_notes(("Y=40.00", "X=-30.00", (40.0, -30.0), (-49.99, -70.0), 24.0))),
    Case("MOVEDIM refuses a place whose values cannot be written",
         "MOVEDIM\n20,10\n1e308,0\n", args=drawing(XY),
         says=["坐标值无效或过大, 标注未改。"], check=expect_notes(unchanged(XY))),
    Case("MOVEDIM writes the A/B values of the UCS current at the move",
         "UCS\n100,100\nMOVEDIM\n-80,-90\n5,5\n", args=drawing(AB),
         check=expect_notes(("B=5.00", "A=5.00", (105.0, 105.0), (115.0, 115.0), 20.0))),
    Case("U after MOVEDIM puts the annotation and its texts back", "MOVEDIM\n20,10\n100.01,50\nU\n",
         args=drawing(XY), says=["放弃 MOVEDIM"], check=expect_notes(unchanged(XY))),
    Case("MOVEDIM cancelled at the pick changes nothing", "MOVEDIM\n^C\n", args=drawing(XY),
         check=expect_notes(unchanged(XY))),
    Case("MOVEDIM cancelled during the drag changes nothing", "MOVEDIM\n20,10\n^C\n", args=drawing(XY),
         check=expect_notes(unchanged(XY))),
]

if __name__ == "__main__":
    main(CASES)
