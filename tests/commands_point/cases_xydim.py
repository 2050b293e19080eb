"""XYDIM: the X and Y values of a point in the WCS, with the drawing's base numbers."""
from point_harness import (DRAG_PROMPT, FIRST_PROMPT, LAYER, QUARTER, SECOND_PROMPT, STYLE, all_of, along,
                           annotations, base_numbers, expect, main, near, nothing_added, only_annotation,
                           point_case, texts)

POINT = "345.678,512.341\n"


def placed_right(doc, run):
    """The default run: texts in survey coordinates, the text line to the right of the knee,
    the look of the settings, and the drawing's current layer and style as they were."""
    a = only_annotation(doc)
    expect((a.upper, a.lower), ("X=512.34", "Y=345.68"))
    expect(a.layer, LAYER)
    near(a.note, (345.678, 512.341, 0))
    near(a.knee, (360, 530, 0))
    assert a.width > 10, f"text line of {a.width}"
    near(a.end, (360 + a.width, 530, 0))
    expect((a.height, a.gap, a.line_weight, a.color), (4.0, 4.0 / 6.0, 25, 7))
    expect(doc.styles.get(STYLE).dxf.height, 4.0)
    expect((doc.header["$CLAYER"], doc.header["$TEXTSTYLE"]), ("0", "Standard"))
    expect([e.dxftype() for e in doc.modelspace()], ["AcDbCoordinate"])  # the measuring text is gone


def ends_toward(angle):
    def check(doc, run):
        a = only_annotation(doc)
        near(a.end, along(a.knee, a.width, angle))
    return check


def same_width(doc, run):
    """Texts of equal length: the upper one sets the width; a longer lower one sets it instead."""
    equal, alike, longer_lower = annotations(doc)
    expect((equal.upper, equal.lower), ("X=111.11", "Y=888.88"))
    expect((alike.upper, alike.lower), ("X=111.11", "Y=111.11"))
    expect(longer_lower.lower, "Y=1888.88")
    near((equal.width,), (alike.width,))
    assert longer_lower.width > alike.width + 1, "the longer lower text was not measured"


def on_own_layer_keeps_current(doc, run):
    a = only_annotation(doc)
    expect(a.layer, LAYER)
    expect(doc.header["$CLAYER"], "道路")


