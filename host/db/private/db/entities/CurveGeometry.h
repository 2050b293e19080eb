// Geometry shared by the curve entities: the coordinate system of a normal, tolerances of
// "on the curve", how a transformation acts on a planar figure, exact arc extents, numeric
// closest points, and the DXF groups circles and arcs have in common.
#pragma once
#include <cmath>
#include <optional>
#include "db/AcDbExtents.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbCurve;
namespace zk::db {

// Axes of the object coordinate system of a normal (the arbitrary-axis algorithm); the
// normal +Z gives the world axes exactly.
struct Ocs {
    AcGeVector3d u, v, n;
    explicit Ocs(const AcGeVector3d& normal);
    AcGePoint3d toWorld(double x, double y, double z) const {
        return {u.x * x + v.x * y + n.x * z, u.y * x + v.y * y + n.y * z, u.z * x + v.z * y + n.z * z};
    }
    AcGePoint3d toOcs(const AcGePoint3d& p) const {
        const AcGeVector3d w = p.asVector();
        return {w.dotProduct(u), w.dotProduct(v), w.dotProduct(n)};
    }
    // Unit vector at that angle from the x axis, in the plane.
    AcGeVector3d dirAt(double angle) const { return u * std::cos(angle) + v * std::sin(angle); }
    // Direction angle of a vector projected into the plane, in [0, 2pi).
    double angleOf(const AcGeVector3d& w) const;
};

// Distance within which a point counts as on a curve whose coordinates reach that magnitude
// (the global tolerance, widened for large survey coordinates).
double onCurveTol(double magnitude);
double magnitudeOf(const AcGePoint3d& p);

// What a transformation does to a figure in the plane of a normal.
struct PlanarXform {
    double scale;           // factor of lengths in the plane
    AcGeVector3d normal;    // the new normal: the image of the old one, normalized
    double normalScale;     // factor of lengths along the normal (thickness)
    bool reversed;          // counter-clockwise turns become clockwise about the new normal
};
// Nothing when the plane is not mapped by a similarity (circles would become ellipses).
std::optional<PlanarXform> planarXform(const AcGeMatrix3d& xform, const AcGeVector3d& normal);

// Adds the exact box of the arc from startAngle turning sweep (positive) about ocs.n.
void addArcExtents(AcDbExtents& ext, const AcGePoint3d& center, double radius, const Ocs& ocs, double startAngle,
                   double sweep);
// Adds the box moved along the normal by the thickness (an extruded figure).
void addThickness(AcDbExtents& ext, const AcGeVector3d& normal, double thickness);

// Parameter in [t0, t1] of the curve point nearest to q, distances measured across dir
// (a zero dir measures in space). Sampled, then refined on the derivative's sign change.
double closestParam(const AcDbCurve& curve, double t0, double t1, const AcGePoint3d& q, const AcGeVector3d& dir,
                    int samples = 64);

// A normal read from a file: unit length, +Z when degenerate.
AcGeVector3d sanitizedNormal(const AcGeVector3d& normal);

}  // namespace zk::db
