"""UCS, -LAYER and SETVAR."""
from harness import Case, entities, expect, expect_lines, lines, main

FIRST_LINE = "LINE\n0,0\n10,0\n\n"


def layer_state(name, locked=None, color=None):
    def check(doc, run):
        assert name in doc.layers, f"no layer {name}"
        layer = doc.layers.get(name)
        if locked is not None:
            expect(layer.is_locked(), locked)
        if color is not None:
            expect(layer.color, color)
    return check


def line_on(layer):
    def check(doc, run):
        expect([e.dxf.layer for e in entities(doc, "LINE")], [layer])
        expect(doc.header["$CLAYER"], layer)
    return check


def header(name, value):
    def check(doc, run):
        expect(doc.header[name], value)
    return check


CASES = [
    # UCS
    Case("ucs origin", "UCS\nO\n100,100\n" + FIRST_LINE, check=expect_lines(((100, 100), (110, 100))),
         says=["当前 UCS 名称: *世界*", "[世界(W)/原点(O)/Z/三点(3)] <世界>"]),
    Case("ucs origin by point", "UCS\n100,50\n" + FIRST_LINE, check=expect_lines(((100, 50), (110, 50)))),
    Case("ucs z rotation in degrees", "UCS\nZ\n90\n" + FIRST_LINE, check=expect_lines(((0, 0), (0, 10)))),
    Case("ucs z default 90", "UCS\nZ\n\n" + FIRST_LINE, check=expect_lines(((0, 0), (0, 10)))),
    Case("ucs three points", "UCS\n3\n5,5\n5,6\n4,5\n" + FIRST_LINE, check=expect_lines(((5, 5), (5, 15)))),
    Case("ucs three points in a row", "UCS\n3\n0,0\n1,0\n2,0\n" + FIRST_LINE,
         check=expect_lines(((0, 0), (10, 0))), says=["三点共线"]),
    Case("ucs world after others", "UCS\nO\n5,5\nUCS\nZ\n45\nUCS\nW\n" + FIRST_LINE,
         check=expect_lines(((0, 0), (10, 0))), says=["当前 UCS 名称: *没有名称*"]),
    Case("ucs changes are relative", "UCS\nO\n10,0\nUCS\nO\n0,10\n" + FIRST_LINE,
         check=expect_lines(((10, 10), (20, 10)))),
    # -LAYER
    Case("layer make sets it current", "-LAYER\nM\n道路\n\n" + FIRST_LINE, check=line_on("道路"),
         says=["当前图层: \"0\"", "当前图层: \"道路\""]),
    Case("layer new then set", "-LAYER\nN\nA,B\nS\nB\n\n" + FIRST_LINE,
         check=lambda doc, run: (line_on("B")(doc, run), layer_state("A")(doc, run))),
    Case("layer set unknown", "-LAYER\nS\nNOPE\n\n", says=["找不到图层 \"NOPE\"。"]),
    Case("layer lock and unlock by pattern", "-LAYER\nN\nA1,A2,B\nLO\nA*\nU\nA2\n\n",
         check=lambda doc, run: [layer_state(n, locked=l)(doc, run) for n, l in (("A1", True), ("A2", False), ("B", False))]),
    Case("layer colour", "-LAYER\nN\nA\nC\n1\nA\n\n", check=layer_state("A", color=1)),
    Case("layer bad name", "-LAYER\nM\na<b\n\n", says=["图层名 \"a<b\" 无效。"]),
    Case("layer lock then edit is refused", "LINE\n0,0\n1,0\n\n-LAYER\nLO\n0\n\nERASE\nALL\n\n",
         check=expect_lines(((0, 0), (1, 0))), says=["1 个对象位于锁定的图层上。"]),
    # SETVAR
    Case("setvar integer", "SETVAR\nUSERI1\n42\n", check=header("$USERI1", 42), says=["输入 USERI1 的新值 <0>: 42"]),
    Case("variable name as a command", "USERR2\n2.5\n", check=header("$USERR2", 2.5)),
    Case("setvar keeps the value on Enter", "SETVAR\nUSERI1\n7\nSETVAR\nUSERI1\n\n", check=header("$USERI1", 7)),
    Case("setvar bad value", "SETVAR\nUSERI1\nabc\n", says=["USERI1 不能取值 \"abc\"。"]),
    Case("setvar unknown name", "SETVAR\nNOSUCHVAR\n", says=["未知变量名 \"NOSUCHVAR\"。"]),
    # Defaults in prompts show survey-sized numbers in full.
    Case("survey-sized defaults in full", "USERR1\n3400012.345\nUSERR1\n\nLINE\n3400012.34,500012.34\n\nLASTPOINT\n\n"
         "ZOOM\nC\n3400000,500000\n3400000\nZOOM\nC\n3400000,500000\n\n",
         says=["输入 USERR1 的新值 <3400012.345>: ", "输入 LASTPOINT 的新值 <3400012.34,500012.34,0>: ",
               "输入高度 <3400000>: "], never_says=["e+06"]),
]

if __name__ == "__main__":
    main(CASES)
