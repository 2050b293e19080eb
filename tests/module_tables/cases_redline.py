"""tszRedLCoordTable as a user runs it: a red line picked or annotations chosen, the dialog
"红线坐标表" driven by script lines, the table drawn and read back from the saved drawing, the
settings from the registry file and the workbook's place from the transcript.

Usage: cases_redline.py ZELKOVA MODULE_FOLDER
"""
import os

from redline_cases import HEADER, ROW, TOTAL, WIDTHS, drawing, registry, table
from harness import Case, expect, main

SQUARE = ([(0, 0), (40, 0), (40, 30), (0, 30)], True)
OPEN = ([(0, 0), (40, 0), (40, 30)], False)
REPEATED = ([(0, 0), (40, 0), (40, 30), (0, 0)], False)   # ends where it starts, not closed
PICK = "tszRedLCoordTable\n20,0\n"


def case(name, script, start=None, **kw):
    return Case(name, script, args=start or drawing(polylines=[SQUARE]), **kw)


def grid_rows(*rows):
    """The transcript lines of @dump for the grid's data rows (x, y texts)."""
    return [f'row {i} height=20: "{i}" "{x}" "{y}"' for i, (x, y) in enumerate(rows, 1)]


def points(n):
    return [(10.0 * i, 5.0 * i) for i in range(n)]


def expect_sections(*data_rows, at=(100.0, 100.0), height=4.0):
    """Sections side by side from `at`, each with its caption, header and as many framed rows as
    it holds."""
    def check(doc, run):
        found_lines, texts = table(doc)
        captions = sorted((x, y) for t, x, y, h in texts if t == "红线坐标表")
        scale = height / 4.0
        total, header, row = TOTAL * scale, HEADER * scale, ROW * scale
        step = total + 15.0
        expect(captions, [(round(at[0] + i * step + total / 2, 3), round(at[1] + 1.5 * height, 3))
                          for i in range(len(data_rows))])
        expect(sorted({h for t, x, y, h in texts}), [height, 1.5 * height])
        headers = [(x, y) for t, x, y, h in texts if t == "序号"]
        expect(len(headers), len(data_rows))
        for i, rows in enumerate(data_rows):
            left, top = round(at[0] + i * step, 3), at[1]
            bottom = round(top - header - rows * row, 3)
            right = round(at[0] + i * step + total, 3)
            # The frame: nothing of the section reaches below its last row.
            section = [seg for seg in found_lines if left - 1e-3 <= min(seg[0][0], seg[1][0]) <= right]
            expect(min(min(a[1], b[1]) for a, b in section), bottom)
            expect(((left, top), (right, top)) in section or ((right, top), (left, top)) in section, True)
            horizontal = {a[1] for a, b in section if a[1] == b[1]}
            expect(len(horizontal), rows + 2)   # top, under the header, under each row
    return check


