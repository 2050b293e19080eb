/*
 * Evaluates circular arcs: points, fractions, angle tests, closest points and extents. Angles are
 * first measured as a turn from the start in the direction of the sweep, brought into [0, 2pi) by
 * normalizeAngle, and then compared with |sweep|. End points are stored, so that callers who know
 * them exactly get them back without rounding.
 */
#include "ge/Arc2.h"

#include <algorithm>
#include <cmath>

namespace zk::ge {

double normalizeAngle(double angle)
{
    double a = std::fmod(angle, kTwoPi);
    if (a < 0.0)
        a += kTwoPi;
    // A tiny negative angle such as -1e-20 rounds to exactly 2pi when the turn is added, which
    // would break the half-open range.
    return a >= kTwoPi ? 0.0 : a;
}

void Extents2d::addPoint(const AcGePoint2d& p)
{
    min.set(std::min(min.x, p.x), std::min(min.y, p.y));
    max.set(std::max(max.x, p.x), std::max(max.y, p.y));
}

Arc2::Arc2(const AcGePoint2d& center, double radius, double startAngle, double sweep)
    : mCenter(center), mRadius(radius), mStartAngle(startAngle), mSweep(sweep)
{
    mStart = pointAtAngle(startAngle);
    // A full circle ends exactly where it starts, free of the rounding of a second evaluation.
    mEnd = isFullCircle() ? mStart : pointAtAngle(startAngle + sweep);
}

Arc2::Arc2(const AcGePoint2d& center, double radius, double startAngle, double sweep, const AcGePoint2d& start,
           const AcGePoint2d& end)
    : mCenter(center), mRadius(radius), mStartAngle(startAngle), mSweep(sweep), mStart(start), mEnd(end)
{
}

Arc2 Arc2::fromAngles(const AcGePoint2d& center, double radius, double startAngle, double endAngle)
{
    const double sweep = normalizeAngle(endAngle - startAngle);
    // Equal angles mean a whole turn, not an empty arc; 270 to 90 degrees gives a sweep of 180.
    return {center, radius, startAngle, sweep == 0.0 ? kTwoPi : sweep};
}

Arc2 Arc2::fullCircle(const AcGePoint2d& center, double radius) { return {center, radius, 0.0, kTwoPi}; }

bool Arc2::isFullCircle() const { return std::abs(mSweep) >= kTwoPi; }

double Arc2::length() const { return mRadius * std::abs(mSweep); }

AcGePoint2d Arc2::pointAtAngle(double angle) const
{
    return {mCenter.x + mRadius * std::cos(angle), mCenter.y + mRadius * std::sin(angle)};
}

AcGePoint2d Arc2::pointAtFraction(double t) const
{
    if (t == 0.0)
        return mStart;
    if (t == 1.0)
        return mEnd;
    return pointAtAngle(mStartAngle + mSweep * t);
}

double Arc2::fractionOfAngle(double angle) const
{
    // An arc without sweep has just its start direction; infinity marks the others as off the arc
    // and avoids dividing by zero.
    if (mSweep == 0.0)
        return normalizeAngle(angle - mStartAngle) == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    const double turned = mSweep > 0.0 ? normalizeAngle(angle - mStartAngle) : normalizeAngle(mStartAngle - angle);
    return turned / std::abs(mSweep);
}

bool Arc2::containsAngle(double angle, double tol) const
{
    // Turns the arc length tol into an angle.
    const double slack = mRadius > 0.0 ? tol / mRadius : 0.0;
    if (std::abs(mSweep) + slack >= kTwoPi)
        return true;
    const double turned = mSweep >= 0.0 ? normalizeAngle(angle - mStartAngle) : normalizeAngle(mStartAngle - angle);
    // The second test catches directions just before the start, whose turn comes out close to 2pi
    // instead of slightly negative.
    return turned <= std::abs(mSweep) + slack || turned >= kTwoPi - slack;
}

AcGePoint2d Arc2::closestPointTo(const AcGePoint2d& p) const
{
    const AcGeVector2d d = p - mCenter;
    // The centre is equally far from the whole arc and has no direction, so the start is taken.
    if (d.x == 0.0 && d.y == 0.0)
        return mStart;
    const double a = d.angle();
    if (containsAngle(a, 0.0))
        return pointAtAngle(a);
    return p.distanceTo(mStart) <= p.distanceTo(mEnd) ? mStart : mEnd;
}

Extents2d Arc2::extents() const
{
    Extents2d box;
    box.addPoint(mStart);
    box.addPoint(mEnd);
    // Besides the ends, an arc can reach its extremes only at 0, 90, 180 and 270 degrees.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double a = quadrant * (kTwoPi / 4.0);
        if (containsAngle(a, 0.0))
            box.addPoint(pointAtAngle(a));
    }
    return box;
}

}  // namespace zk::ge
