/*
 * Holds a flat polyline as 2D vertices in the plane given by m_normal and m_elevation, where each
 * vertex's bulge bends the segment that starts there. Queries work on one segment at a time in
 * plane coordinates and lift their results to world space with toWorld. A curve parameter is a
 * segment index plus the fraction within that segment, and splitParam takes it apart. Widths have
 * two forms: an empty m_widths means m_constWidth applies throughout, otherwise m_widths has one
 * entry per vertex and must change in step with m_verts. The field table at the end reads and
 * writes this same state for DXF and DWG.
 */
#include "db/entities/AcDbPolyline.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "db/entities/AcDbArc.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/CurveGeometry.h"
#include "db/entities/EntityFields.h"
#include "ge/Bulge.h"
#include "gi/AcGiWorldDraw.h"

using zk::db::Ocs;
using zk::ge::normalizeAngle;

ACRX_DEFINE_HOST_CLASS(AcDbPolyline, AcDbCurve, L"LWPOLYLINE", ACRX_HOST_CTOR(AcDbPolyline))

AcDbPolyline::AcDbPolyline() = default;
// The count only reserves memory; the polyline still starts with no vertices.
AcDbPolyline::AcDbPolyline(unsigned int num) { m_verts.reserve(num); }
AcDbPolyline::~AcDbPolyline() = default;

namespace {

// Slack of parameters and distances at the ends of their ranges.
constexpr double kParamSlack = 1e-9;

// NaN fails the first comparison, so the finite test is there for positive infinity. Zero is a
// valid width.
bool validWidth(double w) { return w >= 0.0 && std::isfinite(w); }

}  // namespace

// ---- vertices ----

unsigned int AcDbPolyline::numVerts() const {
    assertReadEnabled();
    return static_cast<unsigned int>(m_verts.size());
}

// Four vertices give 4 segments when closed and 3 when open. Below two vertices there are none,
// even when closed, and the curve methods treat that case separately. Two closed vertices give 2
// segments, out and back.
unsigned int AcDbPolyline::numSegs() const {
    const auto n = static_cast<unsigned int>(m_verts.size());
    if (n < 2) return 0;
    return m_closed ? n : n - 1;
}

// The elevation serves as the z coordinate in the system of m_normal, so vertices need to store
// just x and y.
AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& p) const { return Ocs(m_normal).toWorld(p.x, p.y, m_elevation); }

// Drops the height along the normal, which projects the point onto the plane. A caller that must
// know whether the point lies in the plane has to compare z itself, as getParamAtPoint does.
AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& p) const {
    const AcGePoint3d o = Ocs(m_normal).toOcs(p);
    return {o.x, o.y};
}

// The index is not checked here: it must be below the vertex count once m_widths is filled.
AcDbPolyline::Widths AcDbPolyline::widthsAt(unsigned int i) const {
    return m_widths.empty() ? Widths{m_constWidth, m_constWidth} : m_widths[i];
}

// Switches from the constant form to one entry per vertex without changing any effective width.
// The new size comes from m_verts, so the timing of the call relative to a vertex insertion
// matters.
void AcDbPolyline::ensureWidths() {
    if (m_widths.empty()) m_widths.assign(m_verts.size(), Widths{m_constWidth, m_constWidth});
}

