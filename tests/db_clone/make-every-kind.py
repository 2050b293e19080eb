#!/usr/bin/python3
"""Writes every-kind.dxf: one entity of every kind the host models, with extended data and
an extension dictionary on some, for the copy, undo and write-block tests."""
import ezdxf

doc = ezdxf.new("R2010")
doc.layers.add("界址线", color=1, linetype="DASHED")
doc.styles.add("宋体", font="simsun.ttc")
doc.appids.add("ZK_TEST")
block = doc.blocks.new("MARK")
block.add_circle((0, 0), 1.0)
block.add_line((-1, 0), (1, 0))
block.add_attdef("NO", (0, -2), dxfattribs={"height": 0.5})
msp = doc.modelspace()

line = msp.add_line((1, 2, 0), (11, 7, 0), dxfattribs={"layer": "界址线", "color": 3, "lineweight": 35})
line.set_xdata("ZK_TEST", [(1000, "坐标"), (1040, 2.5), (1070, 7), (1010, (1, 2, 3))])
msp.add_ray((0, 0, 0), (0.6, 0.8, 0))
msp.add_circle((20, 5), 3.5, dxfattribs={"true_color": 0x336699})
msp.add_arc((30, 5), 4.0, 15, 250)
msp.add_lwpolyline([(0, 20, 0.5, 0.2, 0.0), (10, 22, 0, 0, 0), (12, 30, -0.3, 0, 0)], format="xyseb",
                   close=True, dxfattribs={"const_width": 0.0, "elevation": 1.5})
msp.add_polyline2d([(40, 0), (45, 5), (50, 0), (55, 6)])
msp.add_polyline3d([(60, 0, 0), (65, 5, 2), (70, 0, 4)])
text = msp.add_text("某村 X=3412800.00", dxfattribs={"style": "宋体", "height": 2.5, "rotation": 30,
                                                   "width": 0.85, "oblique": 10})
text.set_placement((80, 10), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
hatch = msp.add_hatch(color=2)
hatch.paths.add_polyline_path([(90, 0), (100, 0), (100, 10), (90, 10)], is_closed=True)
edge = hatch.paths.add_edge_path()
edge.add_line((92, 2), (98, 2))
edge.add_arc((95, 2), 3, 0, 180)
insert = msp.add_blockref("MARK", (110, 5), dxfattribs={"xscale": 2, "yscale": 2, "rotation": 45})
insert.add_attrib("NO", "J1", (110, 1))
point = msp.add_point((120, 5, 1))
xdict = point.new_extension_dict()
xdict.add_xrecord("ZK_NOTE").reset([(1, "备注"), (40, 1.25)])
doc.saveas("every-kind.dxf")