CASES = [
    case("a closed red line lists each corner once; the dialog shows the settings' defaults", PICK + "@dump\n@cancel\n",
         says=["\n红线坐标表:", "\n选择红线[框选坐标标注<S>]:", 'dialog "红线坐标表"', '720 edit "4"', '721 edit "20"',
               "grid rows=5 cols=3 fixed=1,1 focus=none editable bk=008080 cellbk=FFFFFF text=0000FF",
               "widths 50 145 145", 'row 0 height=22: "序号" "X坐标" "Y坐标"']
         + grid_rows(("0.000", "0.000"), ("0.000", "40.000"), ("30.000", "40.000"), ("30.000", "0.000")),
         check=lambda doc, run: expect((registry(run)["RedLCoordTH"], registry(run)["RedLCoordRec"]), ("4.0", "20"))),
    case("a polyline ending on its start lists the start once", PICK + "@dump\n@cancel\n", drawing(polylines=[REPEATED]),
         says=["grid rows=4 "] + grid_rows(("0.000", "0.000"), ("0.000", "40.000"), ("30.000", "40.000"))),
    case("an open polyline lists every vertex", PICK + "@dump\n@cancel\n", drawing(polylines=[OPEN]),
         says=["grid rows=4 "] + grid_rows(("0.000", "0.000"), ("0.000", "40.000"), ("30.000", "40.000"))),
    case("a line is no red line", "tszRedLCoordTable\n20,-20\n", drawing(lines=[((0, -20), (40, -20))]),
         says=["\n没有选择到坐标点!"], never_says=['dialog "红线坐标表"']),
    case("Enter at the first prompt", "tszRedLCoordTable\n\n", says=["\n没有选择到坐标点!"],
         never_says=['dialog "红线坐标表"']),
    case("Esc at the first prompt", "tszRedLCoordTable\n^C\n", says=["\n没有选择到坐标点!"]),
    case("S lists the chosen annotations' points with the drawing's base numbers, in the labels' convention",
         "tszRedLCoordTable\nS\nW\n-10,-10\n200,200\n\n@dump\n@cancel\n",
         drawing(notes=[((10, 20), (15, 25), (35, 25), "Y=10", "X=20"), ((30, 40), (35, 45), (55, 45), "Y=30", "X=40")],
                 lines=[((0, 60), (40, 60))], base=("1000", "2000")),
         says=["\n选择坐标标注:", "grid rows=3 "] + grid_rows(("2020.000", "1010.000"), ("2040.000", "1030.000"))),
    case("quadrant convention and millimetres as the labels show them",
         "tszRedLCoordTable\nS\nW\n-10,-10\n200,200\n\n@dump\n@cancel\n",
         drawing(notes=[((10.5, 20.25), (15, 25), (35, 25), "Y=20.25", "X=10.5")],
                 registry={"CoordUCS": "1", "CoordUNIT": "1"}),
         says=grid_rows(("10500.000", "20250.000"))),
    case("S without annotations", "tszRedLCoordTable\nS\nW\n-10,-10\n200,200\n\n", says=["\n没有选择到坐标点!"]),
    case("draw table: the table stands at the picked point in style Tirel on its layer", PICK + "@719 click\n100,100\n",
         says=["\n指定插入点:"], check=expect_sections(4)),
    case("the drawn texts: centred in their cells, header and caption",
         PICK + "@237 cell 2 1 = 999.5\n@719 click\n100,100\n",
         check=lambda doc, run: (
             expect(sorted(t for t in table(doc)[1] if t[0] in ("序号", "X坐标", "999.5", "红线坐标表")), sorted([
                 ("序号", round(100 + WIDTHS[0] / 2, 3), round(100 - HEADER / 2, 3), 4.0),
                 ("X坐标", round(100 + WIDTHS[0] + WIDTHS[1] / 2, 3), round(100 - HEADER / 2, 3), 4.0),
                 ("999.5", round(100 + WIDTHS[0] + WIDTHS[1] / 2, 3), round(100 - HEADER - 1.5 * ROW, 3), 4.0),
                 ("红线坐标表", round(100 + TOTAL / 2, 3), 106.0, 6.0)])),
             expect({e.dxf.style for e in doc.modelspace() if e.dxftype() == "TEXT"}, {"Tirel"}),
             expect(doc.styles.get("Tirel").get_extended_font_data(), ("仿宋_GB2312", False, False)),
             expect((doc.styles.get("Tirel").dxf.width, doc.styles.get("Tirel").dxf.height), (1.0, 0.0)))),
    case("45 points in sections of 20: three sections, the last one only as long as its rows",
         "tszRedLCoordTable\n0,0\n@719 click\n100,100\n", drawing(polylines=[(points(45), False)]),
         check=expect_sections(20, 20, 5)),
    case("20 points in sections of 20: one section", "tszRedLCoordTable\n0,0\n@719 click\n100,100\n",
         drawing(polylines=[(points(20), False)]), check=expect_sections(20)),
    case("rows per section 2.9 draws sections of 2 and stores 2; height 0 draws at 4 and stores 4",
         PICK + "@720 = 0\n@721 = 2.9\n@719 click\n100,100\n",
         check=lambda doc, run: (expect_sections(2, 2)(doc, run),
                                 expect((registry(run)["RedLCoordTH"], registry(run)["RedLCoordRec"]), ("4", "2")))),
    case("rows per section 0 gives 20 and is stored", PICK + "@721 = 0\n@719 click\n100,100\n",
         check=lambda doc, run: expect(registry(run)["RedLCoordRec"], "20")),
    case("a smaller text height scales the table", PICK + "@720 = 2\n@719 click\n100,100\n",
         check=expect_sections(4, height=2.0)),
    case("columns resized in the grid keep their share; every row follows the header row's height",
         PICK + "@237 colwidth 1 290\n@237 rowheight 0 44\n@237 rowheight 2 10\n@719 click\n100,100\n",
         check=lambda doc, run: expect(
             (max(max(a[0], b[0]) for a, b in table(doc)[0]), min(min(a[1], b[1]) for a, b in table(doc)[0])),
             (round(100 + (50 + 290 + 145) * 8 / 15, 3), round(100 - 2 * (HEADER + 4 * ROW), 3)))),
    case("Enter in the dialog draws the table as its default button", PICK + "@ok\n100,100\n",
         check=expect_sections(4)),
    case("a cancelled insertion leaves no table behind", PICK + "@719 click\n^C\n",
         check=lambda doc, run: expect(table(doc), ([], []))),
    case("close draws nothing", PICK + "@cancel\n", check=lambda doc, run: expect(table(doc), ([], []))),
    case("locate shows the focus row's point and comes back to the dialog",
         PICK + "@237 focus 3 1\n@239 click\n\n@dump\n@cancel\n",
         says=["[红线坐标表] @239 click\n按任意键继续...", 'dialog "红线坐标表"']),
    case("locate with no focus row takes the first point", PICK + "@239 click\n^C\n@cancel\n",
         says=["按任意键继续...*取消*"]),
    case("export: the workbook's place is printed; a second export never overwrites the first",
         PICK + "@718 click\n@718 click\n@cancel\n",
         says=["\n表格已保存到: {tmp}/books/工作簿1.xlsx", "\n表格已保存到: {tmp}/books/工作簿2.xlsx"],
         check=lambda doc, run: expect(sorted(os.listdir(os.path.join(run.tmp, "books"))),
                                       ["工作簿1.xlsx", "工作簿2.xlsx"])),
    case("export to a folder that cannot be made says why and claims nothing", PICK + "@718 click\n@cancel\n",
         drawing(polylines=[SQUARE], registry={"RedLCoordBookDir": "/proc/zelkova-no/books"}),
         says=["\n导出到Excel失败: 无法建立文件夹 /proc/zelkova-no/books"], never_says=["表格已保存到"]),
    case("export to a relative folder says why", PICK + "@718 click\n@cancel\n",
         drawing(polylines=[SQUARE], registry={"RedLCoordBookDir": "books"}),
         says=["\n导出到Excel失败: 工作簿文件夹须是绝对路径: books"], never_says=["表格已保存到"]),
]

if __name__ == "__main__":
    main(CASES)
