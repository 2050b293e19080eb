"""Elevation marks (AcDbElevation) as DXF groups, as the drawings that hold them carry them, and
their addition to the model space of a DXF file. The module creates no marks; the examples get
theirs from here."""
import math

HALF_WIDTH, RISE = 1.5, 2.6   # the triangle: half its top side, its height
LINE = 14.0                   # length of the text line


def corners(direction):
    """(line start, corner, line end) about the tip at the origin, for a text line pointing
    right, left, up, down or right and downward."""
    w, h, n = HALF_WIDTH, RISE, LINE
    return {
        "right": ((-w, h), (w, h), (-w + n, h)),
        "left": ((w, h), (-w, h), (w - n, h)),
        "up": ((h, -w), (h, w), (h, -w + n)),
        "down": ((-h, w), (-h, -w), (-h, w - n)),
        "right-down": ((w, h), (-w, h), (w + n * math.cos(math.radians(-20)), h + n * math.sin(math.radians(-20)))),
    }[direction]


def escaped(text):
    """Text for a file of code page ANSI_1252: characters past ASCII as \\U+XXXX."""
    return "".join(c if ord(c) < 128 else f"\\U+{ord(c):04X}" for c in text)


def mark(tip, direction, text, filled, layer="标高", height=3.0, color=6):
    """The groups of one mark: the common entity groups, then its own."""
    start, corner, end = corners(direction)
    tx, ty = tip
    groups = [(0, "AcDbElevation"), (100, "AcDbEntity"), (8, escaped(layer)), (100, "AcDbElevation")]
    for code, (x, y) in zip((10, 11, 12, 13), ((0, 0), start, corner, end)):
        groups += [(code, f"{tx + x:.4f}"), (code + 10, f"{ty + y:.4f}"), (code + 20, "0.0")]
    return groups + [(1, escaped(text)), (40, height), (70, 25), (71, color), (290, 1 if filled else 0)]


def add_marks(dxf_text, marks):
    """The DXF file's text with the marks (lists of groups) at the end of its ENTITIES section."""
    lines = dxf_text.splitlines()
    pairs = list(zip(lines[0::2], lines[1::2]))
    at = next(i for i, (code, value) in enumerate(pairs)
              if code.strip() == "2" and value.strip() == "ENTITIES")
    end = next(i for i in range(at, len(pairs)) if pairs[i][0].strip() == "0" and pairs[i][1].strip() == "ENDSEC")
    added = [(str(code), str(value)) for groups in marks for code, value in groups]
    pairs[end:end] = added
    return "".join(f"{code}\n{value}\n" for code, value in pairs)


# Spot heights of the site plan (site-plan.dxf, corner at easting 512300, northing 3412800):
# inside the parcel, between the parcel and the road, and below the road.
SITE_ORIGIN = (512300.0, 3412800.0)
SITE_MARKS = [
    ((15, 12), "right", "36.250", True),
    ((78, 18), "left", "36.480", False),
    ((70, 50), "up", "36.120", True),
    ((12, 48), "down", "36.310", False),
    ((35, -5), "right-down", "35.900", False),
    ((100, -32), "left", "35.720", True),
]


def site_marks():
    ox, oy = SITE_ORIGIN
    return [mark((ox + x, oy + y), direction, text, filled) for (x, y), direction, text, filled in SITE_MARKS]
