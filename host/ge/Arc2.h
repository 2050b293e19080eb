// Circular arcs in the plane, the angle arithmetic they need, and 2D extents.
#pragma once
#include <numbers>

#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"

namespace zk::ge {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The angle brought into [0, 2pi).
double normalizeAngle(double angle);

struct Extents2d {
    AcGePoint2d min;
    AcGePoint2d max;

    void addPoint(const AcGePoint2d& p);
};

// Arc from startAngle turning by sweep (positive counter-clockwise, |sweep| <= 2pi).
struct Arc2 {
    AcGePoint2d center;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;

    // The counter-clockwise arc of a platform arc entity, from startAngle to endAngle.
    static Arc2 fromAngles(const AcGePoint2d& center, double radius, double startAngle, double endAngle);
    static Arc2 fullCircle(const AcGePoint2d& center, double radius);

    double endAngle() const { return startAngle + sweep; }
    double length() const;
    AcGePoint2d pointAtAngle(double angle) const;
    AcGePoint2d startPoint() const { return pointAtAngle(startAngle); }
    AcGePoint2d endPoint() const { return pointAtAngle(endAngle()); }
    // Point at fraction t of the sweep (0 = start, 1 = end).
    AcGePoint2d pointAtFraction(double t) const { return pointAtAngle(startAngle + sweep * t); }
    // Fraction of the sweep at which the arc passes the given angle, in [0, 1) for a full
    // circle; for a partial arc values above 1 lie off the arc.
    double fractionOfAngle(double angle) const;
    // True when the direction angle lies on the arc, allowing tol of arc length at the ends.
    bool containsAngle(double angle, double tol) const;
    // Closest point of the arc to p (an end point when p's direction misses the arc).
    AcGePoint2d closestPointTo(const AcGePoint2d& p) const;
    // True bounding box, including the quadrant points the arc passes.
    Extents2d extents() const;
};

}  // namespace zk::ge