CASES = [
    point_case("survey coordinates by default", f"XYDIM\n{POINT}360,530\n400,531\n", placed_right,
               says=["XY标注:", FIRST_PROMPT + "345.678,512.341", SECOND_PROMPT + "360,530", DRAG_PROMPT + "400,531"]),
    point_case("quadrant coordinates", f"XYDIM\n{POINT}360,530\n400,530\n", texts("X=345.68", "Y=512.34"),
               registry={"CoordUCS": "1"}),
    point_case("no letters", f"XYDIM\n{POINT}360,530\n400,530\n", texts("512.34", "345.68"),
               registry={"CoordUCS": "2"}),
    point_case("base numbers before the millimetre factor", f"XYDIM\n{POINT}360,530\n400,530\n",
               texts("X=712341.00", "Y=445678.00"), registry={"CoordUNIT": "1"}, start=base_numbers("100", "200")),
    point_case("base numbers that are not numbers count as 0", f"XYDIM\n{POINT}360,530\n400,530\n",
               texts("X=512.34", "Y=345.68"), start=base_numbers("abc", "")),
    # The drag: the text line snaps to the nearer axis; Esc and Enter keep the last sample.
    point_case("dragged up", f"XYDIM\n{POINT}360,530\n361,560\n", ends_toward(QUARTER)),
    point_case("dragged left", f"XYDIM\n{POINT}360,530\n300,525\n", ends_toward(2 * QUARTER)),
    point_case("dragged down", f"XYDIM\n{POINT}360,530\n365,480\n", ends_toward(3 * QUARTER)),
    point_case("escape at the drag places it to the right", f"XYDIM\n{POINT}360,530\n^C\n", ends_toward(0.0)),
    point_case("enter at the drag places it to the right", f"XYDIM\n{POINT}360,530\n\n", ends_toward(0.0)),
    point_case("cursor on the knee places it to the right", f"XYDIM\n{POINT}360,530\n360,530\n", ends_toward(0.0)),
    point_case("the upper text is measured when both are as long",
               "XYDIM\n888.88,111.11\n900,120\n950,120\n"
               "XYDIM\n111.11,111.11\n120,120\n150,120\n"
               "XYDIM\n1888.88,111.11\n1900,120\n1950,120\n", same_width),
    # The module stays loaded while its annotations are in the drawing (their code is in it).
    point_case("the module stays while its annotations are open",
               f"XYDIM\n{POINT}360,530\n400,531\nARX\nU\nzelkova\nXYDIM\n100,100\n110,110\n120,110\n",
               lambda doc, run: expect(len(annotations(doc)), 2),
               says=["zelkova 的 1 个对象还在打开的图形中, 不能卸载。"], never_says=["zelkova 已卸载。"]),
    # Points by reference: a reference point with an offset, a reference line by two points.
    point_case("points by reference point and reference line",
               "XYDIM\nP\n340,510\n5.678,2.341\nL\n350,520\n370,520\n10\n5\n400,525\n",
               all_of(texts("X=512.34", "Y=345.68"),
                      lambda doc, run: (near(only_annotation(doc).note, (345.678, 512.341, 0)),
                                        near(only_annotation(doc).knee, (360, 525, 0)))),
               says=["指定参照点:", "输入偏移量(dx,dy 或 距离<角度)<0,0>:", "指定参照线起点[选择直线<S>]:",
                     "指定沿线距离<0>:", "指定垂直偏移(左正右负)<0>:"]),
    point_case("keywords in lower case", "XYDIM\npoint\n345.678,512.341\n\nline\n350,520\n370,520\n10\n\n400,520\n",
               lambda doc, run: near(only_annotation(doc).knee, (360, 520, 0))),
    point_case("the WCS values in a moved UCS", "UCS\nO\n100,100\nXYDIM\n245.678,412.341\n260,430\n300,430\n",
               all_of(texts("X=512.34", "Y=345.68"),
                      lambda doc, run: near(only_annotation(doc).note, (345.678, 512.341, 0)))),
    point_case("on its own layer, the current layer kept", f"-LAYER\nM\n道路\n\nXYDIM\n{POINT}360,530\n400,530\n",
               on_own_layer_keeps_current),
    point_case("with the current layer locked, nothing but the annotation is left",
               f"-LAYER\nLOCK\n0\n\nXYDIM\n{POINT}360,530\n400,531\n",
               lambda doc, run: expect([e.dxftype() for e in doc.modelspace()], ["AcDbCoordinate"])),
    point_case("undo removes it", f"XYDIM\n{POINT}360,530\n400,530\nU\n",
               lambda doc, run: expect(annotations(doc), [])),
    point_case("two runs, two annotations", f"XYDIM\n{POINT}360,530\n400,530\nXYDIM\n10,20\n30,40\n50,40\n",
               lambda doc, run: expect([a.upper for a in annotations(doc)], ["X=512.34", "X=20.00"])),
    # "@" after a point set out by reference is relative to that point.
    point_case("@ after a reference point", "XYDIM\nP\n340,510\n5.678,2.341\n@14.322,17.659\n400,530\n",
               lambda doc, run: near(only_annotation(doc).knee, (360, 530, 0))),
    point_case("@ after a reference line", "XYDIM\nL\n350,520\n370,520\n10\n5\n@0,10\n400,535\n",
               lambda doc, run: (near(only_annotation(doc).note, (360, 525, 0)),
                                 near(only_annotation(doc).knee, (360, 535, 0)))),
    # Values that cannot be written make no label; a value that rounds to zero has no minus.
    point_case("a point too far out is refused", "XYDIM\n1e308,0\n", nothing_added,
               says=["坐标值无效或过大, 不能标注。"], never_says=["X=1000"]),
    point_case("a base number without finite value is refused", f"XYDIM\n{POINT}", nothing_added,
               says=["坐标值无效或过大, 不能标注。"], start=base_numbers("1e400", "0")),
    point_case("values that round to zero have no minus sign", "XYDIM\n-0.001,-0.004\n10,10\n20,10\n",
               texts("X=0.00", "Y=0.00")),
    # Giving up changes nothing.
    point_case("escape at the point", "XYDIM\n^C\n", nothing_added, says=[FIRST_PROMPT + "*取消*"]),
    point_case("enter at the point", "XYDIM\n\n", nothing_added),
    point_case("escape at the text start", f"XYDIM\n{POINT}^C\n", nothing_added),
    point_case("reference point given up", "XYDIM\nP\n^C\n", nothing_added),
    point_case("reference line given up at the text start", f"XYDIM\n{POINT}L\n\n", nothing_added),
    point_case("script ends at the drag", f"XYDIM\n{POINT}360,530\n", status=3),
]

if __name__ == "__main__":
    main(CASES)
