/*
 * Measures what a drawable covers by letting it draw itself here: every primitive turns into
 * points that widen m_ext, and no picture is made. Curves and text are first reduced to the few
 * points that bound them, in world coordinates. draw hands this same object to a nested drawable,
 * so its primitives land in the same box. The methods are const yet their result is the change to
 * m_ext; the kFalse they return carries no information about success.
 */
#include "db/ExtentsWorldDraw.h"
#include <cmath>
#include <cwchar>
#include "db/AcDbPolyline.h"
#include "gi/AcGiTextStyle.h"
#include "gi/fonts/FontLibrary.h"

namespace zk::db {

Adesk::Boolean ExtentsWorldDraw::polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                                          Adesk::LongPtr) const {
    // With n of 0 the loop adds nothing and the box stays as it was.
    for (Adesk::UInt32 i = 0; i < n; ++i) m_ext.addPoint(pts[i]);
    return Adesk::kFalse;
}

Adesk::Boolean ExtentsWorldDraw::polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    // The closing edge needs no point of its own, since it lies between two vertices already
    // added.
    return polyline(n, pts, nullptr, -1);
}

// The axis extremes of a circle of that radius in the plane of the normal.
Adesk::Boolean ExtentsWorldDraw::circle(const AcGePoint3d& c, double r, const AcGeVector3d& normal) const {
    // The formula below holds only for a unit normal; a zero one has no direction, so Z is taken.
    AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    // Along each axis the circle reaches r * sqrt(1 - n_i * n_i) from its centre. With r = 2 and
    // normal (0, 0, 1) that is (2, 2, 0). Rounding can leave a component's square a hair above 1,
    // and max keeps the root from turning into NaN.
    AcGeVector3d d(r * std::sqrt(std::max(0.0, 1 - n.x * n.x)), r * std::sqrt(std::max(0.0, 1 - n.y * n.y)),
                   r * std::sqrt(std::max(0.0, 1 - n.z * n.z)));
    m_ext.addPoint(c - d);
    m_ext.addPoint(c + d);
    return Adesk::kFalse;
}

Adesk::Boolean ExtentsWorldDraw::circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& normal,
                                             const AcGeVector3d& startVector, double sweep, AcGiArcType type) const {
    AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    // Without a start direction any one in the plane serves, and the sweep is then counted from
    // there.
    AcGeVector3d u = startVector.isZeroLength() ? n.perpVector().normal() : startVector.normal();
    AcGeVector3d v = n.crossProduct(u);
    // u and v span the arc's plane, so t runs from the start vector, turning counterclockwise
    // about the normal.
    auto at = [&](double t) { return c + u * (r * std::cos(t)) + v * (r * std::sin(t)); };
    m_ext.addPoint(at(0));
    m_ext.addPoint(at(sweep));
    // A sector's edges run to the centre, which can lie outside the box of the arc itself. A chord
    // needs nothing more, as it joins the two end points.
    if (type == kAcGiArcSector) m_ext.addPoint(c);
    // A negative sweep runs clockwise, so the range is put in order before angles are tested
    // against it.
    const double lo = std::min(0.0, sweep), hi = std::max(0.0, sweep);
    for (int axis = 0; axis < 3; ++axis) {
        // Angles where this coordinate is extreme: u_i cos t + v_i sin t has zero slope.
        double t0 = std::atan2(v[axis], u[axis]);
        // Extremes repeat every half turn. atan2 gives t0 within one half turn of zero, so these
        // steps reach at least three half turns either way, enough for a full circle. For a sweep
        // of pi from X about Z, the y axis has t0 = pi/2 and adds the top of the arc.
        for (int k = -4; k <= 4; ++k) {
            double t = t0 + k * M_PI;
            // The ends are left out because both were added above.
            if (t > lo && t < hi) m_ext.addPoint(at(t));
        }
    }
    return Adesk::kFalse;
}

void ExtentsWorldDraw::addTextBox(const AcGePoint3d& pos, const AcGeVector3d& normal, const AcGeVector3d& direction,
                                  double minX, double minY, double maxX, double maxY, double oblique) const {
    AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    AcGeVector3d x = direction.isZeroLength() ? n.perpVector().normal() : direction.normal();
    AcGeVector3d y = n.crossProduct(x);
    (void)oblique;  // the measured box already includes the slant
    const double xs[2] = {minX, maxX}, ys[2] = {minY, maxY};
    // All four corners are needed, as the text may be turned. A box of 4 by 1 along Y with normal
    // Z covers x from -1 to 0 and y from 0 to 4.
    for (double a : xs)
        for (double b : ys) m_ext.addPoint(pos + x * a + y * b);
}

Adesk::Boolean ExtentsWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                      const AcGeVector3d& direction, double height, double width, double oblique,
                                      const ACHAR* msg) const {
    if (msg == nullptr || height <= 0) return Adesk::kFalse;
    const zk::gi::StyleFont styleFont = zk::gi::defaultTextFont();
    zk::gi::TextExtents e = zk::gi::FontLibrary::instance().measure(styleFont, msg, height, width, oblique);
    // Text that measures to nothing in both directions still counts with its insertion point.
    if (e.maxX <= e.minX && e.maxY <= e.minY) {
        m_ext.addPoint(position);
        return Adesk::kFalse;
    }
    addTextBox(position, normal, direction, e.minX, e.minY, e.maxX, e.maxY, oblique);
    return Adesk::kFalse;
}

Adesk::Boolean ExtentsWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                      const AcGeVector3d& direction, const ACHAR* msg, Adesk::Int32 length,
                                      Adesk::Boolean, const AcGiTextStyle& style) const {
    if (msg == nullptr) return Adesk::kFalse;
    // A negative length means the text runs to its terminating null; otherwise exactly that many
    // characters are measured, with no terminator needed.
    std::wstring_view s(msg, length < 0 ? std::wcslen(msg) : static_cast<size_t>(length));
    zk::gi::TextExtents e = zk::gi::FontLibrary::instance().measure(style.styleFont(), s, style.textSize(),
                                                                   style.xScale(), style.obliquingAngle());
    if (e.maxX <= e.minX && e.maxY <= e.minY) {
        m_ext.addPoint(position);
        return Adesk::kFalse;
    }
    addTextBox(position, normal, direction, e.minX, e.minY, e.maxX, e.maxY, style.obliquingAngle());
    return Adesk::kFalse;
}

Adesk::Boolean ExtentsWorldDraw::pline(const AcDbPolyline& lwBuf, Adesk::UInt32, Adesk::UInt32) const {
    AcDbExtents e;
    // A polyline that can't give its extents leaves the box unchanged.
    if (lwBuf.getGeomExtents(e) == Acad::eOk) m_ext.addExt(e);
    return Adesk::kFalse;
}

Adesk::Boolean ExtentsWorldDraw::draw(AcGiDrawable* d) const {
    // worldDraw takes a non-const context, hence the cast.
    if (d != nullptr) d->worldDraw(const_cast<ExtentsWorldDraw*>(this));
    return Adesk::kFalse;
}

// Rays and construction lines have no bounded extents: their base points stand for them.
Adesk::Boolean ExtentsWorldDraw::ray(const AcGePoint3d& basePoint, const AcGeVector3d&) const {
    m_ext.addPoint(basePoint);
    return Adesk::kFalse;
}

Adesk::Boolean ExtentsWorldDraw::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
    m_ext.addPoint(p1);
    m_ext.addPoint(p2);
    return Adesk::kFalse;
}

}  // namespace zk::db
