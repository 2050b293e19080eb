// Intersections of bounded curves in the plane, and polygon tests for selection.
// Every function appends its points to out (points closer than tol to one already found by
// the same call are dropped, so a shared end point is found once) and returns how many it added.
#pragma once
#include <span>

#include "ge/AcGeArrays.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGeTol.h"
#include "ge/Arc2.h"

namespace zk::ge {

struct Circle2 {
    AcGePoint2d center;
    double radius = 0.0;
};

// Collinear overlapping segments give the ends of the overlap.
int intersectSegments(const AcGePoint2d& a0, const AcGePoint2d& a1, const AcGePoint2d& b0, const AcGePoint2d& b1,
                      AcGePoint2dArray& out, double tol = AcGeContext::gTol.equalPoint());
int intersectSegmentCircle(const AcGePoint2d& a0, const AcGePoint2d& a1, const Circle2& c, AcGePoint2dArray& out,
                           double tol = AcGeContext::gTol.equalPoint());
int intersectSegmentArc(const AcGePoint2d& a0, const AcGePoint2d& a1, const Arc2& arc, AcGePoint2dArray& out,
                        double tol = AcGeContext::gTol.equalPoint());
// Coincident circles give no points.
int intersectCircles(const Circle2& c1, const Circle2& c2, AcGePoint2dArray& out,
                     double tol = AcGeContext::gTol.equalPoint());
// An arc on the circle gives its own end points.
int intersectCircleArc(const Circle2& c, const Arc2& arc, AcGePoint2dArray& out,
                       double tol = AcGeContext::gTol.equalPoint());
// Arcs of the same circle give the ends of each that lie on the other.
int intersectArcs(const Arc2& a1, const Arc2& a2, AcGePoint2dArray& out, double tol = AcGeContext::gTol.equalPoint());

enum class PointInPolygon { Outside, Inside, OnBoundary };

// Where p lies against the closed polygon (the last vertex joins the first; a repeated first
// vertex at the end is allowed). Boundary within tol counts as OnBoundary.
PointInPolygon classifyPoint(const AcGePoint2d& p, std::span<const AcGePoint2d> polygon,
                             double tol = AcGeContext::gTol.equalPoint());
// Inside or on the boundary.
bool pointInPolygon(const AcGePoint2d& p, std::span<const AcGePoint2d> polygon,
                    double tol = AcGeContext::gTol.equalPoint());
// True when the segment touches or crosses an edge of the closed polygon.
bool segmentCrossesPolygon(const AcGePoint2d& a0, const AcGePoint2d& a1, std::span<const AcGePoint2d> polygon,
                           double tol = AcGeContext::gTol.equalPoint());

}  // namespace zk::ge
