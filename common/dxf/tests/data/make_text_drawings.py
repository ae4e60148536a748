#!/usr/bin/python3
# Writes the drawings of the DXF text tests with ezdxf, the way today's CAD programs spell
# their text: the ground line on the layer 地表線 as release 2010 (UTF-8), as release 2000 with
# the Western code page (each character outside it a \U+XXXX escape) and as release 12 with
# the Japanese one (release 12 knows no LWPOLYLINE: the same points as a POLYLINE); and a
# release 2010 drawing with two layers whose names CP932 cannot hold and shows alike.
# Run in this folder: /usr/bin/python3 make_text_drawings.py
import ezdxf

ezdxf.options.write_fixed_meta_data_for_testing = True  # the same bytes on every run

GROUND = [(0, 50), (10, 45), (20, 42), (30, 40)]


def ground(file_name, version, encoding=None):
    doc = ezdxf.new(version)
    if encoding:
        doc.encoding = encoding
    doc.layers.add("地表線")
    if version == "R12":
        doc.modelspace().add_polyline2d(GROUND, dxfattribs={"layer": "地表線"})
    else:
        doc.modelspace().add_lwpolyline(GROUND, dxfattribs={"layer": "地表線"})
    doc.saveas(file_name)


ground("ground_r2010.dxf", "R2010")
ground("ground_r2000_ansi1252.dxf", "R2000", "cp1252")
ground("ground_r12_ansi932.dxf", "R12", "cp932")

doc = ezdxf.new("R2010")
for layer, points in (("層😀", [(0, 0), (10, 1)]), ("層🙂", [(0, 5), (10, 6)])):
    doc.layers.add(layer)
    doc.modelspace().add_lwpolyline(points, dxfattribs={"layer": layer})
doc.saveas("emoji_layers_r2010.dxf")
