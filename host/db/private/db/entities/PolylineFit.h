// Curve and spline fitting of polyline vertices, as the platform's PEDIT Fit and Spline make
// them: arc pairs through the vertices, and points on uniform B-splines of the vertices.
#pragma once
#include <optional>
#include <vector>
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector2d.h"

namespace zk::db {

// Tangent directions (unit) at the points of a curve fit: a given one is kept; inner points
// take the bisector of their two chords; the ends of an open run make its end spans single
// arcs.
std::vector<AcGeVector2d> curveFitTangents(const std::vector<AcGePoint2d>& pts, bool closed,
                                           const std::vector<std::optional<AcGeVector2d>>& given);

// Two arcs from p0 (leaving along t0) to p1 (arriving along t1) that meet tangentially at
// the joint. Coincident points give bulges of 0 and the joint p0.
struct Biarc {
    double bulge1 = 0.0;
    AcGePoint2d joint;
    double bulge2 = 0.0;
};
Biarc biarcBetween(const AcGePoint2d& p0, const AcGeVector2d& t0, const AcGePoint2d& p1, const AcGeVector2d& t1);

// Point at u of the B-spline of degree `degree` with those control points and knots
// (ctl.size() + degree + 1 of them); weights, when given, make it rational.
AcGePoint3d evalBSpline(const std::vector<AcGePoint3d>& ctl, const std::vector<double>& weights,
                        const std::vector<double>& knots, int degree, double u);

// Points of the uniform B-spline of the control points, `segments` per control span: an open
// spline is clamped to its end points and gives (n - 1) * segments + 1 points; a closed one
// is periodic and gives n * segments points (the first is not repeated). The degree drops
// to n - 1 when there are too few points.
std::vector<AcGePoint3d> splineFitPoints(const std::vector<AcGePoint3d>& ctl, int degree, int segments, bool closed);

}  // namespace zk::db
