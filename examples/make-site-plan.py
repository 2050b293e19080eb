#!/usr/bin/python3
"""Writes site-plan.dxf: a small land-consolidation site in survey coordinates (R2000 DXF),
the bundled example of the README's main job."""
import ezdxf

doc = ezdxf.new("R2000")
doc.header["$INSUNITS"] = 6  # metres
doc.layers.add("界址线", color=1)
doc.layers.add("道路", color=3)
doc.layers.add("控制点", color=5)
doc.layers.add("注记", color=7)
doc.styles.add("宋体", font="simsun.ttc")
msp = doc.modelspace()

ox, oy = 512300.0, 3412800.0  # easting, northing of the site's corner
parcel = [(0, 0), (86.42, 3.15), (92.80, 61.37), (41.26, 74.90), (-4.55, 58.02)]
msp.add_lwpolyline([(ox + x, oy + y) for x, y in parcel], close=True, dxfattribs={"layer": "界址线"})
msp.add_lwpolyline([(ox - 20, oy - 12), (ox + 50, oy - 9.5, 0.25), (ox + 120, oy - 15)],
                   format="xyb", dxfattribs={"layer": "道路"})
msp.add_line((ox - 20, oy - 18), (ox + 120, oy - 21), dxfattribs={"layer": "道路"})
msp.add_circle((ox + 45.0, oy + 35.0), 6.0, dxfattribs={"layer": "注记"})
for i, (x, y) in enumerate(parcel, start=1):
    msp.add_point((ox + x, oy + y), dxfattribs={"layer": "控制点"})
    msp.add_text(f"J{i}", dxfattribs={"layer": "控制点", "height": 2.0, "insert": (ox + x + 1.0, oy + y + 1.0)})
msp.add_text("某村土地整治项目区", dxfattribs={"layer": "注记", "style": "宋体", "height": 4.0,
                                          "insert": (ox + 18.0, oy + 30.0)})
doc.saveas("site-plan.dxf")
