/*
 * Handles polyline segments given by two end points and a bulge, the tangent of a quarter of the
 * included angle, positive for counter-clockwise arcs. bulgeArc decides whether a segment is an
 * arc or straight, and the length, point, parameter, tangent, extents and tessellation functions
 * branch on its answer. Parameters run from 0 at the start to 1 at the end, in proportion to the
 * length. Three more functions go the other way and derive a bulge from points or angles.
 */
#include "ge/Bulge.h"

#include <algorithm>
#include <cmath>

#include "ge/AcGeTol.h"

namespace zk::ge {

namespace {

// Segments are never cut into more pieces than this, whatever the tolerance asks.
constexpr int kMaxArcPieces = 4096;

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

double straightParamOf(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& p)
{
    const AcGeVector2d d = end - start;
    const double len2 = d.lengthSqrd();
    // Coinciding ends have no direction to project on; 0 stands for the start.
    if (len2 == 0.0)
        return 0.0;
    return std::clamp((p - start).dotProduct(d) / len2, 0.0, 1.0);
}

}  // namespace

// A bulge of 1 gives pi, a half circle; about 0.4142 gives a quarter circle.
double bulgeIncludedAngle(double bulge) { return 4.0 * std::atan(bulge); }

bool isStraightSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
{
    const double chord = start.distanceTo(end);
    const double tol = AcGeContext::gTol.equalPoint();
    // The sagitta (height of the arc over its chord) is |bulge| * chord / 2.
    return chord <= tol || std::abs(bulge) * chord * 0.5 <= tol;
}

std::optional<Arc2> bulgeArc(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
{
    // Also keeps the divisions below from meeting a zero chord or a zero bulge.
    if (isStraightSegment(start, end, bulge))
        return std::nullopt;
    const AcGeVector2d chord = end - start;
    const double c = chord.length();
    // The centre is sought along this normal. From (0, 0) to (2, 0) with bulge 1 the offset is 0,
    // the centre (1, 0) and the radius 1; the arc runs through (1, -1). Beyond a half circle the
    // offset changes sign and the centre moves across the chord.
    const AcGeVector2d left = chord.perpVector() / c;
    const AcGePoint2d mid(0.5 * (start.x + end.x), 0.5 * (start.y + end.y));
    // Offset of the centre from the chord's midpoint: c/2 * cot(theta/2) = c (1 - b^2) / (4 b).
    const AcGePoint2d center = mid + left * (c * (1.0 - bulge * bulge) / (4.0 * bulge));
    const double radius = c * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    // The given ends are handed over, so neighbouring segments keep meeting exactly.
    return Arc2(center, radius, (start - center).angle(), bulgeIncludedAngle(bulge), start, end);
}

double segmentLength(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
{
    const auto arc = bulgeArc(start, end, bulge);
    return arc ? arc->length() : start.distanceTo(end);
}

AcGePoint2d segmentPointAt(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double t)
{
    // Clamped first, so values outside the segment return the exact end points too.
    t = std::clamp(t, 0.0, 1.0);
    if (t == 0.0)
        return start;
    if (t == 1.0)
        return end;
    const auto arc = bulgeArc(start, end, bulge);
    return arc ? arc->pointAtFraction(t) : start + (end - start) * t;
}

AcGePoint2d segmentPointAtDistance(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double dist)
{
    const double len = segmentLength(start, end, bulge);
    // The point moves evenly with the parameter, so distance over length is the parameter;
    // distances past the end stop there.
    return segmentPointAt(start, end, bulge, len > 0.0 ? dist / len : 0.0);
}

double segmentParamOf(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, const AcGePoint2d& p)
{
    const auto arc = bulgeArc(start, end, bulge);
    if (!arc)
        return straightParamOf(start, end, p);
    const AcGeVector2d d = p - arc->center();
    // At the centre p has no direction, so the comparison of end distances below decides.
    if (d.x != 0.0 || d.y != 0.0) {
        const double t = arc->fractionOfAngle(d.angle());
        // Above 1 the direction misses the arc and the nearer end is the closest point.
        if (t <= 1.0)
            return t;
    }
    return p.distanceTo(start) <= p.distanceTo(end) ? 0.0 : 1.0;
}

AcGePoint2d segmentClosestPoint(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, const AcGePoint2d& p)
{
    return segmentPointAt(start, end, bulge, segmentParamOf(start, end, bulge, p));
}

AcGeVector2d segmentTangent(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double t)
{
    const auto arc = bulgeArc(start, end, bulge);
    if (!arc)
        return (end - start).normal();
    const double a = arc->startAngle() + arc->sweep() * std::clamp(t, 0.0, 1.0);
    // The radius direction turned by a quarter; a clockwise arc runs against it.
    const AcGeVector2d ccw(-std::sin(a), std::cos(a));
    return arc->sweep() > 0.0 ? ccw : -ccw;
}

Extents2d segmentExtents(const AcGePoint2d& start, const AcGePoint2d& end, double bulge)
{
    if (const auto arc = bulgeArc(start, end, bulge))
        return arc->extents();
    Extents2d box;
    box.addPoint(start);
    box.addPoint(end);
    return box;
}

double bulgeFromThreePoints(const AcGePoint2d& start, const AcGePoint2d& mid, const AcGePoint2d& end)
{
    const AcGeVector2d toMid = mid - start, toEnd = end - start;
    // Positive when the end lies to the left of the line from start to mid, which means a
    // counter-clockwise arc.
    const double turn = cross(toMid, toEnd);
    // The limit is relative to both lengths, so it tests the angle and not the size. Coinciding
    // points give zero on both sides and also return a straight segment.
    if (std::abs(turn) <= 1e-12 * toMid.length() * toEnd.length())
        return 0.0;
    // The inscribed angle at mid is pi - theta/2, so tan(theta/4) = tan((pi - inscribed) / 2).
    const double inscribed = (start - mid).angleTo(end - mid);
    // For (1, 0), (0, 1), (-1, 0) the inscribed angle is pi/2, so b = tan(pi/4) = 1, a half
    // circle.
    const double b = std::tan(0.5 * (std::numbers::pi - inscribed));
    return turn > 0.0 ? b : -b;
}

double bulgeFromCenter(const AcGePoint2d& center, const AcGePoint2d& start, const AcGePoint2d& end, bool counterClockwise)
{
    const double a0 = (start - center).angle(), a1 = (end - center).angle();
    // From (1, 0) to (0, 1) about the origin the counter-clockwise sweep is pi/2 and the clockwise
    // one -3pi/2. Equal directions give sweep 0, not a full circle.
    const double sweep = counterClockwise ? normalizeAngle(a1 - a0) : -normalizeAngle(a0 - a1);
    return bulgeFromIncludedAngle(sweep);
}

double bulgeFromIncludedAngle(double includedAngle) { return std::tan(includedAngle / 4.0); }

// Appends the inner points and the end but not the start, so that consecutive segments can be
// chained without repeating their shared vertices.
void tessellateSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge, double chordTol,
                       AcGePoint2dArray& out)
{
    const auto arc = bulgeArc(start, end, bulge);
    int pieces = 1;
    if (arc) {
        // A chord of angle a strays r (1 - cos(a/2)) from the arc; a tolerance of zero or
        // less asks for the finest cut allowed.
        const double ratio = chordTol / arc->radius();
        if (ratio > 0.0) {
            // A half circle of radius 1 with chordTol 0.01 has a step of about 0.283, and pi /
            // 0.283 rounds up to 12 pieces. From a ratio of 1 on, the step stays at pi, which also
            // keeps acos within its domain.
            const double step = ratio >= 1.0 ? std::numbers::pi : 2.0 * std::acos(1.0 - ratio);
            // The clamp comes before the conversion to int, because a tiny ratio can make the step
            // zero and the quotient infinite.
            pieces = static_cast<int>(std::clamp(std::ceil(std::abs(arc->sweep()) / step), 1.0, double(kMaxArcPieces)));
        } else {
            pieces = kMaxArcPieces;
        }
        for (int i = 1; i < pieces; ++i)
            out.append(arc->pointAtFraction(static_cast<double>(i) / pieces));
    }
    out.append(end);
}

}  // namespace zk::ge
