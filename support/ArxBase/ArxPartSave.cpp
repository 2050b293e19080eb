/*
 * Cuts lines and arcs down to the parts that lie inside a boundary, and works out the bulge for a
 * piece of a polyline arc. For cutting, curveParts builds the outline and picks lineParts or
 * arcParts; these turn the crossings into fractions along the curve, have insideSpans choose the
 * spans, and append a trimmed clone for each. Inside and outside are judged in plan. The source
 * curve is left unchanged, and the parts go into the block that owns it.
 */
#include "ArxBase/ArxPartSave.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>
#include "ArxBase/OpenedObject.h"
#include "ArxBase/PolylineShape.h"
#include "ArxBase/RegionCut.h"
#include "db/AcDbBlockTable.h"
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbLine.h"
#include "ge/Bulge.h"

ZK_SUPPORT_CLASS_DEFINE(ArxPartSave)

using zk::support::Opened;
using zk::support::Outline;
using zk::support::fractionOnArc;
using zk::support::insideSpans;
using zk::support::Span;
using zk::support::toPlan;

namespace {

// How far p lies from an arc segment: from the arc or from its chord, whichever is nearer.
double awayFromSegment(const AcGePoint2d& a, const AcGePoint2d& e, double bulge, const AcGePoint2d& p) {
    return std::min(zk::ge::segmentClosestPoint(a, e, bulge, p).distanceTo(p),
                    zk::ge::segmentClosestPoint(a, e, 0.0, p).distanceTo(p));
}

// Fraction of the arc segment a-e at p: by its direction from the centre for a point on the
// arc, by its place along the chord for a point on the chord.
double fractionOnSegment(const zk::ge::Arc2& arc, const AcGePoint2d& a, const AcGePoint2d& e, const AcGePoint2d& p) {
    // On a half circle of radius 1 from (0,0) to (2,0), the point (1.5,0) is 0.5 off the circle
    // and 0 off the chord, so it gets the chord fraction 0.75.
    const double offArc = std::abs(p.distanceTo(arc.center()) - arc.radius());
    const double offChord = zk::ge::segmentClosestPoint(a, e, 0.0, p).distanceTo(p);
    if (offArc <= offChord) return fractionOnArc(arc, p);
    return zk::ge::segmentParamOf(a, e, 0.0, p);
}

// Appends the new entity to the block that owns src; its id, or null.
AcDbObjectId appendBeside(const AcDbEntity* src, AcDbEntity* part) {
    // Takes ownership of part at once, so that it is deleted if the owner cannot be opened or
    // refuses it.
    std::unique_ptr<AcDbEntity> owned(part);
    Opened<AcDbBlockTableRecord> owner(src->ownerId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (!owner || owner->appendAcDbEntity(id, part) != Acad::eOk) return AcDbObjectId::kNull;
    owned.release()->close();
    return id;
}

int lineParts(const AcDbLine* line, const Outline& outline, int maxParts, AcDbObjectIdArray& ids) {
    const AcGePoint3d s = line->startPoint(), e = line->endPoint();
    const AcGePoint2d a = toPlan(s), b = toPlan(e);
    const AcGeVector2d ab = b - a;
    const double len2 = ab.dotProduct(ab);
    std::vector<double> cuts;
    // A line with no length in plan, such as a vertical one, gets no cuts; without this test the
    // projection below would divide by zero.
    if (len2 > 0.0) {
        AcGePoint2dArray found;
        outline.crossings(a, b, found);
        // Projection gives the fraction: on (0,0) to (10,0) a crossing at (4,0) is 40 / 100 = 0.4.
        for (int i = 0; i < found.length(); ++i) cuts.push_back((found[i] - a).dotProduct(ab) / len2);
    }
    auto at = [&](double t) { return a + ab * t; };
    for (const Span& span : insideSpans(cuts, std::sqrt(len2), at, outline)) {
        // The limit counts parts appended, not spans tried, so a failed append leaves room for the
        // next span.
        if (ids.length() >= maxParts) break;
        AcDbLine* part = AcDbLine::cast(line->clone());
        if (part == nullptr) break;
        // Fractions found in plan are applied to the 3D ends, so z follows: on a line from z 0 to
        // z 10, span 0.2 to 0.6 runs from z 2 to z 6.
        part->setStartPoint(s + (e - s) * span.first);
        part->setEndPoint(s + (e - s) * span.second);
        const AcDbObjectId id = appendBeside(line, part);
        if (!id.isNull()) ids.append(id);
    }
    return ids.length();
}

int arcParts(const AcDbArc* arc, const Outline& outline, int maxParts, AcDbObjectIdArray& ids) {
    // Arcs are judged in plan; one seen from below runs the other way round there.
    const bool up = arc->normal().z >= 0.0;
    const AcGePoint2d c = toPlan(arc->center());
    const double sweep = arc->totalAngle();
    // Seen from below the x axis is mirrored, so angle t appears at pi - t and the sweep changes
    // sign; a fraction still names the same point of the arc.
    const double start = up ? arc->startAngle() : std::numbers::pi - arc->startAngle();
    const zk::ge::Arc2 plan(c, arc->radius(), start, up ? sweep : -sweep);
    AcGePoint2dArray found;
    outline.crossings(plan, found);
    std::vector<double> cuts;
    for (int i = 0; i < found.length(); ++i) cuts.push_back(fractionOnArc(plan, found[i]));
    auto at = [&](double t) { return plan.pointAtFraction(t); };
    for (const Span& span : insideSpans(cuts, plan.length(), at, outline)) {
        if (ids.length() >= maxParts) break;
        AcDbArc* part = AcDbArc::cast(arc->clone());
        if (part == nullptr) break;
        const double a0 = arc->startAngle();
        // The part's angles are in the arc's own system, so the unmirrored sweep is used: start 0,
        // sweep pi and span 0.25 to 0.5 give pi/4 to pi/2.
        part->setStartAngle(a0 + sweep * span.first);
        part->setEndAngle(a0 + sweep * span.second);
        const AcDbObjectId id = appendBeside(arc, part);
        if (!id.isNull()) ids.append(id);
    }
    return ids.length();
}

int curveParts(AcDbObjectId curveId, AcDbObjectId boundaryId, int maxParts, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    Outline outline;
    if (!Outline::fromEntity(boundaryId, outline)) return 0;
    Opened<AcDbEntity> curve(curveId, AcDb::kForRead);
    if (!curve) return 0;
    if (const AcDbLine* line = AcDbLine::cast(curve.get())) return lineParts(line, outline, maxParts, ids);
    if (const AcDbArc* arc = AcDbArc::cast(curve.get())) return arcParts(arc, outline, maxParts, ids);
    return 0;
}

}  // namespace

int ArxPartSave::InterceptLine(AcDbObjectId curveId, AcDbObjectId boundaryId, AcDbObjectIdArray& partIds) {
    return curveParts(curveId, boundaryId, std::numeric_limits<int>::max(), partIds) > 0 ? 1 : 0;
}

int ArxPartSave::InterceptLine(AcDbObjectId curveId, AcDbObjectId boundaryId, AcDbObjectId& partId) {
    AcDbObjectIdArray ids;
    partId = curveParts(curveId, boundaryId, 1, ids) > 0 ? ids[0] : AcDbObjectId::kNull;
    return partId.isNull() ? 0 : 1;
}

int ArxPartSave::CalPLineBugle(const AcGePoint3d& p1, const AcGePoint3d& p2, AcDbObjectId polylineId, double bulge,
                               double& result) {
    // Set first so that a failed search hands the given bulge back unchanged.
    result = bulge;
    zk::support::PolylineShape shape;
    if (!zk::support::readPolyline(polylineId, shape)) return 0;
    const AcGePoint2d q1 = toPlan(p1), q2 = toPlan(p2);
    int best = -1;
    double bestScore = std::numeric_limits<double>::infinity();
    for (int s = 0; s < shape.segmentCount(); ++s) {
        const double b = shape.bulges[s];
        // Only segments with the caller's bulge compete; the allowance is relative for bulges
        // above 1 in size and absolute below that.
        if (std::abs(b - bulge) > 1e-9 * std::max(1.0, std::abs(bulge))) continue;
        const AcGePoint2d a = toPlan(shape.points[s]), e = toPlan(shape.points[shape.segmentEnd(s)]);
        if (zk::ge::isStraightSegment(a, e, b)) continue;
        // The farther of the two points sets the score, so a segment has to be near both to win.
        const double score = std::max(awayFromSegment(a, e, b, q1), awayFromSegment(a, e, b, q2));
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    if (best < 0) return 0;
    const AcGePoint2d a = toPlan(shape.points[best]), e = toPlan(shape.points[shape.segmentEnd(best)]);
    const zk::ge::Arc2 arc = *zk::ge::bulgeArc(a, e, shape.bulges[best]);
    // part is the signed angle between the points, and a bulge is the tangent of a quarter of its
    // angle: fractions 0 and 0.5 of a sweep of pi give pi/2, hence tan(pi/8), about 0.414.
    // Swapping the points flips the sign.
    const double part = (fractionOnSegment(arc, a, e, q2) - fractionOnSegment(arc, a, e, q1)) * arc.sweep();
    result = std::tan(part / 4.0);
    return 1;
}
