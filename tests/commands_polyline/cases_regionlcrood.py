"""kpxDimRegionLCrood: the vertices of region lines labelled, the lines chosen by section,
by window or all at once, and the parameter dialog."""
import region_fixtures as f
from label_harness import all_of, expect, labelled_at, main, notes, point_case, set_out

PROMPT = "选择方式[标段<1>/框选<2>/所有<3>/设置...<S>]<1>:"
NONE_CHOSEN = "请先进行沟渠路林!"


def case(name, script, check=None, **kw):
    return point_case(name, "kpxDimRegionLCrood\n" + script, check, start=f.fill, **kw)


def lines(*lines_in_order):
    """Labels at the distinct vertices of these lines, line after line."""
    return labelled_at(*[p for line in lines_in_order for p in f.distinct(line)])


INNER_LINES = (f.INSIDE_INNER, f.CROSSES_INNER_BETWEEN_VERTICES, f.ENDS_ON_INNER_BOUNDARY, f.CLOSED_REPEATING_FIRST,
               f.THREE_D_IN_INNER)
OUTER_LINES = (f.INSIDE_INNER, f.CROSSES_INNER_BETWEEN_VERTICES, f.TOUCHES_INNER_AT_OWN_VERTEX,
               f.ENDS_ON_INNER_BOUNDARY, f.CLOSED_REPEATING_FIRST, f.THREE_D_IN_INNER)
ALL_LINES = OUTER_LINES + (f.OUTSIDE_EVERY_SECTION, f.IN_DIAMOND)


def nothing(doc, run):
    expect(notes(doc), [])


CASES = [
    # By section: Enter, "1" and any other answer; nested outlines choose the one nearest below.
    case("Enter: the inner of two nested sections", "\n100,100\n", all_of(lines(*INNER_LINES), set_out(60, 20)),
         says=["沟渠路林坐标标注:", PROMPT, "选择标段:100,100"]),
    case("1: the outer section where only it holds the point", "1\n20,20\n", lines(*OUTER_LINES)),
    case("another answer chooses by section", "x\n100,100\n", lines(*INNER_LINES)),
    case("22 is no window", "22\n100,100\n", lines(*INNER_LINES)),
    case("the ray down through a vertex of the outline: inside", "1\n400,50\n", lines(f.IN_DIAMOND)),
    case("the ray down through two vertices from outside: no section", "1\n400,150\n", nothing, says=[NONE_CHOSEN]),
    case("an open outline is no section", "1\n550,50\n", nothing, says=[NONE_CHOSEN]),
    case("no section at the point", "1\n800,800\n", nothing, says=[NONE_CHOSEN]),
    case("no point given", "1\n\n", nothing, says=[NONE_CHOSEN]),
    # Window and all.
    case("2: the region lines of a window", "2\nW\n280,280\n360,320\n\n", lines(f.OUTSIDE_EVERY_SECTION),
         says=["框选沟渠路林:"]),
    case("a window without region lines", "2\nW\n85,92\n115,98\n\n", nothing, says=[NONE_CHOSEN]),
    case("3: every region line, none without the field", "3\n", lines(*ALL_LINES)),
    case("cancelled at the method prompt: no message", "^C\n", nothing, never_says=[NONE_CHOSEN]),
    # The dialog, "s" or "S", asks again afterwards.
    case("the dialog shows the settings", "S\n@dump\n@cancel\n^C\n", nothing,
         says=['dialog "标注参数"', '722 edit "60"', '723 edit "20"', '724 edit "4"', '1 button "确定" default']),
    case("s: angle, distance and height set, then all", "s\n@722 = 45\n@723 = 12\n@724 = 3\n@ok\n3\n",
         all_of(lines(*ALL_LINES), set_out(45, 12, 3.0)), says=["[标注参数] @ok", PROMPT + "3"]),
    case("S: a text height of 0 becomes 4", "S\n@724 = 0\n@ok\n3\n", set_out(60, 20, 4.0)),
    case("S cancelled changes nothing", "S\n@722 = 10\n@cancel\n3\n", set_out(60, 20, 4.0)),
]

if __name__ == "__main__":
    main(CASES)
