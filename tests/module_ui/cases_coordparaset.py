"""COORDPARASET as a user runs it: the dialog "坐标标注参数设置" opened, changed and closed with
OK, Apply, Cancel or Esc; the settings read back from the registry file and from the
annotations made afterwards, the text style and the restyled annotations from the saved drawing.
The font list sees a fixed font set and host folder of the test's own, and no printer.

Usage: cases_coordparaset.py ZELKOVA MODULE_FOLDER
"""
import atexit
import math
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_point"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_combine"))
from annotations import Note, drawing  # noqa: E402
from harness import Case  # noqa: E402
from point_harness import STYLE, all_of, annotations, expect, main, only_annotation, point_case  # noqa: E402

FONTS = tempfile.mkdtemp(prefix="zk-fonts-")
atexit.register(shutil.rmtree, FONTS, True)
os.makedirs(os.path.join(FONTS, "fonts"))
os.makedirs(os.path.join(FONTS, "host", "Fonts"))
for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",):
    if os.path.exists(path):
        os.symlink(path, os.path.join(FONTS, "fonts", os.path.basename(path)))
for shape in ("gbenor.shx", "txt.shx"):
    open(os.path.join(FONTS, "host", "Fonts", shape), "w").close()
with open(os.path.join(FONTS, "fonts.conf"), "w") as f:
    f.write(f"<?xml version=\"1.0\"?>\n<fontconfig><dir>{FONTS}/fonts</dir>"
            f"<cachedir>{FONTS}/cache</cachedir></fontconfig>\n")
os.environ.update(FONTCONFIG_FILE=os.path.join(FONTS, "fonts.conf"), ZELKOVA_HOST_DIR=os.path.join(FONTS, "host"),
                  CUPS_SERVER=os.path.join(FONTS, "no-cups.sock"))

OPEN = "COORDPARASET\n"
LABEL = "XYDIM\n345.678,512.341\n360,530\n400,530\n"
LABEL_2 = "XYDIM\n100,200\n110,210\n90,210\n"


def registry(run):
    """The values under the suite's key in the registry file of the run."""
    path = os.path.join(run.tmp, "registry.ini")
    values = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            if "=" in line and not line.startswith(";"):
                name, value = line.strip().split("=", 1)
                values[name] = value
    return values


def scaled_drawing(doc):
    """A drawing whose scale-height record sets the scaled-height flag."""
    record = doc.rootdict.add_new_dict("系统初始化").add_xrecord("比例字高")
    record.reset([(70, 1000), (70, 0), (70, 1)])


def style_of(font):
    def start(doc):
        doc.styles.add(STYLE, font=font).dxf.height = 4.0
    return start


def labelled(height=4.0, color=7, weight=25, upper="X=512.34", lower="Y=345.68"):
    """The annotation made after the dialog, with the settings it stored."""
    def check(doc, run):
        a = only_annotation(doc)
        expect((a.upper, a.lower, a.height, a.color, a.line_weight), (upper, lower, height, color, weight))
    return check


def stored(**values):
    def check(doc, run):
        found = registry(run)
        expect({k: found.get(k) for k in values}, values)
    return check


def style(font=None, height=None, face=None):
    """The annotation style's font file, fixed height and TrueType face (None: not looked at)."""
    def check(doc, run):
        s = doc.styles.get(STYLE)
        if font is not None:
            expect(s.dxf.font.upper(), font)
        if height is not None:
            expect(s.dxf.height, height)
        if face is not None:
            expect(s.get_extended_font_data()[0] if s.has_extended_font_data else "", face)
    return check


def font_as_written(font):
    """The annotation style's font file exactly as the drawing holds it."""
    def check(doc, run):
        expect(doc.styles.get(STYLE).dxf.font, font)
    return check


def restyled(height, color, weight):
    """Every annotation has the look, and its text line fits its longer text at that height."""
    def check(doc, run):
        found = annotations(doc)
        assert found, "no annotations"
        for a in found:
            expect((a.height, a.color, a.line_weight), (height, color, weight))
            expect(round(a.gap, 9), round(height / 6, 9))  # the texts sit as close to the line as before
            assert all(math.isfinite(v) for v in a.end), f"end point {a.end}"
            assert 0 < a.width < 8 * height * 0.85, f"text line of {a.width} for height {height}"
    return check


DUMP = ['dialog "坐标标注参数设置"', '233 radio "测量坐标系" checked', '235 radio "无XY" unchecked',
        '201 edit "4"', '206 edit "="', '209 droplist "2"', '204 droplist "白"', '205 droplist "0.25 毫米"',
        '256 radio "米制(如:6876455.48)" checked', '1 button "确定" default', '224 button "应用"']

