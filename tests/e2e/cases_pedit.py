"""PEDIT: fit, spline and decurve on 2D polylines; lightweight polylines converted first."""
from harness import Case, entities, expect, main

ZIGZAG = [(0, 0), (10, 10), (20, 0), (30, 10)]


def lwpolyline(doc):
    doc.modelspace().add_lwpolyline(ZIGZAG)


def polyline2d(doc):
    doc.modelspace().add_polyline2d(ZIGZAG)


def circle(doc):
    doc.modelspace().add_circle((0, 0), 5)


def polyline_with(flag_set, flag_clear=0, closed=None):
    def check(doc, run):
        expect(entities(doc, "LWPOLYLINE"), [])
        pls = entities(doc, "POLYLINE")
        expect(len(pls), 1)
        flags = pls[0].dxf.flags
        assert flags & flag_set == flag_set, f"flags {flags} lack {flag_set}"
        assert flags & flag_clear == 0, f"flags {flags} have {flag_clear}"
        if closed is not None:
            expect(pls[0].is_closed, closed)
        main_vertices = [v for v in pls[0].vertices if not v.dxf.flags & 8]
        assert len(main_vertices) >= 4, f"{len(main_vertices)} vertices"
    return check


CASES = [
    Case("lightweight polyline converted and fitted", "PEDIT\n10,10\nY\nF\n\n", start=lwpolyline,
         check=polyline_with(2), says=["是否将其转换为多段线? <Y>"]),
    Case("conversion by default answer", "PEDIT\n10,10\n\nS\n\n", start=lwpolyline, check=polyline_with(4)),
    Case("spline then decurve", "PEDIT\n10,10\nS\nD\n\n", start=polyline2d, check=polyline_with(0, 6),
         never_says=["是否将其转换为多段线"]),
    Case("close and open", "PEDIT\n10,10\nC\n\n", start=polyline2d, check=polyline_with(1, closed=True),
         says=["[闭合(C)/拟合(F)/样条曲线(S)/非曲线化(D)]"]),
    Case("conversion declined", "PEDIT\n10,10\nN\n", start=lwpolyline,
         check=lambda doc, run: expect(len(entities(doc, "LWPOLYLINE")), 1)),
    Case("not a polyline", "PEDIT\n5,0\n", start=circle, says=["选定的对象不是多段线。"]),
]

if __name__ == "__main__":
    main(CASES)
