"""ZOOM: the view decides how far a pick reaches (the pick box is a few pixels wide)."""
from harness import Case, expect, expect_lines, main, with_lines

LINE = with_lines(((0, 0), (10, 0)))
# 2 units off the line; when the pick misses, the next point closes an empty window.
FAR_PICK = "ERASE\n5,2\n5.5,2.5\n\n"

def saved_view_1000(doc):
    LINE(doc)
    doc.viewports.get("*Active")[0].dxf.height = 1000


def view_kept(doc, run):
    active = doc.viewports.get("*Active")[0]
    assert abs(active.dxf.height - 1000) < 1e-9 and abs(active.dxf.center[0] - 500) < 1e-9, active.dxf.all_existing_dxf_attribs()


CASES = [
    Case("an opened drawing shows its saved view", FAR_PICK, start=saved_view_1000, check=expect_lines()),
    Case("the view is saved with the drawing", "ZOOM\nW\n0,0\n1000,1000\n", start=LINE, check=view_kept),
    Case("a far pick misses at the first view", FAR_PICK, start=LINE, check=expect_lines(((0, 0), (10, 0)))),
    Case("zoom window widens the pick", "ZOOM\nW\n0,0\n1000,1000\n" + FAR_PICK, start=LINE, check=expect_lines()),
    Case("zoom window by a corner", "ZOOM\n0,0\n1000,1000\n" + FAR_PICK, start=LINE, check=expect_lines()),
    Case("zoom centre and height", "ZOOM\nC\n0,0\n1000\n" + FAR_PICK, start=LINE, check=expect_lines()),
    Case("zoom extents narrows it again", "ZOOM\nC\n0,0\n1000\nZOOM\nE\n" + FAR_PICK, start=LINE,
         check=expect_lines(((0, 0), (10, 0)))),
    Case("zoom extents past the numbers keeps the view", "ZOOM\nE\n",
         start=with_lines(((-1e308, -1e308), (1e308, 1e308))), says=["*无效* 视图超出数值范围。"],
         check=lambda doc, run: expect(doc.viewports.get("*Active")[0].dxf.height, 100)),
    Case("zoom inside a command", "ERASE\n'ZOOM\nC\n0,0\n1000\n5,2\n\n", start=LINE, check=expect_lines()),
]

if __name__ == "__main__":
    main(CASES)