CASES = [
    point_case("the dialog shows the settings; Cancel changes nothing",
               OPEN + "@dump\n@201 = 2.5\n@206 = :\n@235 click\n@257 click\n@209 select 4\n@cancel\n" + LABEL,
               all_of(labelled(), stored(CoordUCS=None, CoordUNIT=None)), says=["参数设置:"] + DUMP),
    point_case("Esc and the close box change nothing",
               OPEN + "@201 = 2.5\n^C\n" + OPEN + "@206 = :\n@close\n" + LABEL, labelled()),
    point_case("OK stores every choice; the next annotations take them",
               OPEN + "@201 = 2.5\n@206 = :\n@234 click\n@209 select 3\n@204 select 红\n@205 select 0.35 毫米\n@ok\n"
               + LABEL,
               all_of(labelled(2.5, 1, 35, "X:345.678", "Y:512.341"), stored(CoordUCS="1", CoordUNIT="0"),
                      style(height=2.5))),
    point_case("无XY and millimetres are stored and shown when the dialog opens again",
               OPEN + "@235 click\n@257 click\n@ok\n" + OPEN + "@dump\n@cancel\n",
               stored(CoordUCS="2", CoordUNIT="1"),
               says=['233 radio "测量坐标系" unchecked', '235 radio "无XY" checked', '257 radio "毫米制(6876455480.00)" checked']),
    point_case("a stored CoordUCS of 2 opens with 无XY checked", OPEN + "@dump\n@cancel\n", None,
               registry={"CoordUCS": "2", "CoordUNIT": "1"}, says=['235 radio "无XY" checked', '257 radio "毫米制']),
    point_case("the radio buttons of a set exclude each other", OPEN + "@234 click\n@235 click\n@dump\n@cancel\n",
               None, says=['233 radio "测量坐标系" unchecked', '234 radio "象限坐标系" unchecked', '235 radio "无XY" checked']),
    # Bad heights fall back to 4; the separator keeps one harmless character.
    point_case("a height of 0 stores 4", OPEN + "@201 = 0\n@ok\n" + LABEL, labelled(4.0)),
    point_case("a negative height stores 4", OPEN + "@201 = -3\n@ok\n" + LABEL, labelled(4.0)),
    point_case("letters for a height store 4", OPEN + "@201 = abc\n@ok\n" + LABEL, labelled(4.0)),
    point_case("a huge height stores 4", OPEN + "@201 = 1e300\n@ok\n" + LABEL, labelled(4.0)),
    point_case("a separator that would break the numbers stores =", OPEN + "@206 = -\n@ok\n" + LABEL, labelled()),
    point_case("a separator of blanks stores =", OPEN + "@206 =    \n@ok\n" + LABEL, labelled()),
    point_case("a separator of two characters stores the first", OPEN + "@206 = :~\n@ok\n" + LABEL,
               labelled(upper="X:512.34", lower="Y:345.68")),
    # The drawing's scale-height record.
    point_case("with the scaled-height flag a height of 4 shows and stores 1500", OPEN + "@dump\n@ok\n" + LABEL,
               labelled(1500.0), start=scaled_drawing, says=['201 edit "1500"']),
    # The font of the annotation style.
    point_case("the style's font is selected; OK keeps it", OPEN + "@dump\n@201 = 3\n@ok\n",
               style("TXT.SHX", 3.0, face=""), start=style_of("txt.shx"), says=['222 droplist "txt.shx"']),
    point_case("a font chosen in the list goes into the style", OPEN + "@222 select DejaVu Sans\n@ok\n",
               style(height=4.0, face="DEJAVU SANS"), start=style_of("txt.shx")),
    point_case("a shape font chosen goes into the style", OPEN + "@222 select gbenor.shx\n@ok\n",
               style("GBENOR.SHX", 4.0, face=""), start=style_of("txt.shx")),
    point_case("a style font the list lacks is listed in its place and selected; OK keeps it as written",
               OPEN + "@dump\n@ok\n", all_of(style(height=4.0, face=""), font_as_written("romans.shx")),
               start=style_of("romans.shx"), says=['222 droplist "romans.shx" visible enabled sel=2 items=4']),
    point_case("the style's font left selected is kept as written", OPEN + "@ok\n", font_as_written("txt.shx"),
               start=style_of("txt.shx")),
    point_case("before the style exists the box shows the font it is made with",
               OPEN + "@dump\n@ok\n", all_of(style(height=4.0, face=""), font_as_written("txt.shx")),
               says=['222 droplist "txt.shx"']),
    point_case("choosing the style's font again after another keeps it", OPEN + "@222 select gbenor.shx\n"
               "@222 select txt.shx\n@ok\n", font_as_written("txt.shx"), start=style_of("txt.shx")),
    # Apply restyles the annotations already there and closes the dialog.
    point_case("Apply restyles every annotation and closes the dialog",
               LABEL + LABEL_2 + OPEN + "@201 = 2\n@204 select 红\n@205 select 0.50 毫米\n@206 = :\n@224 click\n"
               + "PERMUTEDIM\nALL\n\n",
               all_of(restyled(2.0, 1, 50), stored(CoordUCS="0"), style(height=2.0)),
               never_says=["对话框打开时只接受"]),
    point_case("Apply fits each text line as a new annotation of the same texts is fitted",
               LABEL + OPEN + "@201 = 3\n@224 click\n" + LABEL,
               lambda doc, run: expect(len({round(a.width, 9) for a in annotations(doc)}), 1)),
    Case("Apply gives a text line without length the width of its text, to the right",
         OPEN + "@201 = 3\n@224 click\n", args=drawing(Note((0, 0), (10, 10), (10, 10), "Y=0.00", "X=0.00")),
         check=lambda doc, run: (restyled(3.0, 7, 25)(doc, run),
                                 expect(only_annotation(doc).end[1], 10.0))),
    point_case("Apply on a drawing without annotations still stores the settings and the style",
               OPEN + "@201 = 6\n@235 click\n@224 click\n", all_of(stored(CoordUCS="2"), style(height=6.0))),
    point_case("Apply keeps the separator and the decimals", OPEN + "@206 = :\n@209 select 0\n@224 click\n" + LABEL,
               labelled()),
]

if __name__ == "__main__":
    main(CASES)