// Expects seg to be below numSegs().
double AcDbPolyline::segLength(unsigned int seg) const {
    return zk::ge::segmentLength(point2d(seg), point2d(nextIndex(seg)), m_verts[seg].bulge);
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge, double startWidth,
                                            double endWidth) {
    // An index equal to the vertex count is allowed and appends.
    if (index > m_verts.size()) return Acad::eInvalidIndex;
    if (!std::isfinite(pt.x) || !std::isfinite(pt.y) || !std::isfinite(bulge)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // A width that validWidth refuses, such as a negative one, stands for the constant width and
    // is not an error.
    const double sw = validWidth(startWidth) ? startWidth : m_constWidth;
    const double ew = validWidth(endWidth) ? endWidth : m_constWidth;
    // Per-vertex widths are created only when this vertex needs them. With constant width 0 and
    // three vertices, adding one of width 0.5 first makes three {0, 0} entries and then inserts
    // {0.5, 0.5} as the fourth.
    if (!m_widths.empty() || sw != m_constWidth || ew != m_constWidth) {
        // Has to run before the vertex is inserted: afterwards it would already count the new
        // vertex, and the insertion below would leave one entry too many.
        ensureWidths();
        m_widths.insert(m_widths.begin() + index, Widths{sw, ew});
    }
    m_verts.insert(m_verts.begin() + index, Vertex{pt.x, pt.y, bulge});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_verts.erase(m_verts.begin() + index);
    // Removing the last remaining vertex also empties m_widths, which puts the polyline back on
    // m_constWidth.
    if (!m_widths.empty()) m_widths.erase(m_widths.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& pt) const {
    assertReadEnabled();
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    pt = point2d(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& pt) const {
    assertReadEnabled();
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    pt = toWorld(point2d(index));
    return Acad::eOk;
}

// Moves the vertex within the plane. Its bulge stays, so adjoining arcs keep their included angle
// and change their radius.
Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& pt) {
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    if (!std::isfinite(pt.x) || !std::isfinite(pt.y)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_verts[index].x = pt.x;
    m_verts[index].y = pt.y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
    assertReadEnabled();
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    bulge = m_verts[index].bulge;
    return Acad::eOk;
}

// The bulge shapes the segment from this vertex to the next. On the last vertex of an open
// polyline it is stored but bends nothing until the polyline is closed.
Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    if (!std::isfinite(bulge)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_verts[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const {
    assertReadEnabled();
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    const Widths w = widthsAt(index);
    startWidth = w.start;
    endWidth = w.end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
    if (index >= m_verts.size()) return Acad::eInvalidIndex;
    if (!validWidth(startWidth) || !validWidth(endWidth)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Values equal to the constant width need no entries of their own, so the compact form is
    // kept.
    if (m_widths.empty() && startWidth == m_constWidth && endWidth == m_constWidth) return Acad::eOk;
    ensureWidths();
    m_widths[index] = Widths{startWidth, endWidth};
    return Acad::eOk;
}

// ---- properties ----

Adesk::Boolean AcDbPolyline::isClosed() const { assertReadEnabled(); return m_closed; }
Adesk::Boolean AcDbPolyline::hasPlinegen() const { assertReadEnabled(); return m_plinegen; }
double AcDbPolyline::elevation() const { assertReadEnabled(); return m_elevation; }
double AcDbPolyline::thickness() const { assertReadEnabled(); return m_thickness; }
AcGeVector3d AcDbPolyline::normal() const { assertReadEnabled(); return m_normal; }

// Adds or removes the segment from the last vertex back to the first, leaving the vertices alone.
// The end parameter moves with it: for four vertices from 3 to 4 on closing.
void AcDbPolyline::setClosed(Adesk::Boolean closed) {
    assertWriteEnabled();
    m_closed = closed;
}

void AcDbPolyline::setPlinegen(Adesk::Boolean plinegen) {
    assertWriteEnabled();
    m_plinegen = plinegen;
}

void AcDbPolyline::setElevation(double elevation) {
    // There is no status to return, so a value that is not finite is ignored silently.
    if (!std::isfinite(elevation)) return;
    assertWriteEnabled();
    m_elevation = elevation;
}

Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
    if (!std::isfinite(thickness)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

// Stored at unit length. The vertices keep their plane coordinates, so the polyline moves in world
// space along with its coordinate system.
Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
    if (!validWidth(width)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // The entries must go, since widthsAt prefers them to m_constWidth for as long as any exist.
    m_widths.clear();
    m_widths.shrink_to_fit();
    m_constWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
    assertReadEnabled();
    if (m_widths.empty()) {
        width = m_constWidth;
        return Acad::eOk;
    }
    // Per-vertex entries may still agree. Their common value is then reported, even if
    // m_constWidth holds something else.
    const double w = m_widths.front().start;
    for (const Widths& x : m_widths)
        if (x.start != w || x.end != w) return Acad::eNotApplicable;
    width = w;
    return Acad::eOk;
}

// A result of 0.0 can mean zero width or differing widths; getConstantWidth tells the two apart by
// its status.
double AcDbPolyline::constantWidth() const {
    double w = 0.0;
    return getConstantWidth(w) == Acad::eOk ? w : 0.0;
}

// ---- segments ----

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
    assertReadEnabled();
    if (m_verts.empty()) return kEmpty;
    // Has to come before the numSegs() test, which would answer kEmpty for a lone vertex because
    // it has no segments.
    if (m_verts.size() == 1) return index == 0 ? kPoint : kEmpty;
    if (index >= numSegs()) return kEmpty;
    const AcGePoint2d a = point2d(index), b = point2d(nextIndex(index));
    // Tested before the bulge, so a segment of no length is kCoincident even when its vertex has a
    // bulge.
    if (a.isEqualTo(b)) return kCoincident;
    return zk::ge::isStraightSegment(a, b, m_verts[index].bulge) ? kLine : kArc;
}

// A kCoincident segment passes and comes back as a line of zero length; an arc is refused with a
// different status from a bad index.
Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const {
    const SegType t = segType(index);
    if (t == kEmpty || t == kPoint) return Acad::eInvalidIndex;
    if (t == kArc) return Acad::eInvalidInput;
    ln.set(point2d(index), point2d(nextIndex(index)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const {
    AcGeLineSeg2d seg;
    Acad::ErrorStatus es = getLineSegAt(index, seg);
    if (es == Acad::eOk) ln.set(toWorld(seg.startPoint()), toWorld(seg.endPoint()));
    return es;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const {
    const SegType t = segType(index);
    if (t == kEmpty || t == kPoint) return Acad::eInvalidIndex;
    if (t != kArc) return Acad::eInvalidInput;
    // The result is dereferenced at once, which rests on segType answering kArc just for segments
    // that bulgeArc can turn into an arc. A negative sweep becomes the clockwise flag.
    const auto a = zk::ge::bulgeArc(point2d(index), point2d(nextIndex(index)), m_verts[index].bulge);
    arc = AcGeCircArc2d(a->center(), a->radius(), normalizeAngle(a->startAngle()), normalizeAngle(a->endAngle()),
                        a->sweep() < 0.0, a->startPoint(), a->endPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
    AcGeCircArc2d a;
    Acad::ErrorStatus es = getArcSegAt(index, a);
    if (es != Acad::eOk) return es;
    const Ocs ocs(m_normal);
    const AcGePoint3d c = toWorld(a.center());
    const double sweep = std::abs(zk::ge::bulgeIncludedAngle(m_verts[index].bulge));
    // A clockwise arc gets the opposite normal, so the sweep can stay positive. Angles count from
    // the direction centre to start point, hence 0 to sweep. A bulge of -1, a half circle, becomes
    // 0 to pi about the reversed normal and still runs from this vertex to the next.
    arc = AcGeCircArc3d(c, a.isClockWise() ? -ocs.n : ocs.n, toWorld(a.startPoint()) - c, a.radius(), 0.0, sweep);
    return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& pt, double& param) const {
    assertReadEnabled();
    if (index >= numSegs()) return Adesk::kFalse;
    const AcGePoint2d a = point2d(index), b = point2d(nextIndex(index));
    const double bulge = m_verts[index].bulge;
    // Finds the nearest parameter first and then measures how far the point there is from pt. The
    // tolerance grows with the size of the coordinates, elevation included.
    const double t = zk::ge::segmentParamOf(a, b, bulge, pt);
    const AcGePoint2d c = zk::ge::segmentPointAt(a, b, bulge, t);
    const double mag = std::max({std::abs(pt.x), std::abs(pt.y), std::abs(m_elevation)});
    if (c.distanceTo(pt) > zk::db::onCurveTol(mag)) return Adesk::kFalse;
    // Turns the fraction into a parameter of the whole polyline: the middle of segment 2 is 2.5.
    // When the point is off the segment, param is left as it was.
    param = index + t;
    return Adesk::kTrue;
}

Adesk::Boolean AcDbPolyline::hasBulges() const {
    assertReadEnabled();
    // Looks at the vertices and not the segments, so a bulge on the last vertex of an open
    // polyline counts although it bends nothing.
    return std::any_of(m_verts.begin(), m_verts.end(), [](const Vertex& v) { return v.bulge != 0.0; });
}

Adesk::Boolean AcDbPolyline::hasWidth() const {
    assertReadEnabled();
    if (m_widths.empty()) return m_constWidth != 0.0;
    return std::any_of(m_widths.begin(), m_widths.end(), [](const Widths& w) { return w.start != 0.0 || w.end != 0.0; });
}

// Zero-length segments do not count as arcs, whatever their bulge, and a polyline without segments
// answers true.
Adesk::Boolean AcDbPolyline::isOnlyLines() const {
    for (unsigned int i = 0; i < numSegs(); ++i)
        if (segType(i) == kArc) return Adesk::kFalse;
    return Adesk::kTrue;
}

// With reuse the first numVerts vertices stay and the list never grows; without it the list is
// emptied and memory reserved. Either way the closed flag, the plane and the constant width
// remain.
Acad::ErrorStatus AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts) {
    assertWriteEnabled();
    if (reuse) {
        if (numVerts < m_verts.size()) {
            m_verts.resize(numVerts);
            if (!m_widths.empty()) m_widths.resize(numVerts);
        }
        return Acad::eOk;
    }
    m_verts.clear();
    m_widths.clear();
    m_verts.reserve(numVerts);
    return Acad::eOk;
}

// ---- curve interface ----

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    // One unit per segment, so a single vertex has the range 0 to 0.
    param = numSegs();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getStartPoint(AcGePoint3d& point) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    point = toWorld(point2d(0));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getEndPoint(AcGePoint3d& point) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    // A closed polyline ends where it starts, on the first vertex.
    point = toWorld(point2d(m_closed ? 0 : static_cast<unsigned int>(m_verts.size() - 1)));
    return Acad::eOk;
}

// The segment of a parameter and the fraction within it; false outside the range.
static bool splitParam(double param, unsigned int segs, unsigned int& seg, double& frac) {
    // Written as a negation so that NaN, which fails each comparison, is refused as well.
    if (!(param >= -kParamSlack && param <= segs + kParamSlack)) return false;
    param = std::clamp(param, 0.0, static_cast<double>(segs));
    // The end parameter falls on the end of the last segment, since no segment starts there: with
    // 2 segments, 2.0 gives seg 1 and frac 1.0. An inner vertex belongs to the segment that leaves
    // it: with 3 segments, 1.0 gives seg 1 and frac 0.
    seg = segs == 0 ? 0 : std::min(static_cast<unsigned int>(param), segs - 1);
    frac = segs == 0 ? 0.0 : param - seg;
    return true;
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    unsigned int seg = 0;
    double frac = 0.0;
    if (!splitParam(param, numSegs(), seg, frac)) return Acad::eInvalidInput;
    if (numSegs() == 0) {
        point = toWorld(point2d(0));
        return Acad::eOk;
    }
    point = toWorld(zk::ge::segmentPointAt(point2d(seg), point2d(nextIndex(seg)), m_verts[seg].bulge, frac));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    const AcGePoint3d o = Ocs(m_normal).toOcs(point);
    const double tol = zk::db::onCurveTol(zk::db::magnitudeOf(point));
    // The segment tests below are purely two-dimensional, so a point above or below the plane has
    // to be refused here.
    if (std::abs(o.z - m_elevation) > tol) return Acad::eInvalidInput;
    const AcGePoint2d q(o.x, o.y);
    if (numSegs() == 0) {
        if (q.distanceTo(point2d(0)) > tol) return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    // The first matching segment wins. Where the polyline crosses itself the lower parameter is
    // returned, and vertex 1 is found as the end of segment 0, giving 0 + 1 = 1.
    for (unsigned int i = 0; i < numSegs(); ++i)
        if (onSegAt(i, q, param)) return Acad::eOk;
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    unsigned int seg = 0;
    double frac = 0.0;
    if (!splitParam(param, numSegs(), seg, frac)) return Acad::eInvalidInput;
    dist = 0.0;
    if (numSegs() == 0) return Acad::eOk;
    // Adds the whole segments before the parameter and then the share of its own. With lengths 3
    // and 4, parameter 1.5 gives 3 + 0.5 * 4 = 5. getParamAtDist is the inverse and also takes
    // length as proportional to the parameter within a segment.
    for (unsigned int i = 0; i < seg; ++i) dist += segLength(i);
    dist += frac * segLength(seg);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    // The negated comparison refuses NaN; the second test refuses positive infinity.
    if (!(dist >= -kParamSlack) || !std::isfinite(dist)) return Acad::eInvalidInput;
    double acc = 0.0;
    for (unsigned int i = 0; i < numSegs(); ++i) {
        const double len = segLength(i);
        if (dist <= acc + len) {
            // With lengths 3 and 4, distance 5 reaches segment 1 with acc at 3 and gives 1 + 2 / 4
            // = 1.5. The maximum lifts a slightly negative distance to 0, and a segment of no
            // length yields its start and avoids a division by zero.
            param = i + (len > 0.0 ? std::max(dist - acc, 0.0) / len : 0.0);
            return Acad::eOk;
        }
        acc += len;
    }
    // Rounding in the sum can leave the full length just short of dist, so a small excess still
    // counts as the end. The allowance grows with the length: at 1e6 it is 1e-6 and no longer
    // 1e-9. A lone vertex also arrives here, with acc at 0.
    if (dist > acc + std::max(kParamSlack, acc * 1e-12)) return Acad::eInvalidInput;
    param = numSegs();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    unsigned int seg = 0;
    double frac = 0.0;
    if (!splitParam(param, numSegs(), seg, frac)) return Acad::eInvalidInput;
    if (numSegs() == 0) {
        firstDeriv = AcGeVector3d();
        return Acad::eOk;
    }
    const AcGePoint2d a = point2d(seg), b = point2d(nextIndex(seg));
    // The parameter advances by 1 over the whole segment, so the derivative carries the segment's
    // length. At an inner vertex splitParam selects the segment that leaves it, so the direction
    // there is that segment's.
    const AcGeVector2d t = zk::ge::segmentTangent(a, b, m_verts[seg].bulge, frac) * segLength(seg);
    const Ocs ocs(m_normal);
    // A direction has no position, so it is built from the plane's two axes without the elevation;
    // toWorld would add it.
    firstDeriv = ocs.u * t.x + ocs.v * t.y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                                  Adesk::Boolean extend) const {
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    // Height above the plane adds equally to the distance of each candidate, so comparing within
    // the plane finds the nearest point in space too.
    const AcGePoint2d q = toPlane(givenPnt);
    // Starting from the first vertex gives a single-vertex polyline its answer. On equal distances
    // the earlier candidate stays, because consider wants a strictly smaller one.
    AcGePoint2d best = point2d(0);
    double bestD = q.distanceTo(best);
    auto consider = [&](const AcGePoint2d& p) {
        const double d = q.distanceTo(p);
        if (d < bestD) {
            bestD = d;
            best = p;
        }
    };
    for (unsigned int i = 0; i < numSegs(); ++i)
        consider(zk::ge::segmentClosestPoint(point2d(i), point2d(nextIndex(i)), m_verts[i].bulge, q));
    // An open polyline extends beyond its first and last segments: lines straight on,
    // arcs around their circles.
    if (extend && !m_closed && numSegs() > 0) {
        // With a single segment both indices are 0 and the repeat changes nothing. The index i + 1
        // needs no wrapping because the polyline is open here.
        for (unsigned int i : {0u, numSegs() - 1}) {
            const AcGePoint2d a = point2d(i), b = point2d(i + 1);
            if (const auto arc = zk::ge::bulgeArc(a, b, m_verts[i].bulge)) {
                const AcGeVector2d d = q - arc->center();
                // From the centre the whole circle is equally far and there is no direction to
                // follow, so the candidate already found is kept.
                if (!d.isZeroLength()) consider(arc->center() + d.normal() * arc->radius());
            } else if (!a.isEqualTo(b)) {
                const AcGeVector2d d = b - a;
                consider(a + d * ((q - a).dotProduct(d) / d.lengthSqrd()));
            }
        }
    }
    pointOnCurve = toWorld(best);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPnt, const AcGeVector3d& direction,
                                                  AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
    if (direction.isZeroLength()) return Acad::eInvalidInput;
    if (m_verts.empty()) return Acad::eDegenerateGeometry;
    const Ocs ocs(m_normal);
    const AcGeVector3d d = direction.normal();
    const double along = d.dotProduct(ocs.n);
    if (std::abs(std::abs(along) - 1.0) <= 1e-12) {
        // Seen along the normal: drop the point into the plane along the direction.
        const double h = ocs.toOcs(givenPnt).z - m_elevation;
        // Dividing by along corrects the sign when looking against the normal. With height 5 and
        // along -1 the point moves by +5 along d, which points down, and lands in the plane.
        return getClosestPointTo(givenPnt - d * (h / along), pointOnCurve, extend);
    }
    if (numSegs() == 0) {
        pointOnCurve = toWorld(point2d(0));
        return Acad::eOk;
    }
    // Length of the part of w at right angles to the viewing direction, which is how far apart two
    // points appear when seen along d.
    auto across = [&](const AcGeVector3d& w) { return (w - d * w.dotProduct(d)).length(); };
    double bestT = 0.0, bestD = std::numeric_limits<double>::infinity();
    for (unsigned int i = 0; i < numSegs(); ++i) {
        // Each segment is searched over its own parameter interval, because the tangent can jump
        // at the vertices in between.
        const double t = zk::db::closestParam(*this, i, i + 1.0, givenPnt, d, 16);
        AcGePoint3d p;
        getPointAtParam(t, p);
        const double dist = across(p - givenPnt);
        if (dist < bestD) {
            bestD = dist;
            bestT = t;
        }
    }
    return getPointAtParam(bestT, pointOnCurve);
}

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
    const auto n = static_cast<unsigned int>(m_verts.size());
    double twice = 0.0;
    // Relative to the first vertex, so that large coordinates keep their precision.
    const AcGePoint2d o = n > 0 ? point2d(0) : AcGePoint2d();
    for (unsigned int i = 0; i < n; ++i) {
        // The wrapped index closes the outline from the last vertex to the first, so an open
        // polyline is measured as if joined by a straight line.
        const AcGeVector2d a = point2d(i) - o, b = point2d((i + 1) % n) - o;
        twice += a.x * b.y - a.y * b.x;
    }
    double signedArea = twice / 2;
    for (unsigned int i = 0; i < numSegs(); ++i) {
        if (const auto arc = zk::ge::bulgeArc(point2d(i), point2d(nextIndex(i)), m_verts[i].bulge)) {
            const double th = arc->sweep(), r = arc->radius();
            // Adds the area between arc and chord, signed by the sweep, so arcs bulging outward
            // add and those bulging inward subtract. Two closed vertices 2 apart with bulges of 1
            // have no polygon area, but each half circle adds 0.5 * 1 * pi, which makes pi, the
            // unit circle.
            signedArea += 0.5 * r * r * (th - std::sin(th));
        }
    }
    // The sum is negative for a clockwise outline; the area is reported without direction.
    area = std::abs(signedArea);
    return Acad::eOk;
}

// ---- drawing ----

namespace {

// Outline of a wide segment: the straight band or the annular band, widths varying
// linearly from start to end.
void wideOutline(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, double sw, double ew,
                 std::vector<AcGePoint2d>& out) {
    out.clear();
    if (const auto arc = zk::ge::bulgeArc(a, b, bulge)) {
        // One piece per 5 degrees of sweep and at least 4. A half circle takes 36 pieces, so 37
        // points on each side and 74 in the polygon.
        const int pieces = std::max(4, static_cast<int>(std::ceil(std::abs(arc->sweep()) / (M_PI / 36))));
        std::vector<AcGePoint2d> inner;
        for (int k = 0; k <= pieces; ++k) {
            const double f = static_cast<double>(k) / pieces;
            // The ends use the given vertices and not computed arc points, so rounding does not
            // shift them away from the neighbouring segments.
            const AcGePoint2d p = k == 0 ? a : (k == pieces ? b : arc->pointAtFraction(f));
            const AcGeVector2d radial = (p - arc->center()).normal();
            const double half = (sw + (ew - sw) * f) / 2;
            out.push_back(p + radial * half);
            inner.push_back(p - radial * half);
        }
        // The inner side is appended backwards so that the outline runs once around the band
        // instead of crossing itself.
        out.insert(out.end(), inner.rbegin(), inner.rend());
        return;
    }
    // The ends must differ, since a zero vector has no direction; subWorldDraw skips such segments
    // before calling. From (0,0) to (10,0) with widths 2 and 4 the corners are (0,1), (10,2),
    // (10,-2) and (0,-1).
    const AcGeVector2d left = (b - a).normal().perpVector();
    out = {a + left * (sw / 2), b + left * (ew / 2), b - left * (ew / 2), a - left * (sw / 2)};
}

}  // namespace

Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* mode) {
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    AcGiWorldGeometry& geom = mode->geometry();
    traits.setThickness(m_thickness);
    const Ocs ocs(m_normal);
    auto world = [&](const AcGePoint2d& p) { return ocs.toWorld(p.x, p.y, m_elevation); };
    // A lone vertex has no segments, so it is drawn as a polyline between two equal points.
    if (m_verts.size() == 1) {
        const AcGePoint3d pts[2] = {world(point2d(0)), world(point2d(0))};
        geom.polyline(2, pts, &m_normal);
        return Adesk::kTrue;
    }
    const bool wide = hasWidth();
    std::vector<AcGePoint3d> run;  // consecutive thin straight segments, drawn as one polyline
    // Must run before a wide segment or an arc and once after the loop. Otherwise the straight
    // segments after the interruption would be joined to those before it by a false line.
    auto flush = [&]() {
        if (run.size() >= 2) geom.polyline(static_cast<Adesk::UInt32>(run.size()), run.data(), &m_normal);
        run.clear();
    };
    std::vector<AcGePoint2d> outline;
    std::vector<AcGePoint3d> polygon;
    for (unsigned int i = 0; i < numSegs(); ++i) {
        const AcGePoint2d a = point2d(i), b = point2d(nextIndex(i));
        const double bulge = m_verts[i].bulge;
        const Widths w = wide ? widthsAt(i) : Widths{0.0, 0.0};
        if (w.start > 0.0 || w.end > 0.0) {
            flush();
            if (a.isEqualTo(b)) continue;
            wideOutline(a, b, bulge, w.start, w.end, outline);
            polygon.clear();
            for (const AcGePoint2d& p : outline) polygon.push_back(world(p));
            // Bands are filled whatever fill type is set, and the previous one is put back so that
            // later geometry is unaffected.
            const AcGiFillType fill = traits.fillType();
            traits.setFillType(kAcGiFillAlways);
            geom.polygon(static_cast<Adesk::UInt32>(polygon.size()), polygon.data());
            traits.setFillType(fill);
        } else if (const auto arc = zk::ge::bulgeArc(a, b, bulge)) {
            flush();
            // Drawn counter-clockwise from whichever end starts that way.
            const AcGePoint2d from = arc->sweep() > 0.0 ? a : b;
            const AcGePoint3d c = world(arc->center());
            geom.circularArc(c, arc->radius(), ocs.n, world(from) - c, std::abs(arc->sweep()));
        } else {
            // The start is added just for the first segment of a run, as later ones begin where
            // the previous one ended: three segments give four points.
            if (run.empty()) run.push_back(world(a));
            run.push_back(world(b));
        }
    }
    flush();
    return Adesk::kTrue;
}

// ---- editing ----

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform) {
    const auto px = zk::db::planarXform(xform, m_normal);
    // Returned before write access is asked for, so a refused transformation leaves the polyline
    // unchanged.
    if (!px) return Acad::eCannotScaleNonUniformly;
    assertWriteEnabled();
    // The old system and the old elevation are kept aside because m_elevation is overwritten
    // before the vertices are mapped, and they still need the old values to find their world
    // positions.
    const Ocs was(m_normal), now(px->normal);
    const double elevation = m_elevation;
    // The image plane is flat in the new system: the image of any point of the old plane
    // gives the new elevation.
    m_elevation = now.toOcs(xform * was.toWorld(0.0, 0.0, elevation)).z;
    for (Vertex& v : m_verts) {
        const AcGePoint3d o = now.toOcs(xform * was.toWorld(v.x, v.y, elevation));
        v.x = o.x;
        v.y = o.y;
        // When the mapping reverses the sense of rotation in the plane, arcs turn the other way,
        // which is the opposite sign of the bulge.
        if (px->reversed) v.bulge = -v.bulge;
    }
    for (Widths& w : m_widths) {
        w.start *= px->scale;
        w.end *= px->scale;
    }
    // Widths lie in the plane and take its scale, while the thickness runs along the normal and
    // has a factor of its own.
    m_constWidth *= px->scale;
    m_thickness *= px->normalScale;
    m_normal = px->normal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    const Ocs ocs(m_normal);
    for (unsigned int i = 0; i < numSegs(); ++i) {
        const AcGePoint2d a = point2d(i), b = point2d(nextIndex(i));
        if (a.isEqualTo(b)) continue;
        AcDbCurve* piece = nullptr;
        if (const auto arc = zk::ge::bulgeArc(a, b, m_verts[i].bulge)) {
            // The arc entity runs counter-clockwise from its start to its end angle, so a
            // clockwise segment swaps them: from 90 down to 0 degrees becomes 0 to 90. Normalizing
            // keeps both angles in one common range.
            const double sa = normalizeAngle((a - arc->center()).angle()), ea = normalizeAngle((b - arc->center()).angle());
            const AcGePoint3d c = ocs.toWorld(arc->center().x, arc->center().y, m_elevation);
            auto* e = arc->sweep() > 0.0 ? new AcDbArc(c, ocs.n, arc->radius(), sa, ea)
                                         : new AcDbArc(c, ocs.n, arc->radius(), ea, sa);
            e->setThickness(m_thickness);
            piece = e;
        } else {
            auto* e = new AcDbLine(toWorld(a), toWorld(b));
            e->setNormal(ocs.n);
            e->setThickness(m_thickness);
            piece = e;
        }
        piece->setPropertiesFrom(this);
        // The pieces are created with new and handed over as raw pointers; nothing here frees
        // them, so the caller must take charge of them. Widths are not passed on to the pieces.
        entitySet.append(piece);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    // Grips are added in vertex order, and subMoveGripPointsAt takes a grip index as a vertex
    // index. The two must stay in agreement.
    for (unsigned int i = 0; i < m_verts.size(); ++i) gripPoints.append(toWorld(point2d(i)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    if (indices.isEmpty()) return Acad::eOk;
    assertWriteEnabled();
    const Ocs ocs(m_normal);
    // Only the part of the offset within the plane is used, so dragging a grip cannot lift a
    // vertex out of the plane shared by the whole polyline.
    const double dx = offset.dotProduct(ocs.u), dy = offset.dotProduct(ocs.v);
    std::vector<bool> moved(m_verts.size(), false);
    for (int k = 0; k < indices.length(); ++k) {
        const int i = indices[k];
        // An index listed twice moves its vertex once, and indices outside the vertex list are
        // ignored.
        if (i < 0 || static_cast<size_t>(i) >= m_verts.size() || moved[i]) continue;
        moved[i] = true;
        m_verts[i].x += dx;
        m_verts[i].y += dy;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray&) const {
    if (m_verts.empty()) return Acad::eOk;
    const AcGePoint2d last = toPlane(lastPoint);
    // Modes that concern the polyline as a whole are answered here; the others fall through to the
    // loop over the segments.
    switch (osnapMode) {
        case AcDb::kOsModeEnd:
            for (unsigned int i = 0; i < m_verts.size(); ++i) snapPoints.append(toWorld(point2d(i)));
            return Acad::eOk;
        case AcDb::kOsModeStart: snapPoints.append(toWorld(point2d(0))); return Acad::eOk;
        case AcDb::kOsModeNear: {
            AcGePoint3d p;
            getClosestPointTo(pickPoint, p);
            snapPoints.append(p);
            return Acad::eOk;
        }
        default: break;
    }
    for (unsigned int i = 0; i < numSegs(); ++i) {
        const AcGePoint2d a = point2d(i), b = point2d(nextIndex(i));
        if (a.isEqualTo(b)) continue;
        const double bulge = m_verts[i].bulge;
        const auto arc = zk::ge::bulgeArc(a, b, bulge);
        switch (osnapMode) {
            case AcDb::kOsModeMid: snapPoints.append(toWorld(zk::ge::segmentPointAt(a, b, bulge, 0.5))); break;
            case AcDb::kOsModeCen:
                if (arc) snapPoints.append(toWorld(arc->center()));
                break;
            case AcDb::kOsModeQuad:
                if (arc)
                    for (int q = 0; q < 4; ++q)
                        if (arc->containsAngle(q * M_PI / 2, 0.0)) snapPoints.append(toWorld(arc->pointAtAngle(q * M_PI / 2)));
                break;
            case AcDb::kOsModePerp:
                if (arc) {
                    const AcGeVector2d d = last - arc->center();
                    if (d.isZeroLength()) break;
                    // The line from the last point through the centre meets the circle at right
                    // angles on the near and on the far side. Both are offered if the arc reaches
                    // them.
                    for (double t : {d.angle(), d.angle() + M_PI})
                        if (arc->containsAngle(t, 0.0)) snapPoints.append(toWorld(arc->pointAtAngle(t)));
                } else {
                    const AcGeVector2d d = b - a;
                    const double t = (last - a).dotProduct(d) / d.lengthSqrd();
                    // Outside 0 to 1 the foot of the perpendicular lies beyond the ends of the
                    // segment.
                    if (t >= 0.0 && t <= 1.0) snapPoints.append(toWorld(a + d * t));
                }
                break;
            case AcDb::kOsModeTan:
                if (arc) {
                    const AcGeVector2d d = last - arc->center();
                    // Tangents exist only from outside the circle. The test also keeps the
                    // argument of acos below 1.
                    if (!(d.length() > arc->radius())) break;
                    // The radius at the tangent point is perpendicular to the line of sight, so
                    // its angle from the centre line has the cosine radius over distance. Radius 1
                    // at distance 2 gives 60 degrees to either side.
                    const double off = std::acos(arc->radius() / d.length());
                    for (double t : {d.angle() + off, d.angle() - off})
                        if (arc->containsAngle(t, 0.0)) snapPoints.append(toWorld(arc->pointAtAngle(t)));
                }
                break;
            default: return Acad::eOk;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    if (m_verts.empty()) return Acad::eInvalidExtents;
    const Ocs ocs(m_normal);
    // Exact comparison on purpose of the shortcut below: plane axes can stand for world axes only
    // when the normal is precisely the z axis.
    const bool flat = ocs.n.x == 0.0 && ocs.n.y == 0.0 && ocs.n.z == 1.0;
    const bool wide = hasWidth();
    AcDbExtents e;
    // Gives a polyline of one vertex its extents, since the loop has no segment to add.
    e.addPoint(toWorld(point2d(0)));
    for (unsigned int i = 0; i < numSegs(); ++i) {
        const AcGePoint2d a = point2d(i), b = point2d(nextIndex(i));
        const double bulge = m_verts[i].bulge;
        // The larger half width is applied along the whole segment, so the box may be bigger than
        // the band but does not cut it off.
        const double half = wide ? std::max(widthsAt(i).start, widthsAt(i).end) / 2 : 0.0;
        AcDbExtents seg;
        if (flat || bulge == 0.0) {
            const zk::ge::Extents2d box = zk::ge::segmentExtents(a, b, bulge);
            if (flat) {
                seg.set(AcGePoint3d(box.min.x - half, box.min.y - half, m_elevation),
                        AcGePoint3d(box.max.x + half, box.max.y + half, m_elevation));
            } else {
                seg.addPoint(toWorld(a));
                seg.addPoint(toWorld(b));
            }
        } else if (const auto arc = zk::ge::bulgeArc(a, b, bulge)) {
            const AcGePoint2d from = arc->sweep() > 0.0 ? a : b;
            const AcGePoint3d c = toWorld(arc->center());
            // In a tilted plane the extremes of an arc do not line up with the 2D box, so they are
            // found in space. The arc is passed counter-clockwise, from whichever end starts that
            // way.
            zk::db::addArcExtents(seg, c, arc->radius(), ocs, ocs.angleOf(toWorld(from) - c), std::abs(arc->sweep()));
        } else {
            seg.addPoint(toWorld(a));
            seg.addPoint(toWorld(b));
        }
        if (!flat && half > 0.0) {
            // Each call stretches the box by the shifted copy of itself, so one is needed for the
            // upper side and one for the lower.
            seg.expandBy(AcGeVector3d(half, half, half));
            seg.expandBy(AcGeVector3d(-half, -half, -half));
        }
        e.addExt(seg);
    }
    zk::db::addThickness(e, ocs.n, m_thickness);
    extents = e;
    return Acad::eOk;
}

// ---- filing ----

namespace {
// Leaves the value alone and merely answers whether it is finite; the field table uses it for
// elevation and thickness.
bool keepFinite(double& v) { return std::isfinite(v); }
}  // namespace

namespace zk::db {
template <>
struct FieldsOf<AcDbPolyline> {
    using P = AcDbPolyline;
    // The vertex count 90 (written anew, read as a hint) and the flags 70: closed, linetype
    // generation.
    static constexpr Groups<P> head{[](const P& p, AcDbDxfFiler* f) {
                                        f->writeInt(90, static_cast<Adesk::Int64>(p.m_verts.size()));
                                        // A closed polyline with linetype generation writes 1 +
                                        // 128 = 129.
                                        f->writeInt(70, (p.m_closed ? 1 : 0) | (p.m_plinegen ? 128 : 0));
                                    },
                                    [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                        if (item.code == 90) {
                                            const Adesk::Int64 n = f->toInt(item);
                                            // The reservation is capped at 1048576 vertices, so a
                                            // wrong count cannot claim huge memory. Longer lists
                                            // still load, because the vertices are appended one by
                                            // one.
                                            if (n > 0) p.m_verts.reserve(static_cast<size_t>(std::min<Adesk::Int64>(n, 1 << 20)));
                                            return true;
                                        }
                                        if (item.code != 70) return false;
                                        const Adesk::Int64 flags = f->toInt(item);
                                        p.m_closed = (flags & 1) != 0;
                                        p.m_plinegen = (flags & 128) != 0;
                                        return true;
                                    }};
    // The constant width 43, written when the vertices have no widths of their own.
    static constexpr Groups<P> width{[](const P& p, AcDbDxfFiler* f) {
                                         if (p.m_widths.empty()) f->writeDouble(43, p.m_constWidth);
                                     },
                                     [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                         if (item.code != 43) return false;
                                         const double w = f->toDouble(item);
                                         // An invalid width is dropped but the group still counts
                                         // as handled, so the earlier value stays.
                                         if (validWidth(w)) p.m_constWidth = w;
                                         return true;
                                     }};
    // Vertices start at each 10 group; the 40, 41 and 42 groups after it belong to that vertex.
    // A vertex without widths has the constant width.
    static constexpr Groups<P> vertices{
        [](const P& p, AcDbDxfFiler* f) {
            for (unsigned int i = 0; i < p.m_verts.size(); ++i) {
                f->writePoint2d(10, p.point2d(i));
                if (!p.m_widths.empty()) {
                    f->writeDouble(40, p.m_widths[i].start);
                    f->writeDouble(41, p.m_widths[i].end);
                }
                if (p.m_verts[i].bulge != 0.0) f->writeDouble(42, p.m_verts[i].bulge);
            }
        },
        [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
            switch (item.code) {
                case 10: {
                    const AcGePoint3d pt = f->toPoint(item);
                    // The bulge starts at 0 because the writer leaves out group 42 for straight
                    // segments.
                    p.m_verts.push_back(P::Vertex{pt.x, pt.y, 0.0});
                    if (!p.m_widths.empty()) p.m_widths.push_back(P::Widths{p.m_constWidth, p.m_constWidth});
                    return true;
                }
                case 40:
                case 41: {
                    // Without a vertex before it the value has no owner, so the group is reported
                    // as not handled.
                    if (p.m_verts.empty()) return false;
                    const double w = f->toDouble(item);
                    if (!validWidth(w)) return true;
                    // Compares with the constant width known so far, so group 43 must have been
                    // read before the vertices for this to hold.
                    if (p.m_widths.empty() && w == p.m_constWidth) return true;
                    // Room for as many widths as the vertex count announced.
                    if (p.m_widths.empty()) p.m_widths.reserve(p.m_verts.capacity());
                    // Gives the vertices read so far their constant widths, after which the last
                    // entry is that of the current vertex. With constant width 0 and three
                    // vertices, a 40 group of 0.5 leaves {0, 0}, {0, 0}, {0.5, 0}, and a 41 group
                    // then sets the end.
                    p.ensureWidths();
                    (item.code == 40 ? p.m_widths.back().start : p.m_widths.back().end) = w;
                    return true;
                }
                case 42: {
                    if (p.m_verts.empty()) return false;
                    const double b = f->toDouble(item);
                    if (std::isfinite(b)) p.m_verts.back().bulge = b;
                    return true;
                }
                case 91: return true;  // vertex identifiers of newer files: not kept
                default: return false;
            }
        },
        [](const P& p, AcDbDwgFiler* f) {
            f->writeUInt32(static_cast<Adesk::UInt32>(p.m_verts.size()));
            // The structures are written as raw memory, so the layout of Vertex and Widths is part
            // of the stored format. Changing their members, or the order of these four writes,
            // would make existing data unreadable unless the reader can tell the forms apart.
            f->writeBytes(p.m_verts.data(), p.m_verts.size() * sizeof(P::Vertex));
            f->writeBool(!p.m_widths.empty());
            f->writeBytes(p.m_widths.data(), p.m_widths.size() * sizeof(P::Widths));
        },
        [](P& p, AcDbDwgFiler* f) {
            Adesk::UInt32 n = 0;
            bool hasWidths = false;
            if (f->readUInt32(&n) != Acad::eOk) return;
            // A count beyond what the filer holds cannot be read; refuse it before allocating.
            constexpr Adesk::UInt32 kMaxVerts = 1u << 28;
            if (n > kMaxVerts) {
                f->setFilerStatus(Acad::eFilerError);
                return;
            }
            p.m_verts.resize(n);
            f->readBytes(p.m_verts.data(), n * sizeof(P::Vertex));
            f->readBool(&hasWidths);
            // Sized to the vertex count or emptied, which keeps the two lists in step and discards
            // widths the object had before reading.
            p.m_widths.assign(hasWidths ? n : 0, P::Widths{0.0, 0.0});
            f->readBytes(p.m_widths.data(), p.m_widths.size() * sizeof(P::Widths));
        }};
    static constexpr FieldTable table{subclass("AcDbPolyline"),
                                      head,
                                      width,
                                      field(38, &P::m_elevation).omitWhen(isZero).mendWith(keepFinite),
                                      thicknessField(&P::m_thickness).mendWith(keepFinite),
                                      vertices,
                                      normalField(&P::m_normal),
                                      stored(&P::m_constWidth),
                                      stored(&P::m_closed),
                                      stored(&P::m_plinegen)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbPolyline, AcDbCurve)

