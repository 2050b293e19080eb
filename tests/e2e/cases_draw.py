"""LINE, PLINE, CIRCLE and TEXT."""
from harness import Case, entities, expect, expect_circles, expect_lines, main, near


def pline_check(closed, points, bulges, widths=None):
    def check(doc, run):
        pls = entities(doc, "LWPOLYLINE")
        expect(len(pls), 1)
        pl = pls[0]
        expect(pl.closed, closed)
        got = [(round(x, 6), round(y, 6), round(b, 6)) for x, y, _, _, b in pl.get_points("xyseb")]
        expect(got, [(x, y, b) for (x, y), b in zip(points, bulges)])
        if widths:
            expect([(round(s, 6), round(e, 6)) for _, _, s, e, _ in pl.get_points("xyseb")], widths)
    return check


def text_check(doc, run):
    texts = entities(doc, "TEXT")
    expect(len(texts), 2)
    first, second = texts
    expect(first.dxf.text, "你好 世界")
    assert near(first.dxf.insert, (1, 2)), first.dxf.insert
    expect(round(first.dxf.height, 6), 2.5)
    expect(round(first.dxf.rotation, 6), 30.0)
    expect(second.dxf.text, "第二行")


CASES = [
    Case("line segments and close", "LINE\n0,0\n10,0\n10,10\nC\n",
         check=expect_lines(((0, 0), (10, 0)), ((10, 0), (10, 10)), ((10, 10), (0, 0)))),
    Case("line undo takes back the last segment", "LINE\n0,0\n10,0\n20,0\nU\n20,5\n\n",
         check=expect_lines(((0, 0), (10, 0)), ((10, 0), (20, 5)))),
    Case("line relative and polar points", "LINE\n5,5\n@10,0\n@10<90\n\n",
         check=expect_lines(((5, 5), (15, 5)), ((15, 5), (15, 15)))),
    Case("line blanks end inputs as Enter does", "LINE 0,0 3,4\n\n",
         check=expect_lines(((0, 0), (3, 4)))),
    Case("line bad point asks again", "LINE\nabc\n0,0\n1,1\n\n",
         check=expect_lines(((0, 0), (1, 1))), says=["指定第一个点: abc"]),
    Case("pline arc then line and close", "PLINE\n0,0\n10,0\nA\n10,10\nL\n0,10\nC\n",
         check=pline_check(True, [(0, 0), (10, 0), (10, 10), (0, 10)], [0, 1, 0, 0]),
         says=["当前线宽为 0", "[圆弧(A)/闭合(C)/宽度(W)/放弃(U)]", "[直线(L)/闭合(CL)/宽度(W)/放弃(U)]"]),
    Case("pline arc close", "PLINE\n0,0\n10,0\nA\n10,10\nCL\n",
         check=pline_check(True, [(0, 0), (10, 0), (10, 10)], [0, 1, 0.414214])),
    Case("pline arc straight behind is refused", "PLINE\n0,0\n10,0\nA\nCL\nL\n0,-5\n\n",
         check=pline_check(False, [(0, 0), (10, 0), (0, -5)], [0, 0, 0]), says=["无法在该方向上画出圆弧。"]),
    Case("pline widths and undo", "PLINE\n0,0\nW\n1\n2\n10,0\n20,0\nU\n10,5\n\n",
         check=pline_check(False, [(0, 0), (10, 0), (10, 5)], [0, 0, 0], [(1, 2), (2, 2), (0, 0)])),
    Case("pline with one point draws nothing", "PLINE\n0,0\n\n",
         check=lambda doc, run: expect(entities(doc), [])),
    Case("circle centre and radius", "CIRCLE\n5,5\n3\n", check=expect_circles(((5, 5), 3))),
    Case("circle diameter", "CIRCLE\n0,0\nD\n8\n", check=expect_circles(((0, 0), 4))),
    Case("circle two points", "CIRCLE\n2P\n0,0\n10,0\n", check=expect_circles(((5, 0), 5))),
    Case("circle three points", "CIRCLE\n3P\n0,0\n10,0\n5,5\n", check=expect_circles(((5, 0), 5))),
    Case("circle three points in a row", "CIRCLE\n3P\n0,0\n1,0\n2,0\n",
         check=expect_circles(), says=["三点共线, 圆不存在。"]),
    Case("circle radius refuses a negative", "CIRCLE\n0,0\n-5\n5\n", check=expect_circles(((0, 0), 5))),
    Case("text height rotation and lines", "TEXT\n1,2\n2.5\n30\n你好 世界\n第二行\n\n",
         check=text_check, says=["指定文字的起点: 1,2", "输入文字: 你好 世界"]),
]

if __name__ == "__main__":
    main(CASES)
