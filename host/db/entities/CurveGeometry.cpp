/*
 * Holds stateless geometry helpers for curves: a plane frame built from a normal, a size-dependent
 * tolerance, a test for transforms that keep plane shapes similar, box growth for arcs and
 * thickness, and a numeric nearest-point search. planarXform() and addArcExtents() both work in
 * the u and v axes of Ocs.
 */
#include "db/entities/CurveGeometry.h"
#include <algorithm>
#include <limits>
#include "db/entities/AcDbCurve.h"
#include "ge/AcGeTol.h"
#include "ge/Arc2.h"

namespace zk::db {

Ocs::Ocs(const AcGeVector3d& normal) {
    n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    // A normal along +Z gets the exact world axes, so no rounding enters through perpVector().
    if (n.x == 0.0 && n.y == 0.0 && n.z > 0.0) {
        n = AcGeVector3d::kZAxis;
        u = AcGeVector3d::kXAxis;
        v = AcGeVector3d::kYAxis;
        return;
    }
    u = n.perpVector();
    v = n.crossProduct(u).normal();
}

double Ocs::angleOf(const AcGeVector3d& w) const {
    return zk::ge::normalizeAngle(std::atan2(w.dotProduct(v), w.dotProduct(u)));
}

double magnitudeOf(const AcGePoint3d& p) { return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}); }

// Near 1e6 the scaled term is 1e-8, which keeps rounding from rejecting a point that lies on the
// curve.
double onCurveTol(double magnitude) { return std::max(AcGeContext::gTol.equalPoint(), magnitude * 1e-14); }

// Succeeds only if a circle in the plane stays a circle. For the XY plane, scaling by (2,2,5)
// gives scale 2 and normalScale 5, while (2,3,1) gives nullopt.
std::optional<PlanarXform> planarXform(const AcGeMatrix3d& xform, const AcGeVector3d& normal) {
    const Ocs ocs(normal);
    const AcGeVector3d lu = xform * ocs.u, lv = xform * ocs.v, ln = xform * ocs.n;
    const double su = lu.length(), sv = lv.length();
    if (!(su > 0.0) || !std::isfinite(su)) return std::nullopt;
    const double rel = 1e-9;
    if (std::abs(su - sv) > rel * su || std::abs(lu.dotProduct(lv)) > rel * su * sv) return std::nullopt;
    const AcGeVector3d planeNormal = lu.crossProduct(lv).normal();
    // The new normal is the image plane's, on the side the old normal went to.
    const double side = ln.dotProduct(planeNormal);
    PlanarXform r;
    r.scale = su;
    // Reversed means that angles run the other way about the new normal.
    r.reversed = side < 0.0;
    r.normal = r.reversed ? -planeNormal : planeNormal;
    r.normalScale = std::abs(side);
    return r;
}

void addArcExtents(AcDbExtents& ext, const AcGePoint3d& c, double r, const Ocs& ocs, double start, double sweep) {
    auto at = [&](double t) { return c + ocs.dirAt(t) * r; };
    ext.addPoint(at(start));
    ext.addPoint(at(start + sweep));
    for (int axis = 0; axis < 3; ++axis) {
        // Angles where this coordinate is extreme: u_i cos t + v_i sin t has zero slope.
        if (ocs.u[axis] == 0.0 && ocs.v[axis] == 0.0) continue;
        const double t0 = std::atan2(ocs.v[axis], ocs.u[axis]);
        // Extremes lie half a turn apart. Only those inside the sweep count: an arc from 45 to 135
        // degrees gains its top at 90. The range k covers sweeps lying between -5 and 5 pi.
        for (int k = -6; k <= 6; ++k) {
            const double t = t0 + k * M_PI;
            if (t > start && t < start + sweep) ext.addPoint(at(t));
        }
    }
}

void addThickness(AcDbExtents& ext, const AcGeVector3d& normal, double thickness) {
    if (thickness == 0.0 || !ext.isValid()) return;
    const AcGeVector3d d = normal * thickness;
    const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
    // Shifting two opposite corners covers the whole swept box, for negative thickness too.
    ext.addPoint(lo + d);
    ext.addPoint(hi + d);
}

// Samples the range, then bisects beside the best sample. A nonzero dir measures distance as seen
// along it. The samples must be dense enough for the nearest stretch to lie next to the best one.
double closestParam(const AcDbCurve& curve, double t0, double t1, const AcGePoint3d& q, const AcGeVector3d& dir,
                    int samples) {
    const AcGeVector3d d = dir.isZeroLength() ? AcGeVector3d() : dir.normal();
    auto across = [&](const AcGeVector3d& w) { return w - d * w.dotProduct(d); };
    auto dist2 = [&](double t) {
        AcGePoint3d p;
        curve.getPointAtParam(t, p);
        return across(p - q).lengthSqrd();
    };
    // Half the derivative of dist2: negative while the curve still approaches q.
    auto slope = [&](double t) {
        AcGePoint3d p;
        AcGeVector3d der;
        curve.getPointAtParam(t, p);
        curve.getFirstDeriv(t, der);
        return across(p - q).dotProduct(across(der));
    };
    if (!(t1 > t0)) return t0;
    samples = std::max(samples, 2);
    const double step = (t1 - t0) / samples;
    int best = 0;
    double bestD = std::numeric_limits<double>::infinity();
    for (int i = 0; i <= samples; ++i) {
        // The last sample uses t1 itself, as the summed steps could round past it.
        const double dd = dist2(i == samples ? t1 : t0 + step * i);
        if (dd < bestD) {
            bestD = dd;
            best = i;
        }
    }
    double bestT = best == samples ? t1 : t0 + step * best;
    // Refine on each side of the best sample where the slope changes sign.
    for (int side = -1; side <= 1; side += 2) {
        double lo = t0 + step * std::max(0, best + std::min(side, 0));
        double hi = std::min(t1, t0 + step * std::min(samples, best + std::max(side, 0)));
        // Only a slope going from negative to positive encloses a minimum.
        if (!(hi > lo) || !(slope(lo) < 0.0) || !(slope(hi) > 0.0)) continue;
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            // Stops once lo and hi are neighbouring doubles with nothing between them.
            if (mid <= lo || mid >= hi) break;
            (slope(mid) < 0.0 ? lo : hi) = mid;
        }
        const double t = 0.5 * (lo + hi);
        const double dd = dist2(t);
        if (dd <= bestD) {
            bestD = dd;
            bestT = t;
        }
    }
    return bestT;
}

// The result has unit length: (0,0,2) becomes (0,0,1), and a zero or non-finite normal becomes
// world Z.
AcGeVector3d sanitizedNormal(const AcGeVector3d& normal) {
    if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z) || normal.isZeroLength())
        return AcGeVector3d::kZAxis;
    // A unit vector as written is kept bit for bit (normalizing again may move its last digit).
    if (std::abs(normal.lengthSqrd() - 1.0) <= 4 * std::numeric_limits<double>::epsilon()) return normal;
    return normal.normal();
}

}  // namespace zk::db
