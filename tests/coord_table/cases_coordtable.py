"""DRAWCOORDTABLE as a user runs it: annotations selected, listed in the dialog "坐标标注表",
rearranged, numbered and drawn as a table dragged into place; the table and the numbers read
back from the saved drawing.

Usage: cases_coordtable.py ZELKOVA MODULE_FOLDER
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "commands_combine"))
from annotations import Note, drawing  # noqa: E402
from harness import Case, entities, expect, lines, main, xy  # noqa: E402


def xy_note(x, y):
    """An annotation labelled with survey coordinates (X the drawing's y)."""
    return Note((x, y), (x + 5, y + 5), (x + 25, y + 5), f"Y={x:.2f}", f"X={y:.2f}")


def ab_note(x, y):
    return Note((x, y), (x + 5, y + 5), (x + 25, y + 5), f"B={x:.2f}", f"A={y:.2f}")


A, B, C, D = xy_note(10, 20), xy_note(30, 5), xy_note(5, 40), xy_note(20, 30)
FOUR = (A, B, C, D)
OPEN = "DRAWCOORDTABLE\nALL\n\n"


def rows(*texts):
    """The dump lines of the data rows: (number, X, Y) each."""
    return [f'row {i} height=18: "{n}" "{x}" "{y}"' for i, (n, x, y) in enumerate(texts, start=1)]


# B, A, D, C sorted by X (the drawing's y) as the labels give it.
SORTED = rows(("1", "5.00", "30.00"), ("2", "20.00", "10.00"), ("3", "30.00", "20.00"), ("4", "40.00", "5.00"))


def case(name, lines_, check=None, notes=FOUR, script=OPEN, **kw):
    start = {k: kw.pop(k) for k in ("base", "coord_ucs", "styles", "lines") if k in kw}
    return Case(name, script + lines_, args=drawing(*notes, **start), check=check, **kw)


def texts(doc, layer=None):
    """The saved texts as (text, (x, y) of their alignment point, height), sorted."""
    found = []
    for e in entities(doc, "TEXT"):
        if layer is None or e.dxf.layer == layer:
            at = e.dxf.align_point if (e.dxf.halign or e.dxf.valign) else e.dxf.insert
            found.append((e.dxf.text, xy(at), round(e.dxf.height, 6)))
    return sorted(found)


def no_table(doc, run):
    expect(lines(doc), [])
    expect(texts(doc), [])


def table_at(x0, y0, row_heights, col_widths, cells, height=4.0, caption="坐标标注表"):
    """The lines and texts of a table drawn with its upper-left corner at (x0, y0)."""
    xs, ys = [x0], [y0]
    for w in col_widths:
        xs.append(xs[-1] + w)
    for h in row_heights:
        ys.append(ys[-1] - h)
    r = lambda v: round(v, 6) + 0.0  # noqa: E731
    left, right, top, bottom = xs[0], xs[-1], ys[0], ys[-1]
    segs = [((left, top), (right, top)), ((right, top), (right, bottom)), ((right, bottom), (left, bottom)),
            ((left, bottom), (left, top))]
    segs += [((left, y), (right, y)) for y in ys[1:-1]] + [((x, top), (x, bottom)) for x in xs[1:-1]]
    want_lines = sorted(((r(a[0]), r(a[1])), (r(b[0]), r(b[1]))) for a, b in segs)
    want_texts = [(t, (r((xs[c] + xs[c + 1]) / 2), r((ys[i] + ys[i + 1]) / 2)), height)
                  for i, row in enumerate(cells) for c, t in enumerate(row) if t]
    want_texts.append((caption, (r((left + right) / 2), r(top + 1.5 * height)), 1.5 * height))

    def check(doc, run):
        expect(lines(doc), want_lines)
        expect(texts(doc), sorted(want_texts))
        for e in entities(doc, "TEXT"):
            expect(e.dxf.style, "坐标表")
    return check


HEADER = ["编号", "X坐标", "Y坐标"]
# Text height 4: header row 19 x 8 / 18, data rows 8, columns 60, 120, 120 x 8 / 18.
DEFAULT_ROWS = [19 * 8 / 18] + [8.0] * 4
DEFAULT_COLS = [60 * 8 / 18, 120 * 8 / 18, 120 * 8 / 18]
SORTED_CELLS = [HEADER, ["1", "5.00", "30.00"], ["2", "20.00", "10.00"], ["3", "30.00", "20.00"],
                ["4", "40.00", "5.00"]]


def numbers_at(*wanted):
    """The numbers written on layer 坐标编号: (text, point) each, height 4."""
    def check(doc, run):
        expect(texts(doc, "坐标编号"), sorted((t, xy(p), 4.0) for t, p in wanted))
        expect(lines(doc), [])
    return check


CASES = [
    case("the dialog lists the values the labels give, sorted by X", "@dump\n@cancel\n", no_table,
         says=["\n坐标标注表:", "\n选择坐标标注:", 'dialog "坐标标注表"',
               "grid rows=5 cols=3 fixed=1,0 focus=none editable bk=008080 cellbk=FFFFFF text=0000FF",
               "widths 60 120 120", 'row 0 height=19: "编号" "X坐标" "Y坐标"', '236 edit "坐标标注表"',
               '250 edit "4"'] + SORTED),
    case("base numbers are added as the labels add them", "@dump\n@cancel\n", base=("1000", "2000"),
         says=rows(("1", "2005.00", "1030.00"))),
    case("quadrant coordinates list x under X", "@dump\n@cancel\n", coord_ucs=1,
         says=rows(("1", "5.00", "40.00"), ("2", "10.00", "20.00"))),
    case("mostly A/B labels list UCS values", "@dump\n@cancel\n", notes=(ab_note(10, 20), ab_note(30, 5), ab_note(5, 40)),
         script="UCS\n100,100\n" + OPEN,
         says=rows(("1", "-95.00", "-70.00"), ("2", "-80.00", "-90.00"), ("3", "-60.00", "-95.00"))),
    case("half of them X/Y-labelled: WCS values", "@dump\n@cancel\n", notes=(ab_note(10, 20), A),
         script="UCS\n100,100\n" + OPEN, says=rows(("1", "20.00", "10.00"), ("2", "20.00", "10.00"))),
    case("sorting is numeric and keeps equal keys in selection order",
         "@242 click\n@dump\n@241 click\n@dump\n@cancel\n",
         notes=(xy_note(1, 10), xy_note(2, 9.5), xy_note(3, 100), xy_note(4, 10)),
         says=[rows(("1", "100.00", "3.00"), ("2", "10.00", "1.00"), ("3", "10.00", "4.00"), ("4", "9.50", "2.00"))[i]
               for i in range(4)] +
              [rows(("1", "9.50", "2.00"), ("2", "10.00", "1.00"), ("3", "10.00", "4.00"), ("4", "100.00", "3.00"))[i]
               for i in range(4)]),
    case("Y sorts by the Y column", "@243 click\n@dump\n@244 click\n@dump\n@cancel\n",
         says=rows(("1", "40.00", "5.00"), ("2", "20.00", "10.00")) + [
             'row 1 height=18: "1" "5.00" "30.00"', 'row 4 height=18: "4" "40.00" "5.00"']),
    case("removing row 2 of 4 keeps the numbers 1 to 3", "@237 focus 2 1\n@240 click\n@dump\n@cancel\n",
         says=["grid rows=4 cols=3"] + rows(("1", "5.00", "30.00"), ("2", "30.00", "20.00"), ("3", "40.00", "5.00"))),
    case("remove, move and locate without a focus row do nothing",
         "@240 click\n@247 click\n@248 click\n@239 click\n@237 focus 0 1\n@240 click\n@247 click\n@dump\n@cancel\n",
         says=SORTED, never_says=["按任意键继续"]),
    case("move up on row 1 and move down on the last row do nothing",
         "@237 focus 1 1\n@247 click\n@237 focus 4 1\n@248 click\n@dump\n@cancel\n", says=SORTED),
    case("moves exchange the rows but not the numbers, and the focus follows",
         "@237 focus 1 2\n@248 click\n@248 click\n@247 click\n@dump\n@cancel\n",
         says=["focus=2,0"] + rows(("1", "20.00", "10.00"), ("2", "5.00", "30.00"), ("3", "30.00", "20.00"))),
    case("numbers after a move go to the annotation shown in the row",
         "@237 focus 1 1\n@248 click\n@278 click\n@cancel\n",
         numbers_at(("1", A.note), ("2", B.note), ("3", D.note), ("4", C.note))),
    case("numbers take the prefixes and suffixes, in order",
         "@245 click\n@251 = P\n@ok\n@245 click\n@251 = Q\n@ok\n@246 click\n@251 = a\n@ok\n@dump\n@278 click\n@cancel\n",
         numbers_at(("QP1a", B.note), ("QP2a", A.note), ("QP3a", D.note), ("QP4a", C.note)),
         says=["[编号前缀:] @251 = P", "[编号后缀:] @251 = a", 'row 1 height=18: "QP1a" "5.00" "30.00"']),
    case("a prefix given up changes nothing", "@245 click\n@251 = P\n@close\n@dump\n@cancel\n", says=SORTED),
    case("a sort numbers the rows 1 to n again", "@245 click\n@251 = P\n@ok\n@241 click\n@dump\n@cancel\n",
         says=SORTED),
    case("the table is drawn where the drag ends", "@716 click\n100,100\n",
         table_at(100, 100, DEFAULT_ROWS, DEFAULT_COLS, SORTED_CELLS), says=["\n指定插入点:"]),
    case("edited cells, rows and columns are drawn as the grid shows them",
         "@237 cell 1 1 = 99.99\n@237 colwidth 0 90\n@237 rowheight 1 36\n@236 = 界址点坐标表\n@716 click\n0,0\n",
         table_at(0, 0, [19 * 8 / 18, 16.0, 8.0, 8.0, 8.0], [40.0] + DEFAULT_COLS[1:],
                  [HEADER, ["1", "99.99", "30.00"]] + SORTED_CELLS[2:], caption="界址点坐标表")),
    case("the text height sets the table's size", "@250 = 2\n@716 click\n0,0\n",
         table_at(0, 0, [19 * 4 / 18] + [4.0] * 4, [60 * 4 / 18, 120 * 4 / 18, 120 * 4 / 18], SORTED_CELLS,
                  height=2.0)),
    case("a text height of 0 draws with 4", "@250 = 0\n@716 click\n0,0\n",
         table_at(0, 0, DEFAULT_ROWS, DEFAULT_COLS, SORTED_CELLS)),
    case("a cancelled insertion leaves no table", "@716 click\n^C\n", no_table, says=["\n指定插入点:"]),
    case("locate waits for a key with the dialog hidden, then the dialog comes back",
         "@237 focus 2 1\n@239 click\n\n@dump\n@cancel\n", no_table,
         says=["\n按任意键继续...", 'dialog "坐标标注表"']),
    case("no font chosen keeps the table style's font", "@716 click\n0,0\n",
         lambda doc, run: expect(doc.styles.get("坐标表").dxf.font, "mine.shx"), styles=[("坐标表", "mine.shx")]),
    case("a taller dialog gives the grid the height; the buttons follow the bottom edge",
         "@size 500 600\n@dump\n@cancel\n",
         says=['dialog "坐标标注表" rect=776,354,500x600', "237 MFCGridCtrl \"\" visible enabled rect=15,39,329x393",
               '239 button "定位当前行" visible enabled rect=14,456,76x20', '252 frame "" visible enabled rect=0,0,360x443',
               '236 edit "坐标标注表" visible enabled focus rect=86,11,214x21']),
    case("nothing selected: no dialog", "", script="DRAWCOORDTABLE\n\n", never_says=['dialog "坐标标注表"']),
    case("no annotation among the selection: no dialog", "", script=OPEN, notes=(), lines=[((0, 0), (10, 10))],
         never_says=['dialog "坐标标注表"']),
]

if __name__ == "__main__":
    main(CASES)
