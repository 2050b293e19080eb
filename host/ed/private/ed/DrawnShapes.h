// What an entity draws, flattened into the display plane: segments, arcs, points and filled
// outlines (text boxes, filled polygons). Picks measure distances to it and selections test it
// against windows and polygons.
#pragma once
#include <span>
#include <utility>
#include <vector>
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint2d.h"
#include "ge/Arc2.h"

class AcGiDrawable;

namespace zk::ed {

struct DrawnShapes {
    std::vector<std::pair<AcGePoint2d, AcGePoint2d>> segments;
    std::vector<zk::ge::Arc2> arcs;
    std::vector<AcGePoint2d> points;
    std::vector<std::vector<AcGePoint2d>> areas;

    bool empty() const { return segments.empty() && arcs.empty() && points.empty() && areas.empty(); }
    // Distance from p to the nearest drawn part (0 inside a filled outline); infinity when empty.
    double distanceTo(const AcGePoint2d& p) const;
    zk::ge::Extents2d extents() const;
    // Every part lies inside the closed polygon or on its boundary (window selection).
    bool insidePolygon(std::span<const AcGePoint2d> polygon) const;
    // Some part lies inside the polygon, on it or crosses it (crossing selection).
    bool touchesPolygon(std::span<const AcGePoint2d> polygon) const;
};

// Draws the drawable and collects its shapes; toDisplay takes WCS to display coordinates
// (x and y kept, z dropped).
DrawnShapes collectShapes(AcGiDrawable* drawable, const AcGeMatrix3d& toDisplay);

}  // namespace zk::ed
