// Clipping in page space, so that far-away geometry never reaches cairo, whose fixed-point
// coordinates would overflow, and so that what lies off the page costs nothing.
#pragma once
#include <span>
#include <vector>
#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"
#include "render/ViewTransform.h"

namespace zk::render {

// Narrows [t0, t1] to the part of the line from + t * dir inside the rectangle (t may run to
// plus or minus infinity for rays and construction lines); false when no part is inside.
bool clipLine(const PageRect& r, const AcGePoint2d& from, const AcGeVector2d& dir, double& t0, double& t1);

// The part of a closed polygon inside the rectangle (edges along the rectangle's sides
// where it was cut); empty when nothing is inside.
std::vector<AcGePoint2d> clipPolygon(const PageRect& r, std::span<const AcGePoint2d> polygon);

}  // namespace zk::render
