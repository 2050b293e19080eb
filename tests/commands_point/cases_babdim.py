"""BABDIM: a side note of one value in the current UCS, without base numbers."""
from point_harness import QUARTER, along, base_numbers, expect, main, near, nothing_added, only_annotation, point_case

MOVED_UCS = "UCS\nO\n100,100\n"
POINT = "245.678,412.341\n260,430\n"  # the WCS point (345.678, 512.341) and knee (360, 530)


def side_note(text, direction):
    def check(doc, run):
        a = only_annotation(doc)
        expect((a.upper, a.lower), (text, ""))
        near(a.note, (345.678, 512.341, 0))
        near(a.end, along((360, 530), a.width, direction))
    return check


CASES = [
    point_case("dragged up: the A text", f"{MOVED_UCS}BABDIM\n{POINT}262,470\n", side_note("A=412.34", QUARTER),
               says=["旁注AB值:"]),
    point_case("dragged left: the B text", f"{MOVED_UCS}BABDIM\n{POINT}200,431\n",
               side_note("B=245.68", 2 * QUARTER)),
    point_case("quadrant coordinates, base numbers not used", f"{MOVED_UCS}BABDIM\n{POINT}258,390\n",
               side_note("A=245.68", 4.7123889), registry={"CoordUCS": "1"}, start=base_numbers("100", "200")),
    point_case("enter at the point", "BABDIM\n\n", nothing_added),
]

if __name__ == "__main__":
    main(CASES)
