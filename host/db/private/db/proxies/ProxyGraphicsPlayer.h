// Draws a proxy-graphics record (see ProxyGraphicsFormat.h) through a world draw: the
// graphics of custom entities of other programs, which the host keeps as proxies.
#pragma once
#include <cstdint>
#include <span>

class AcGiWorldDraw;

namespace zk::db {

// Draws the lines, polylines, polygons, circles, arcs (three-point ones too), rays and texts
// of the record with its colours, line weights, fill and transformations. Records of other
// kinds are passed over, as are primitives with values that are not finite numbers. The data
// come from files: a record that runs past its end stops the drawing, and false is returned.
bool drawProxyGraphics(std::span<const std::uint8_t> data, AcGiWorldDraw* wd);

}  // namespace zk::db
