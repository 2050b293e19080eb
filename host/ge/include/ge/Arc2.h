// Circular arcs in the plane, the angle arithmetic they need, and 2D extents.
#pragma once
#include <limits>
#include <numbers>

#include "ge/AcGePoint2d.h"
#include "ge/AcGeVector2d.h"

namespace zk::ge {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The angle brought into [0, 2pi).
double normalizeAngle(double angle);

// Bounding box; empty (min above max) until a point is added.
struct Extents2d {
    AcGePoint2d min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    AcGePoint2d max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    bool isEmpty() const { return min.x > max.x; }
    void addPoint(const AcGePoint2d& p);
};

// Arc from startAngle turning by sweep (positive counter-clockwise, |sweep| <= 2pi). Its end
// points are kept as given when the arc is made from them (a polyline's vertices), so that
// they come out exactly.
class Arc2 {
public:
    Arc2(const AcGePoint2d& center, double radius, double startAngle, double sweep);
    Arc2(const AcGePoint2d& center, double radius, double startAngle, double sweep, const AcGePoint2d& start,
         const AcGePoint2d& end);

    // The counter-clockwise arc of a platform arc entity, from startAngle to endAngle; equal
    // angles make a full circle.
    static Arc2 fromAngles(const AcGePoint2d& center, double radius, double startAngle, double endAngle);
    static Arc2 fullCircle(const AcGePoint2d& center, double radius);

    const AcGePoint2d& center() const { return mCenter; }
    double radius() const { return mRadius; }
    double startAngle() const { return mStartAngle; }
    double sweep() const { return mSweep; }
    double endAngle() const { return mStartAngle + mSweep; }
    bool isFullCircle() const;
    double length() const;

    AcGePoint2d pointAtAngle(double angle) const;
    const AcGePoint2d& startPoint() const { return mStart; }
    const AcGePoint2d& endPoint() const { return mEnd; }
    // Point at fraction t of the sweep (0 = start, 1 = end).
    AcGePoint2d pointAtFraction(double t) const;
    // Fraction of the sweep at which the arc passes the given angle, in [0, 1) for a full
    // circle; for a partial arc values above 1 lie off the arc.
    double fractionOfAngle(double angle) const;
    // True when the direction angle lies on the arc, allowing tol of arc length at the ends.
    bool containsAngle(double angle, double tol) const;
    // Closest point of the arc to p (an end point when p's direction misses the arc).
    AcGePoint2d closestPointTo(const AcGePoint2d& p) const;
    // True bounding box, including the quadrant points the arc passes.
    Extents2d extents() const;

private:
    AcGePoint2d mCenter;
    double mRadius;
    double mStartAngle;
    double mSweep;
    AcGePoint2d mStart;
    AcGePoint2d mEnd;
};

}  // namespace zk::ge
