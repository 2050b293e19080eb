"""BXYDIM: a side note of one WCS value, with the drawing's base numbers, chosen by the
direction of the text line."""
from point_harness import (QUARTER, all_of, along, annotations, base_numbers, expect, main, near,
                           nothing_added, only_annotation, point_case)

POINT = "345.678,512.341\n360,530\n"


def side_note(text, direction):
    """One text, above the text line, and the line along the fixed direction."""
    def check(doc, run):
        a = only_annotation(doc)
        expect((a.upper, a.lower), (text, ""))
        near(a.knee, (360, 530, 0))
        near(a.end, along(a.knee, a.width, direction))
    return check


def measured_before_the_drop(doc, run):
    """The text line is as long as the longer of both texts, even when the other is kept."""
    both, side = annotations(doc)
    expect((both.upper, both.lower, side.upper), ("X=111.11", "Y=1888.88", "X=111.11"))
    near((side.width,), (both.width,))


CASES = [
    point_case("dragged right: the Y text", f"BXYDIM\n{POINT}400,532\n", side_note("Y=345.68", 0.0),
               says=["旁注XY值:"]),
    point_case("dragged up: the X text along the vertical line", f"BXYDIM\n{POINT}362,570\n",
               side_note("X=512.34", QUARTER)),
    point_case("dragged left: the Y text", f"BXYDIM\n{POINT}320,528\n", side_note("Y=345.68", 2 * QUARTER)),
    point_case("dragged down: the X text", f"BXYDIM\n{POINT}358,490\n", side_note("X=512.34", 4.7123889)),
    point_case("escape at the drag: to the right", f"BXYDIM\n{POINT}^C\n", side_note("Y=345.68", 0.0)),
    point_case("no letters is read as quadrant coordinates", f"BXYDIM\n{POINT}362,570\n",
               side_note("X=345.68", QUARTER), registry={"CoordUCS": "2"}),
    point_case("base numbers and millimetres", f"BXYDIM\n{POINT}362,570\n", side_note("X=712341.00", QUARTER),
               registry={"CoordUNIT": "1"}, start=base_numbers("100", "200")),
    point_case("measured before one text is dropped",
               "XYDIM\n1888.88,111.11\n1900,120\n1950,120\nBXYDIM\n1888.88,111.11\n1900,120\n1901,170\n",
               measured_before_the_drop),
    point_case("escape at the point", "BXYDIM\n^C\n", nothing_added),
]

if __name__ == "__main__":
    main(CASES)
