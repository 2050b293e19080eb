"""ABDIM: the A and B values of a point in the current UCS, without base numbers."""
from point_harness import (QUARTER, all_of, along, base_numbers, expect, main, near, nothing_added,
                           only_annotation, point_case, texts)

MOVED_UCS = "UCS\nO\n100,100\n"
# The WCS point (345.678, 512.341) in the moved UCS.
POINT = "245.678,412.341\n"


def stored_in_wcs(doc, run):
    a = only_annotation(doc)
    near(a.note, (345.678, 512.341, 0))
    near(a.knee, (360, 530, 0))
    near(a.end, (360 + a.width, 530, 0))


def along_the_turned_ucs(doc, run):
    """In a UCS turned a quarter, the text line runs along the UCS X axis: up in the WCS."""
    a = only_annotation(doc)
    near(a.note, (-20, 10, 0))
    near(a.knee, (-30, 20, 0))
    near(a.end, along(a.knee, a.width, QUARTER))


CASES = [
    point_case("survey coordinates in a moved UCS", f"{MOVED_UCS}ABDIM\n{POINT}260,430\n300,430\n",
               all_of(texts("A=412.34", "B=245.68"), stored_in_wcs), says=["AB标注:"]),
    point_case("quadrant coordinates", f"{MOVED_UCS}ABDIM\n{POINT}260,430\n300,430\n",
               texts("A=245.68", "B=412.34"), registry={"CoordUCS": "1"}),
    point_case("letters kept when XYDIM would drop them", f"{MOVED_UCS}ABDIM\n{POINT}260,430\n300,430\n",
               texts("A=245.68", "B=412.34"), registry={"CoordUCS": "2"}),
    point_case("base numbers not used, millimetres are", f"ABDIM\n345.678,512.341\n360,530\n400,530\n",
               texts("A=512341.00", "B=345678.00"), registry={"CoordUNIT": "1"}, start=base_numbers("100", "200")),
    point_case("a turned UCS", "UCS\nZ\n90\nABDIM\n10,20\n20,30\n40,30\n",
               all_of(texts("A=20.00", "B=10.00"), along_the_turned_ucs)),
    point_case("escape at the text start", f"ABDIM\n{POINT}^C\n", nothing_added),
]

if __name__ == "__main__":
    main(CASES)
