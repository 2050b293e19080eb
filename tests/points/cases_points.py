"""The survey point commands end to end: DRAWPOINTS on point files, LABELPOINTS on a polyline,
POINTTABLE's CSV, and `zelkova label`; the saved drawings read back with ezdxf."""
import csv
import os
import subprocess
import sys

import ezdxf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_point"))
from point_harness import annotations, base_numbers, expect, main, near, point_case  # noqa: E402
from harness import Case, run_case  # noqa: E402

FIELD_FILE = "J1,,100,200,12.5\nJ2,,160,200\nJ3,,oops,1\n\nJ4,KZD,160,260,13\n"


def with_file(case, text, name="points.dat", encoding="utf-8"):
    """The case with the point file written into its folder first."""
    make_args = case.args

    def args(tmp):
        with open(os.path.join(tmp, name), "wb") as f:
            f.write(text.encode(encoding))
        return make_args(tmp)
    case.args = args
    return case


def text_box(a):
    """The box of an annotation's texts: the text line, a band of text height plus gap about it."""
    band = a.height + a.gap
    return (min(a.knee[0], a.end[0]), a.knee[1] - band, max(a.knee[0], a.end[0]), a.knee[1] + band)


def overlaps(b, c):
    return b[0] < c[2] and c[0] < b[2] and b[1] < c[3] and c[1] < b[3]


