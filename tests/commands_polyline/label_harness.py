"""What the polyline and region-line cases share: the runs and annotation readers of the point
annotation cases, and checks on where labels sit."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "commands_point"))
from point_harness import LAYER, all_of, annotations, expect, main, near, point_case  # noqa: E402,F401

DEGREE = 3.1415926 / 180  # the module's own pi


def notes(doc):
    """The labelled points, rounded, in drawing order."""
    return [tuple(round(c, 6) + 0.0 for c in a.note) for a in annotations(doc)]


def labelled_at(*points):
    """Labels at exactly these points (x, y[, z]), in this order."""
    wanted = [tuple(float(c) for c in p) + (0.0,) * (3 - len(p)) for p in points]

    def check(doc, run):
        expect(notes(doc), wanted)
    return check


def set_out(angle_degrees, distance, height=4.0):
    """Every label: knee at the angle and distance from its point, z 0, text line to the right
    of the knee, on the annotation layer with the height."""
    def check(doc, run):
        found = annotations(doc)
        assert found, "no labels"
        a = angle_degrees * DEGREE
        for f in found:
            near(f.knee, (f.note[0] + distance * math.cos(a), f.note[1] + distance * math.sin(a), 0.0))
            assert f.end[0] > f.knee[0] and f.end[1] == f.knee[1] and f.end[2] == 0.0, f"text line {f.knee} {f.end}"
            expect((f.layer, f.height, f.gap), (LAYER, height, height / 6.0))
    return check
