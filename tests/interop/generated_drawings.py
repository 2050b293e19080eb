"""Drawings made with ezdxf for the interop check: the kinds of input the library lacks."""
import os

import ezdxf

CHINESE = ["坐标标注", "界址点 J1", "沟渠路林", "X=3456789.123 Y=512345.678"]


def _fill(doc, chinese_layer):
    msp = doc.modelspace()
    doc.layers.new(chinese_layer, dxfattribs={"color": 3})
    doc.styles.new("坐标标注", dxfattribs={"font": "simsun.ttf"})
    for i, text in enumerate(CHINESE):
        msp.add_text(text, dxfattribs={"layer": chinese_layer, "insert": (10, 10 * i), "height": 2.5,
                                       "style": "坐标标注"})
    msp.add_line((0, 0), (100, 50), dxfattribs={"layer": chinese_layer})
    msp.add_circle((5, 5), 2.5)
    return msp


def gbk_r2000(path):
    """R2000 in GBK with $DWGCODEPAGE ANSI_936 (ezdxf writes the strings in GBK when told, but
    labels the file ANSI_1252, so the label is put right afterwards)."""
    doc = ezdxf.new("R2000")
    msp = _fill(doc, "图层一")
    msp.add_mtext("多行文字\\P第二行", dxfattribs={"insert": (0, -10)})
    msp.add_lwpolyline([(0, 0), (10, 0, 0.5), (10, 10), (0, 10)], format="xyb", close=True)
    doc.saveas(path, encoding="gbk")
    with open(path, "rb") as f:
        data = f.read()
    label = b"$DWGCODEPAGE\n  3\nANSI_1252\n"
    assert label in data and "坐标标注".encode("gbk") in data
    with open(path, "wb") as f:
        f.write(data.replace(label, b"$DWGCODEPAGE\n  3\nANSI_936\n"))


def utf8_r2010(path):
    doc = ezdxf.new("R2010")
    msp = _fill(doc, "中文图层")
    block = doc.blocks.new("坐标块")
    block.add_circle((0, 0), 1)
    block.add_attdef("编号", (0, 0), dxfattribs={"height": 1})
    ref = msp.add_blockref("坐标块", (20, 20))
    ref.add_attrib("编号", "J12", (20, 20))
    doc.saveas(path)


def r12(path):
    """R12: no subclass markers, entity kinds the host keeps as they are."""
    doc = ezdxf.new("R12")
    msp = doc.modelspace()
    doc.layers.new("R12LAYER", dxfattribs={"color": 1})
    msp.add_line((0, 0), (10, 10), dxfattribs={"layer": "R12LAYER"})
    msp.add_arc((0, 0), 5, 0, 90)
    msp.add_solid([(0, 0), (1, 0), (0, 1), (1, 1)])
    msp.add_trace([(2, 0), (3, 0), (2, 1), (3, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1), (0, 1, 1)])
    msp.add_text("R12 text", dxfattribs={"insert": (0, -5), "height": 1})
    msp.add_polyline2d([(0, 0), (5, 0), (5, 5)])
    msp.add_polyline3d([(0, 0, 0), (5, 0, 1), (5, 5, 2)])
    mesh = msp.add_polymesh((3, 3))
    for m in range(3):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (m, n, m * n))
    face = msp.add_polyface()
    face.append_face([(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    block = doc.blocks.new("TAG")
    block.add_line((0, 0), (1, 0))
    block.add_attdef("NAME", (0, 0), dxfattribs={"height": 0.5})
    ref = msp.add_blockref("TAG", (30, 30))
    ref.add_attrib("NAME", "first", (30, 30))
    doc.saveas(path)


MAKERS = {"gbk-r2000.dxf": gbk_r2000, "utf8-r2010.dxf": utf8_r2010, "r12.dxf": r12}


def make_all(folder):
    paths = []
    for name, make in MAKERS.items():
        path = os.path.join(folder, name)
        make(path)
        paths.append(path)
    return paths
