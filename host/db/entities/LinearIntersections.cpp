#include "db/entities/LinearIntersections.h"
#include <cmath>
#include <limits>
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbRay.h"
#include "db/entities/CurveGeometry.h"

namespace zk::db {
namespace {

// p + s * d for s in [lo, hi] (infinite bounds for rays and extensions).
struct Linear {
    AcGePoint3d p;
    AcGeVector3d d;
    double lo, hi;
};

std::optional<Linear> linearOf(const AcDbEntity* e, bool extend) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (const auto* line = AcDbLine::cast(e)) {
        Linear l{line->startPoint(), line->endPoint() - line->startPoint(), 0.0, 1.0};
        if (extend) l.lo = -inf, l.hi = inf;
        return l;
    }
    if (const auto* ray = AcDbRay::cast(e)) return Linear{ray->basePoint(), ray->unitDir(), extend ? -inf : 0.0, inf};
    return std::nullopt;
}

}  // namespace

std::optional<Acad::ErrorStatus> intersectLinear(const AcDbEntity* a, const AcDbEntity* b, AcDb::Intersect intType,
                                                 AcGePoint3dArray& points) {
    if (intType == AcDb::kOnBothOperands) return std::nullopt;
    const bool extA = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
    const bool extB = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
    const auto la = linearOf(a, extA), lb = linearOf(b, extB);
    if (!la || !lb) return std::nullopt;
    // Solve p_a + s d_a = p_b + t d_b in the XY plane.
    const double den = la->d.x * lb->d.y - la->d.y * lb->d.x;
    const double scale = std::hypot(la->d.x, la->d.y) * std::hypot(lb->d.x, lb->d.y);
    if (!(std::abs(den) > 1e-12 * scale)) return Acad::eOk;  // parallel (or degenerate): no single point
    const AcGeVector3d w = lb->p - la->p;
    const double s = (w.x * lb->d.y - w.y * lb->d.x) / den;
    const double t = (w.x * la->d.y - w.y * la->d.x) / den;
    // Slack in parameter units: the tolerance of a point over the length of the direction.
    const double tol = onCurveTol(std::max(magnitudeOf(la->p), magnitudeOf(lb->p)));
    const double slackA = tol / std::hypot(la->d.x, la->d.y), slackB = tol / std::hypot(lb->d.x, lb->d.y);
    if (s < la->lo - slackA || s > la->hi + slackA || t < lb->lo - slackB || t > lb->hi + slackB) return Acad::eOk;
    points.append(la->p + la->d * s);
    return Acad::eOk;
}

}  // namespace zk::db
