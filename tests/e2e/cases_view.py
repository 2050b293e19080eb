"""ZOOM: the view decides how far a pick reaches (the pick box is a few pixels wide)."""
from harness import Case, expect_lines, main, with_lines

LINE = with_lines(((0, 0), (10, 0)))
# 2 units off the line; when the pick misses, the next point closes an empty window.
FAR_PICK = "ERASE\n5,2\n5.5,2.5\n\n"

CASES = [
    Case("a far pick misses at the first view", FAR_PICK, start=LINE, check=expect_lines(((0, 0), (10, 0)))),
    Case("zoom window widens the pick", "ZOOM\nW\n0,0\n1000,1000\n" + FAR_PICK, start=LINE, check=expect_lines()),
    Case("zoom window by a corner", "ZOOM\n0,0\n1000,1000\n" + FAR_PICK, start=LINE, check=expect_lines()),
    Case("zoom centre and height", "ZOOM\nC\n0,0\n1000\n" + FAR_PICK, start=LINE, check=expect_lines()),
    Case("zoom extents narrows it again", "ZOOM\nC\n0,0\n1000\nZOOM\nE\n" + FAR_PICK, start=LINE,
         check=expect_lines(((0, 0), (10, 0)))),
    Case("zoom inside a command", "ERASE\n'ZOOM\nC\n0,0\n1000\n5,2\n\n", start=LINE, check=expect_lines()),
]

if __name__ == "__main__":
    main(CASES)
