"""DimPLineCoord: labels at equal spacing along polylines or at every vertex, one polyline
picked or several selected, and the parameter dialog."""
from label_harness import all_of, annotations, expect, labelled_at, main, near, point_case, set_out

PROMPT = "选择一条多段线[框选<1>/设置...<2>]:"
HUNDRED_TWENTY = [(0, 0), (120, 0)]


def drawing(*shapes):
    """A drawing of lightweight polylines (lists of points), or of what a callable adds."""
    def start(doc):
        msp = doc.modelspace()
        for s in shapes:
            if callable(s):
                s(msp)
            else:
                msp.add_lwpolyline(s)
    return start


def case(name, script, check=None, shapes=(HUNDRED_TWENTY,), **kw):
    return point_case(name, "DimPLineCoord\n" + script, check, start=drawing(*shapes), **kw)


def settings(**boxes):
    """Dialog lines that type into the boxes (by id) and press OK."""
    return "2\n" + "".join(f"@{k[1:]} = {v}\n" for k, v in boxes.items()) + "@ok\n"


VERTICES = "2\n@282 click\n@ok\n"


def arc_polyline(msp):
    """A 2D polyline: a half circle of radius 50 below the x axis from (0, 0) to (100, 0), then a line to (100, -20)."""
    p = msp.add_polyline2d([(0, 0), (100, 0), (100, -20)])
    p.vertices[0].dxf.bulge = 1.0


def three_d(msp):
    msp.add_polyline3d([(10, 10, 5), (40, 10, 7), (40, 30, 0)])


def closed_square(msp):
    msp.add_lwpolyline([(0, 0), (30, 0), (30, 30), (0, 30), (0, 0)])


def flagged_closed(msp):
    msp.add_lwpolyline([(0, 0), (30, 0), (30, 30)], close=True)


def texts_of(upper, lower):
    def check(doc, run):
        a = annotations(doc)[0]
        expect((a.upper, a.lower), (upper, lower))
    return check


REFUSED = "坐标值无效或过大, 不能标注。"


def says_once(text):
    def check(doc, run):
        expect(run.stdout.count(text), 1)
    return check


def asks(doc, run):
    assert "此多段线将生成 120000 个标注。" in run.stdout, run.stdout


CASES = [
    # Equal spacing (the default): start, start + spacing, ... short of the end.
    case("spacing 50 on a length of 120", "60,0\n", all_of(labelled_at((0, 0), (50, 0), (100, 0)), set_out(60, 20)),
         says=["标注多段线坐标:", PROMPT + "60,0"]),
    case("start 20: 20 and 70, not 120", settings(_279=20) + "60,0\n", labelled_at((20, 0), (70, 0))),
    case("a start at the length gives no label", settings(_279=120) + "60,0\n", labelled_at()),
    case("spacing along an arc", "50,-50\n", labelled_at((0, 0), (22.984885, -42.073549), (70.807342, -45.464871), (99.499625, -7.056)),
         shapes=(arc_polyline,)),
    # Every vertex.
    case("every vertex of a 2D polyline with an arc", VERTICES + "50,-50\n", labelled_at((0, 0), (100, 0), (100, -20)),
         shapes=(arc_polyline,)),
    case("3D polyline: points keep their z, knees and ends have none", VERTICES + "20,10\n",
         all_of(labelled_at((10, 10, 5), (40, 10, 7), (40, 30, 0)), set_out(60, 20)), shapes=(three_d,)),
    case("closed by a repeated vertex: each vertex once", VERTICES + "15,0\n",
         labelled_at((0, 0), (30, 0), (30, 30), (0, 30)), shapes=(closed_square,)),
    case("closed by its flag: each vertex once", VERTICES + "15,0\n", labelled_at((0, 0), (30, 0), (30, 30)),
         shapes=(flagged_closed,)),
    # The texts: survey coordinates swap the axes; letters are always written; a value too
    # large to write is left out, said once.
    case("a vertex too far out is left out", VERTICES + "0,0\n", all_of(labelled_at((0, 0), (0, 30)), says_once(REFUSED)),
         shapes=([(0, 0), (1e16, 0), (2e16, 0), (0, 30)],)),
    case("survey coordinates", VERTICES + "512.25,340.5\n", texts_of("X=340.50", "Y=512.25"),
         shapes=([(512.25, 340.5), (600, 340.5)],)),
    case("no-letters convention still writes the letters", VERTICES + "512.25,340.5\n", texts_of("X=512.25", "Y=340.50"),
         shapes=([(512.25, 340.5), (600, 340.5)],), registry={"CoordUCS": "2"}),
    case("millimetres", VERTICES + "512.25,340.5\n", texts_of("X=340500.00", "Y=512250.00"),
         shapes=([(512.25, 340.5), (600, 340.5)],), registry={"CoordUNIT": "1"}),
    # The dialog.
    case("the dialog shows the settings", "2\n@dump\n@cancel\n\n", labelled_at(),
         says=['dialog "标注多段线坐标"', '281 radio "等距标注" checked', '282 radio "端点标注" unchecked',
               '279 edit "0"', '280 edit "50"', '201 edit "4"', '211 edit "60"', '203 edit "20"',
               '1 button "确定" default']),
    case("the dialog shows the mode chosen before", "2\n@282 click\n@ok\n2\n@dump\n@cancel\n\n", labelled_at(),
         says=['281 radio "等距标注" unchecked', '282 radio "端点标注" checked']),
    case("angle, distance and height from the dialog",
         settings(_211=90, _203=10, _201=2.5) + "60,0\n", all_of(labelled_at((0, 0), (50, 0), (100, 0)), set_out(90, 10, 2.5))),
    case("a text height of 0 becomes 4", settings(_201=0) + "60,0\n", set_out(60, 20, 4.0)),
    case("a mode switched and the dialog cancelled stays switched", "2\n@282 click\n@cancel\n60,0\n",
         labelled_at((0, 0), (120, 0))),
    case("spacing 0 is refused and the dialog stays", "2\n@280 = 0\n@ok\n@280 = 40\n@ok\n60,0\n",
         labelled_at((0, 0), (40, 0), (80, 0)), says=["标注间距必须大于0!"]),
    case("spacing refused: nothing else taken either", "2\n@280 = -5\n@279 = 7\n@ok\n@cancel\n60,0\n",
         labelled_at((0, 0), (50, 0), (100, 0))),
    case("a run of 120000 labels is asked about; Enter says no", settings(_280=0.001) + "60,0\n\n", all_of(labelled_at(), asks)),
    case("answered no", settings(_280=0.001) + "60,0\nN\n", labelled_at()),
    case("answered yes: every label made", settings(_280=0.0119) + "60,0\nY\n",
         lambda doc, run: expect(len(annotations(doc)), 10085), says=["此多段线将生成 10085 个标注。"]),
    # Picks and selections.
    case("a line is refused and the prompt repeats", "10,50\n60,0\n", labelled_at((0, 0), (50, 0), (100, 0)),
         shapes=(HUNDRED_TWENTY, lambda msp: msp.add_line((0, 50), (100, 50))), says=["选择的不是多段线!"]),
    case("a selection labels its polylines only", VERTICES + "1\nALL\n\n",
         labelled_at((0, 0), (120, 0), (0, 40), (30, 40)),
         shapes=(HUNDRED_TWENTY, lambda msp: msp.add_line((0, 50), (100, 50)), [(0, 40), (30, 40)]),
         says=["框选多段线:"]),
    case("Enter ends without a label", "\n", labelled_at()),
    case("a pick in empty space ends", "500,500\n", labelled_at()),
]

if __name__ == "__main__":
    main(CASES)
