"""Selections and picks, ERASE, MOVE, COPY, ROTATE, SCALE, MIRROR, EXPLODE and GRIPEDIT, with
entities on locked layers left alone."""
from harness import (Case, combine, entities, expect, expect_circles, expect_lines, lines, locked_layer, main,
                     with_lines, xy)

BASE = with_lines(((0, 0), (10, 0)))
LOCKED = combine(BASE, locked_layer("LOCKED"), with_lines(((0, 5), (10, 5)), layer="LOCKED"))
L1 = ((0, 0), (10, 0))
L2 = ((0, 5), (10, 5))


def circle_at(x, y, r):
    def start(doc):
        doc.modelspace().add_circle((x, y), r)
    return start


def two_same_lines(doc):
    doc.modelspace().add_line((0, 0), (10, 0), dxfattribs={"layer": "FIRST"})
    doc.modelspace().add_line((0, 0), (10, 0), dxfattribs={"layer": "LAST"})


def thick_line(doc):
    doc.modelspace().add_line((0, 0), (10, 0), dxfattribs={"thickness": 1})


def polyline(doc):
    doc.modelspace().add_lwpolyline([(0, 20), (10, 20), (10, 30)])


def remaining_layers(*names):
    def check(doc, run):
        expect(sorted(e.dxf.layer for e in entities(doc, "LINE")), sorted(names))
    return check


CASES = [
    # selections
    Case("erase by pick", "ERASE\n5,0\n\n", start=BASE, check=expect_lines(), says=["选择对象: 5,0"]),
    Case("pick in empty space starts a window", "ERASE\n-1,-1\n11,1\n\n", start=BASE, check=expect_lines()),
    Case("window takes only what lies inside", "ERASE\nW\n-1,-1\n11,1\n\n",
         start=combine(BASE, with_lines(L2)), check=expect_lines(L2)),
    Case("crossing takes what it touches", "ERASE\nC\n4,-1\n6,6\n\n",
         start=combine(BASE, with_lines(L2)), check=expect_lines()),
    Case("the line drawn last wins a tie", "ERASE\n5,0\n\n", start=two_same_lines, check=remaining_layers("FIRST")),
    Case("all, last and previous", "LINE\n0,9\n9,9\n\nERASE\nL\n\nU\nMOVE\nALL\n\n0,0\n0,1\nMOVE\nP\n\n0,0\n0,1\n",
         start=BASE, check=expect_lines(((0, 2), (10, 2)), ((0, 11), (9, 11)))),
    # locked layers
    Case("erase skips locked layers", "ERASE\nC\n4,-1\n6,6\n\n", start=LOCKED,
         check=expect_lines(L2), says=["1 个对象位于锁定的图层上。"]),
    Case("move skips locked layers", "MOVE\nALL\n\n0,0\n0,1\n", start=LOCKED,
         check=expect_lines(((0, 1), (10, 1)), L2), says=["1 个对象位于锁定的图层上。"]),
    Case("nothing editable ends the command", "ROTATE\n5,5\n\n", start=LOCKED,
         check=expect_lines(L1, L2), says=["1 个对象位于锁定的图层上。"], never_says=["指定基点"]),
    # transforms
    Case("move base and second point", "MOVE\n5,0\n\n0,0\n3,4\n", start=BASE, check=expect_lines(((3, 4), (13, 4)))),
    Case("move by displacement", "MOVE\n5,0\n\nD\n1,1\n", start=BASE, check=expect_lines(((1, 1), (11, 1)))),
    Case("move first point as displacement", "MOVE\n5,0\n\n2,0\n\n", start=BASE,
         check=expect_lines(((2, 0), (12, 0)))),
    Case("copy several times", "COPY\n20,2\n\n20,0\n30,0\n40,0\n\n", start=circle_at(20, 0, 2),
         check=expect_circles(((20, 0), 2), ((30, 0), 2), ((40, 0), 2))),
    Case("rotate", "ROTATE\n5,0\n\n0,0\n90\n", start=BASE, check=expect_lines(((0, 0), (0, 10)))),
    Case("rotate a copy", "ROTATE\n5,0\n\n0,0\nC\n90\n", start=BASE, check=expect_lines(L1, ((0, 0), (0, 10)))),
    Case("rotate by reference", "ROTATE\n5,0\n\n0,0\nR\n90\n180\n", start=BASE,
         check=expect_lines(((0, 0), (0, 10)))),
    Case("scale", "SCALE\n5,0\n\n0,0\n2\n", start=BASE, check=expect_lines(((0, 0), (20, 0)))),
    Case("scale by reference", "SCALE\n5,0\n\n0,0\nR\n10\n5\n", start=BASE, check=expect_lines(((0, 0), (5, 0)))),
    Case("scale refuses zero", "SCALE\n5,0\n\n0,0\n0\n3\n", start=BASE, check=expect_lines(((0, 0), (30, 0)))),
    # A result past what a number holds is refused as it is given; the drawing stays saveable.
    Case("scale past the numbers is asked again", "SCALE\n5,0\n\n0,0\n1e308\n2\n", start=BASE,
         check=expect_lines(((0, 0), (20, 0))), says=["*无效* 结果超出数值范围。"]),
    Case("scale of a thickness past the numbers", "SCALE\n5,0\n\n0,0\n1e200\n3\n", start=thick_line,
         check=lambda doc, run: expect([(xy(e.dxf.end), e.dxf.thickness) for e in entities(doc, "LINE")],
                                       [((30, 0), 3)]),
         says=["*无效* 结果超出数值范围。"]),
    Case("move past the numbers changes nothing", "MOVE\n5,0\n\n-1e308,0\n1e308,0\n", start=BASE,
         check=expect_lines(L1), says=["*无效* 结果超出数值范围。"]),
    Case("mirror keeps the source", "MIRROR\n20,2\n\n0,0\n0,10\nN\n", start=circle_at(20, 0, 2),
         check=expect_circles(((-20, 0), 2), ((20, 0), 2))),
    Case("mirror erases the source", "MIRROR\n20,2\n\n0,0\n0,10\nY\n", start=circle_at(20, 0, 2),
         check=expect_circles(((-20, 0), 2))),
    Case("mirror default keeps the source", "MIRROR\n20,2\n\n0,0\n0,10\n\n", start=circle_at(20, 0, 2),
         check=expect_circles(((-20, 0), 2), ((20, 0), 2))),
    Case("explode a polyline into lines", "EXPLODE\n5,20\n\n", start=polyline,
         check=lambda doc, run: (expect(entities(doc, "LWPOLYLINE"), []),
                                 expect(lines(doc), [((0, 20), (10, 20)), ((10, 20), (10, 30))]))),
    Case("explode a circle is refused", "EXPLODE\n20,2\n\n", start=circle_at(20, 0, 2),
         check=expect_circles(((20, 0), 2)), says=["1 个对象无法分解。"]),
    # grips
    Case("grip moves a line's end", "GRIPEDIT\n5,0\n10,0\n12,3\n", start=BASE,
         check=expect_lines(((0, 0), (12, 3)))),
    Case("grip missed asks again", "GRIPEDIT\n5,0\n5,3\n0,0\n-1,-1\n", start=BASE,
         check=expect_lines(((-1, -1), (10, 0))), says=["那里没有夹点。"]),
    Case("grip on a locked layer", "GRIPEDIT\n5,5\n", start=LOCKED,
         check=expect_lines(L1, L2), says=["1 个对象位于锁定的图层上。"]),
]

if __name__ == "__main__":
    main(CASES)