def placed_from_field_file(doc, run):
    points = [e for e in doc.modelspace() if e.dxftype() == "POINT"]
    expect(sorted((p.dxf.location.x, p.dxf.location.y, p.dxf.location.z) for p in points),
           [(100, 200, 12.5), (160, 200, 0), (160, 260, 13)])
    assert all(p.dxf.layer == "展点" for p in points)
    names = sorted(e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT" and e.dxf.layer == "点号")
    expect(names, ["J1", "J2", "J4"])
    found = annotations(doc)
    expect(sorted((a.upper, a.lower) for a in found),
           [("X=200.00", "Y=100.00"), ("X=200.00", "Y=160.00"), ("X=260.00", "Y=160.00")])
    assert all(a.layer == "坐标标注" for a in found)
    boxes = [text_box(a) for a in found]
    assert not any(overlaps(b, c) for i, b in enumerate(boxes) for c in boxes[i + 1:]), boxes


def names_only(doc, run):
    expect(annotations(doc), [])
    expect(len([e for e in doc.modelspace() if e.dxftype() == "TEXT"]), 3)


def nothing_in(doc, run):
    expect(len(doc.modelspace()), 0)
    assert "展点" not in doc.layers


def with_base_numbers(doc, run):
    points = [e.dxf.location for e in doc.modelspace() if e.dxftype() == "POINT"]
    near(points[0], (100 - 1000, 200 - 5000, 12.5))
    expect(sorted(a.upper for a in annotations(doc))[:1], ["X=200.00"])


def clear_of_the_line(doc, run):
    """A line across the up-right place: the label goes elsewhere, clear of it."""
    (a,) = annotations(doc)
    box = text_box(a)
    assert not (box[0] < 10 < box[2] and box[3] > 0), f"the label {box} crosses the line x=10"


def line_up_right(doc):
    doc.modelspace().add_line((10, 0), (10, 100))


def square(doc):
    doc.modelspace().add_lwpolyline([(0, 0), (100, 0), (100, 100), (0, 100)], close=True)


def square_2d(doc):
    doc.modelspace().add_polyline2d([(0, 0), (100, 0), (100, 100), (0, 100)], close=True)


def square_with_corner_points(doc):
    square(doc)
    for corner in [(0, 0), (100, 0), (100, 100), (0, 100)]:
        doc.modelspace().add_point(corner)


def labelled_vertices(doc, run):
    names = sorted(e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT" and e.dxf.layer == "点号")
    expect(names, ["K1", "K2", "K3", "K4"])
    expect(len(annotations(doc)), 4)


def table_of_square(doc, run):
    with open(os.path.join(run.tmp, "table.csv"), encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    expect(rows[0], ["点号", "X", "Y", "边长"])
    expect(rows[1], ["J1", "0.00", "0.00", "100.00"])
    expect(rows[3], ["J3", "100.00", "100.00", "100.00"])
    expect(rows[5:], [["周长", "", "", "400.00"], ["面积", "", "", "10000.00"]])


def table_of_named_points(doc, run):
    """The names come back from the 点号 texts; chosen points are no closed sequence."""
    with open(os.path.join(run.tmp, "named.csv"), encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    expect(rows[1:], [["J1", "200.00", "100.00", ""], ["J2", "200.00", "160.00", ""], ["J4", "260.00", "160.00", ""]])


CASES = [
    with_file(point_case("a field file: points, names and annotations, a bad line skipped",
                         "DRAWPOINTS\n{tmp}/points.dat\n\n", placed_from_field_file,
                         says=["第3行: 坐标不是数字, 已跳过。", "已展绘3个点。"],
                         never_says=["找不到空位"]), FIELD_FILE),
    with_file(point_case("a GBK CSV file, names only", "DRAWPOINTS\n{tmp}/points.csv\nN\n", names_only,
                         says=["已展绘3个点。"]),
              "点号,东,北\n甲1,100,200\n甲2,160,200\n甲3,160,260\n", "points.csv", "gbk"),
    point_case("a missing file: nothing is put in", "DRAWPOINTS\n{tmp}/none.dat\n", nothing_in,
               says=["无法读取点文件"]),
    with_file(point_case("base numbers: the drawing holds the values less the base", "DRAWPOINTS\n{tmp}/points.dat\n\n",
                         with_base_numbers, start=base_numbers("1000", "5000")), FIELD_FILE),
    with_file(point_case("a line where the first place would be", "DRAWPOINTS\n{tmp}/points.dat\n\n",
                         clear_of_the_line, start=line_up_right), "P1,,0,50\n"),
    point_case("LABELPOINTS names and labels a polyline's vertices", "LABELPOINTS\n50,0\n\nK\n\n",
               labelled_vertices, start=square, says=["已标注4个点。"]),
    point_case("LABELPOINTS names a corner once when a POINT lies on the vertex", "LABELPOINTS\nALL\n\nK\n\n",
               labelled_vertices, start=square_with_corner_points, says=["已标注4个点。"]),
    with_file(point_case("POINTTABLE names the points put in by DRAWPOINTS",
                         "DRAWPOINTS\n{tmp}/points.dat\n\nPOINTTABLE\nALL\n\n{tmp}/named.csv\n",
                         table_of_named_points), FIELD_FILE),
    point_case("POINTTABLE writes the sides, perimeter and area of a closed polyline",
               "POINTTABLE\n50,0\n\n{tmp}/table.csv\n", table_of_square, start=square,
               says=["表格已保存到:"]),
    point_case("POINTTABLE asks again for a workbook's name rather than write CSV under it",
               "POINTTABLE\n50,0\n\n{tmp}/table.xlsx\n{tmp}/table.csv\n", table_of_square, start=square,
               says=["文件名只能是.csv。", "表格已保存到: {tmp}/table.csv"]),
    point_case("POINTTABLE takes a 2D polyline (POLYLINE) as a lightweight one",
               "POINTTABLE\n50,0\n\n{tmp}/table.csv\n", table_of_square, start=square_2d,
               says=["表格已保存到:"]),
]


def run_label(zelkova, modules, case):
    """Cases of `zelkova label`: case.args gives the arguments, case.check(out_path, run)."""
    import tempfile
    with tempfile.TemporaryDirectory(prefix="zk-label-") as tmp:
        env = dict(os.environ, ZELKOVA_MODULE_PATH=modules, ZELKOVA_REGISTRY=os.path.join(tmp, "registry.ini"))
        p = subprocess.run([zelkova, "label"] + case.args(tmp), capture_output=True, env=env, timeout=120)
        problems = []
        if p.returncode != case.status:
            problems.append(f"exit status {p.returncode}, expected {case.status}")
        for text in case.stderr_has:
            if text not in p.stderr.decode("utf-8", "replace"):
                problems.append(f"standard error lacks {text!r}")
        try:
            case.check(os.path.join(tmp, "out.dxf"), p)
        except AssertionError as e:
            problems.append(f"check failed: {e}")
        return [f"{case.name}: {x}" for x in problems] + ([p.stderr.decode("utf-8", "replace")] if problems else [])


def label_args(text):
    def args(tmp):
        with open(os.path.join(tmp, "p.dat"), "w", encoding="utf-8") as f:
            f.write(text)
        return ["--points", os.path.join(tmp, "p.dat"), "-o", os.path.join(tmp, "out.dxf")]
    return args


def labelled_drawing(out, run):
    doc = ezdxf.readfile(out)
    assert not doc.audit().has_errors
    expect(len(annotations(doc)), 3)


def not_written(out, run):
    assert not os.path.exists(out), "a drawing was written"


LABEL_CASES = [
    Case("label: a new drawing labelled and saved", "", args=label_args(FIELD_FILE), check=labelled_drawing,
         stderr_has=["p.dat:3: 坐标不是数字, skipped"]),
    Case("label: a file without points exits 1 and writes nothing", "", args=label_args("a,b\n"),
         check=not_written, status=1, stderr_has=["没有可用的点", "nothing was written"]),
]


def run_either(zelkova, modules, case):
    """A `zelkova label` case or a `zelkova run` one."""
    label = any(case is c for c in LABEL_CASES)
    return (run_label if label else run_case)(zelkova, modules, case)


if __name__ == "__main__":
    main(CASES + LABEL_CASES, run_either)
