"""The coordinate tool bar as a script uses it: COORDDIM shows the bar, `@bar ID click` presses
a button, which runs its command as if typed; unloading the module takes the bar away.

Usage: cases_toolbar.py ZELKOVA MODULE_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_point"))
from point_harness import all_of, expect, main, only_annotation, point_case  # noqa: E402

LABEL_INPUTS = "345.678,512.341\n360,530\n400,530\n"
NO_BAR = "没有显示的工具栏。"


def labelled(upper, lower):
    def check(doc, run):
        a = only_annotation(doc)
        expect((a.upper, a.lower), (upper, lower))
    return check


def one_bar(doc, run):
    expect(run.stdout.count('bar "坐标标注"'), 1)


def no_annotations(doc, run):
    expect(len([e for e in doc.modelspace() if e.dxftype() == "AcDbCoordinate"]), 0)


CASES = [
    point_case("the XY button runs XYDIM as if typed, and its inputs make a label",
               "COORDDIM\n@bar 701 click\n" + LABEL_INPUTS, labelled("X=512.34", "Y=345.68"),
               says=["命令: COORDDIM\n坐标标注:", "命令: @bar 701 click\n命令: XYDIM\nXY标注:"]),
    point_case("the AB button runs ABDIM", "COORDDIM\n@BAR 702 Click\n" + LABEL_INPUTS,
               labelled("A=512.34", "B=345.68"), says=["命令: ABDIM\nAB标注:"]),
    point_case("@bar dump shows the bar docked at the right with its buttons in order; COORDDIM again shows it once",
               "COORDDIM\nCOORDDIM\n@bar dump\n", one_bar,
               says=['bar "坐标标注" rect=', "docked=right",
                     '  701 button "XY标注" visible enabled rect=5,15,82x22\n  702 button "AB标注"',
                     '  713 button "调整标角" visible enabled rect=5,265,82x22',
                     '  715 button "坐标表" visible enabled rect=5,340,82x22\n'
                     '  712 button "参数设置" visible enabled rect=5,365,82x22']),
    point_case("the settings button opens COORDPARASET", "COORDDIM\n@bar 712 click\n@dump\n@cancel\n", None,
               says=["命令: COORDPARASET\n参数设置:", 'dialog "坐标标注参数设置"']),
    point_case("the table button opens the coordinate table of the labels",
               "XYDIM\n" + LABEL_INPUTS + "COORDDIM\n@bar 715 click\nALL\n\n@dump\n@cancel\n", None,
               says=["命令: DRAWCOORDTABLE\n坐标标注表:", 'dialog "坐标标注表"', 'row 1 height=18: "1" "512.34" "345.68"']),
    point_case("unloading the module destroys the bar", "COORDDIM\nARX\nU\nzelkova\n@bar 701 click\n@bar dump\n",
               no_annotations, says=["zelkova 已卸载。", "命令: @bar 701 click\n" + NO_BAR, "命令: @bar dump\n" + NO_BAR],
               never_says=["XY标注:"]),
    point_case("before COORDDIM no bar is shown", "@bar 701 click\n", no_annotations, says=[NO_BAR]),
    point_case("an unknown button or a line that is not a bar line says so and runs nothing",
               "COORDDIM\n@bar 999 click\n@bar 701\n@bar 701 click now\n@bar\n", no_annotations,
               says=["显示的工具栏上没有按钮 999。", "工具栏行的写法: @bar ID click 或 @bar dump"],
               never_says=["XY标注:"]),
]

if __name__ == "__main__":
    main(CASES)
