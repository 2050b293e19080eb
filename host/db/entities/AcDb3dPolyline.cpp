/*
 * Implements a 3D polyline whose vertices are subentities held in m_subs, with an optional spline
 * fit stored as extra vertices. Curve queries, drawing, exploding and snapping start from
 * drawnPoints, which picks the fitted vertices if there are some and otherwise the plain ones, and
 * several of them wrap the result in Path for parameter and length arithmetic. Editing goes the
 * other way: mainIndices finds the vertices a user controls, and straighten, splineFit and refit
 * rebuild the list from them. The type and closed flag must therefore agree with the vertices in
 * the list. The FieldsOf tables at the end map this state to DXF groups.
 */
#include "db/entities/AcDb3dPolyline.h"
#include <algorithm>
#include <cmath>
#include "db/entities/AcDbLine.h"
#include "db/entities/EntityFields.h"
#include "db/entities/PolylineFit.h"
#include "gi/AcGiWorldDraw.h"

// DXF uses VERTEX and POLYLINE for several kinds of polyline, so these names alone don't identify
// the 3D ones; the bits written in group 70 do.
ACRX_DEFINE_HOST_CLASS(AcDb3dPolylineVertex, AcDbVertex, L"VERTEX", ACRX_HOST_CTOR(AcDb3dPolylineVertex))
ACRX_DEFINE_HOST_CLASS(AcDb3dPolyline, AcDbCurve, L"POLYLINE", ACRX_HOST_CTOR(AcDb3dPolyline))

using zk::db::DxfItem;

namespace {
// Bits of group 70 on a vertex. The value 8 also appears among the polyline's bits below with
// another meaning, so the two sets must not be mixed.
constexpr int kVertexSplineFitted = 8, kVertexControl = 16, kVertex3d = 32;
// Bits of group 70 on the polyline itself.
constexpr int kClosed = 1, kSplineFitPoly = 4, k3dPolyline = 8;

// Gate for the fitting code: a simple polyline fails it, which is how refit knows there is nothing
// to regenerate.
bool isSplineType(AcDb::Poly3dType t) { return t == AcDb::k3dQuadSplinePoly || t == AcDb::k3dCubicSplinePoly; }

// Tolerance that grows with the largest coordinate, since doubles lose absolute precision far from
// the origin: 1e-9 for coordinates up to 1, but 1e-3 for a coordinate of 1,000,000.
double onPathTol(const AcGePoint3d& p) {
    return 1e-9 * std::max({1.0, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
}

// The drawn points as a path: segment i runs from pts[i] to pts[i + 1], parameter i at pts[i].
struct Path {
    // A closed polyline already has its first point repeated at the end here, so the methods below
    // need no closed flag.
    std::vector<AcGePoint3d> pts;
    // The size test comes first because size() is unsigned: subtracting 1 from an empty vector's
    // size would wrap to a huge count.
    size_t segments() const { return pts.size() < 2 ? 0 : pts.size() - 1; }
    double endParam() const { return static_cast<double>(segments()); }
    AcGePoint3d at(double t) const {
        if (pts.empty()) return AcGePoint3d::kOrigin;
        if (segments() == 0) return pts[0];
        t = std::clamp(t, 0.0, endParam());
        // The end parameter belongs to the last segment, not to one past it. With 3 points, t = 2
        // gives i = min(2, 1) = 1 and a fraction of 1, which lands on pts[2].
        const size_t i = std::min(static_cast<size_t>(t), segments() - 1);
        return pts[i] + (pts[i + 1] - pts[i]) * (t - static_cast<double>(i));
    }
    // Sums whole segments and then a fraction of the one containing t. With segments of length 3
    // and 4, t = 1.5 passes the first (d = 3) and returns 3 + 4 * 0.5 = 5.
    double lengthTo(double t) const {
        t = std::clamp(t, 0.0, endParam());
        double d = 0.0;
        for (size_t i = 0; i < segments(); ++i) {
            const double len = pts[i].distanceTo(pts[i + 1]);
            if (t <= i + 1.0) return d + len * (t - static_cast<double>(i));
            d += len;
        }
        return d;
    }
    // Parameter of the nearest point.
    double closest(const AcGePoint3d& q) const {
        double best = 0.0, bestDist = pts.empty() ? 0.0 : q.distanceTo(pts[0]);
        for (size_t i = 0; i < segments(); ++i) {
            const AcGeVector3d d = pts[i + 1] - pts[i];
            const double len2 = d.lengthSqrd();
            // Projects q onto the segment and clamps to its ends. Coincident neighbours have zero
            // length, so s is set to 0 instead of dividing by zero.
            const double s = len2 > 0.0 ? std::clamp((q - pts[i]).dotProduct(d) / len2, 0.0, 1.0) : 0.0;
            const double dist = q.distanceTo(pts[i] + d * s);
            // The strict comparison keeps the earliest of equally near points, so the shared start
            // and end of a closed path yields parameter 0, not the end parameter.
            if (dist < bestDist) {
                bestDist = dist;
                best = static_cast<double>(i) + s;
            }
        }
        return best;
    }
};
}  // namespace

// ---- AcDb3dPolylineVertex ----

AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const { return static_cast<AcDb::Vertex3dType>(m_type); }
void AcDb3dPolylineVertex::setVertexType(AcDb::Vertex3dType type) {
    assertWriteEnabled();
    m_type = static_cast<Adesk::UInt8>(type);
}
AcGePoint3d AcDb3dPolylineVertex::position() const { return m_position; }
Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& pos) {
    assertWriteEnabled();
    m_position = pos;
    return Acad::eOk;
}

namespace zk::db {
template <>
struct FieldsOf<AcDb3dPolylineVertex> {
    using V = AcDb3dPolylineVertex;
    // Flags 70: a 3D vertex, a control or a fitted one.
    static constexpr Groups<V> flags{[](const V& v, AcDbDxfFiler* f) {
                                         // The 3D bit is written for simple, control and fitted
                                         // vertices alike; the other two bits tell them apart.
                                         int bits = kVertex3d;
                                         if (v.vertexType() == AcDb::k3dControlVertex) bits |= kVertexControl;
                                         if (v.vertexType() == AcDb::k3dFitVertex) bits |= kVertexSplineFitted;
                                         f->writeInt(70, bits);
                                     },
                                     [](V& v, AcDbDxfFiler* f, const DxfItem& item) {
                                         if (item.code != 70) return false;
                                         const auto bits = f->toInt(item);
                                         // The control bit is tested first, so it wins if both
                                         // bits are set; with neither, the vertex is simple.
                                         v.m_type = (bits & kVertexControl)        ? AcDb::k3dControlVertex
                                                    : (bits & kVertexSplineFitted) ? AcDb::k3dFitVertex
                                                                                   : AcDb::k3dSimpleVertex;
                                         return true;
                                     }};
    static constexpr FieldTable table{subclass("AcDb3dPolylineVertex"), field(10, &V::m_position), flags,
                                      stored(&V::m_type)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDb3dPolylineVertex, AcDbVertex)

// ---- AcDb3dPolyline ----

AcDb3dPolyline::AcDb3dPolyline() = default;

// Appends a new vertex for each input point, in order, then runs the fit if a spline type is asked
// for. The vertices must be in the list by then, because the fit takes its control points from
// them.
AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, Adesk::Boolean closed)
    : m_closed(closed) {
    for (int i = 0; i < vertices.length(); ++i) m_subs.append(this, new AcDb3dPolylineVertex(vertices[i]), nullptr);
    if (type != AcDb::k3dSimplePoly) setPolyType(type);
}

AcDb3dPolyline::~AcDb3dPolyline() = default;

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* vertex) {
    // For callers that don't need the new vertex's id; it is received here and dropped.
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& vertexId, AcDb3dPolylineVertex* vertex) {
    assertWriteEnabled();
    return m_subs.append(this, vertex, &vertexId);
}

// The iterator is allocated with new, so the caller has to delete it.
AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const { return new AcDbObjectIterator(m_subs.items()); }

Acad::ErrorStatus AcDb3dPolyline::openVertex(AcDb3dPolylineVertex*& vertex, AcDbObjectId vertexId,
                                             AcDb::OpenMode mode, bool openErased) const {
    return acdbOpenObject(vertex, vertexId, mode, openErased);
}

Acad::ErrorStatus AcDb3dPolyline::openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const {
    return acdbOpenObject(seqEnd, m_subs.seqEndId(), mode);
}

// The erasing flag is passed on, so the vertices follow the polyline both when it is erased and
// when it is brought back.
Acad::ErrorStatus AcDb3dPolyline::subErase(bool erasing) { return m_subs.eraseWith(this, erasing); }

Acad::ErrorStatus AcDb3dPolyline::subClose() {
    m_subs.joinDatabase(this, true);
    return AcDbCurve::subClose();
}

AcDb::Poly3dType AcDb3dPolyline::polyType() const { return static_cast<AcDb::Poly3dType>(m_type); }

// Going simple drops the fit, while a spline type generates a new one. The segment count comes
// from splineSettings, but its cubic choice is ignored because the caller has named the type.
Acad::ErrorStatus AcDb3dPolyline::setPolyType(AcDb::Poly3dType type) {
    if (type == AcDb::k3dSimplePoly) return straighten();
    if (!isSplineType(type)) return Acad::eInvalidInput;
    bool cubic = true;
    int segs = 8;
    zk::db::splineSettings(database(), cubic, segs);
    return splineFit(type, static_cast<Adesk::Int16>(segs));
}

Acad::ErrorStatus AcDb3dPolyline::makeClosed() {
    assertWriteEnabled();
    // Must be set before refit, since splineFit hands m_closed to the point generator and a curve
    // fitted with the old value would have the wrong ends.
    m_closed = true;
    return refit();
}

Acad::ErrorStatus AcDb3dPolyline::makeOpen() {
    assertWriteEnabled();
    m_closed = false;
    return refit();
}

Adesk::Boolean AcDb3dPolyline::isClosed() const { return m_closed; }

// Snapshot with exactly one entry per list position, so an index into it is also valid for m_subs.
// Erased or foreign entries stay as placeholders of type -1 rather than being left out, which
// would shift the indices.
std::vector<AcDb3dPolyline::VertexData> AcDb3dPolyline::vertexData() const {
    std::vector<VertexData> out;
    out.reserve(m_subs.size());
    for (size_t i = 0; i < m_subs.size(); ++i) {
        const auto* v = AcDb3dPolylineVertex::cast(m_subs.at(i));
        // A null id doesn't count as erased: a vertex that has no id yet is still a live part of
        // the polyline.
        const bool gone = v == nullptr || (!m_subs.idAt(i).isNull() && m_subs.idAt(i).isErased());
        out.push_back({gone ? AcGePoint3d::kOrigin : v->position(), gone ? -1 : static_cast<int>(v->vertexType())});
    }
    return out;
}

// Returns list positions of the vertices that define the shape, skipping erased and fitted ones.
// Types control, fit, fit, control give {0, 3}. If fitted vertices are the only live ones, they
// are returned instead, so the polyline isn't treated as empty.
std::vector<size_t> AcDb3dPolyline::mainIndices(const std::vector<VertexData>& v) const {
    std::vector<size_t> main, all;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i].type < 0) continue;
        all.push_back(i);
        if (v[i].type != AcDb::k3dFitVertex) main.push_back(i);
    }
    return main.empty() ? all : main;
}

// Fitted vertices replace the control ones in the drawing; simple and control vertices are drawn
// when there is no fit.
std::vector<AcGePoint3d> AcDb3dPolyline::drawnPoints() const {
    const auto v = vertexData();
    std::vector<AcGePoint3d> fit, plain;
    for (const auto& d : v) {
        if (d.type == AcDb::k3dFitVertex) fit.push_back(d.position);
        else if (d.type >= 0) plain.push_back(d.position);
    }
    std::vector<AcGePoint3d> pts = fit.empty() ? plain : fit;
    // Repeating the first point turns the closing edge into an ordinary segment: 4 vertices give 5
    // points and an end parameter of 4. A single point is not repeated, as that would add a
    // zero-length segment.
    if (m_closed && pts.size() > 1) pts.push_back(pts.front());
    return pts;
}

// Undoes a fit: the main vertices become simple again and are listed by their old position for
// replace, while fitted ones are left out of the list.
Acad::ErrorStatus AcDb3dPolyline::straighten() {
    assertWriteEnabled();
    const auto v = vertexData();
    std::vector<zk::db::SubentityList::Item> items;
    for (size_t i : mainIndices(v)) {
        m_subs.modifyAt(i, [](AcDbEntity* e) {
            if (auto* vx = AcDb3dPolylineVertex::cast(e)) vx->setVertexType(AcDb::k3dSimpleVertex);
        });
        items.push_back({static_cast<long>(i), nullptr});
    }
    m_subs.replace(this, items);
    m_type = AcDb::k3dSimplePoly;
    return Acad::eOk;
}

// Takes both the curve kind and the segment count from splineSettings; 8 cubic segments are the
// starting values passed in.
Acad::ErrorStatus AcDb3dPolyline::splineFit() {
    bool cubic = true;
    int segs = 8;
    zk::db::splineSettings(database(), cubic, segs);
    return splineFit(cubic ? AcDb::k3dCubicSplinePoly : AcDb::k3dQuadSplinePoly, static_cast<Adesk::Int16>(segs));
}

Acad::ErrorStatus AcDb3dPolyline::splineFit(AcDb::Poly3dType splineType, Adesk::Int16 splineSegs) {
    // Checked before anything is modified, so bad arguments leave the vertices and type as they
    // were.
    if (!isSplineType(splineType) || splineSegs < 1) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Taken before the loop retypes vertices, so old fitted vertices are still recognisable and
    // are kept out of the control points.
    const auto v = vertexData();
    const auto main = mainIndices(v);
    std::vector<zk::db::SubentityList::Item> items;
    std::vector<AcGePoint3d> ctl;
    for (size_t i : main) {
        m_subs.modifyAt(i, [](AcDbEntity* e) {
            if (auto* vx = AcDb3dPolylineVertex::cast(e)) vx->setVertexType(AcDb::k3dControlVertex);
        });
        items.push_back({static_cast<long>(i), nullptr});
        ctl.push_back(v[i].position);
    }
    // With fewer than two control points there is no curve to compute. The type is still set, and
    // drawnPoints falls back to the control vertices.
    if (ctl.size() >= 2) {
        const int degree = splineType == AcDb::k3dQuadSplinePoly ? 2 : 3;
        for (const AcGePoint3d& p : zk::db::splineFitPoints(ctl, degree, splineSegs, m_closed)) {
            auto* fit = new AcDb3dPolylineVertex(p);
            fit->setVertexType(AcDb::k3dFitVertex);
            // Position -1 marks an entry that is not in the old list; the new vertex travels with
            // it. Kept vertices carry their old position and a null pointer.
            items.push_back({-1, fit});
        }
    }
    m_subs.replace(this, items);
    m_type = static_cast<Adesk::UInt8>(splineType);
    return Acad::eOk;
}

// Regenerates the fitted vertices after the control points or the closed flag change; a simple
// polyline has none and returns at once.
Acad::ErrorStatus AcDb3dPolyline::refit() {
    if (!isSplineType(polyType())) return Acad::eOk;
    // Keep the segment count the fit was made with.
    const auto v = vertexData();
    const size_t n = mainIndices(v).size();
    size_t fits = 0;
    for (const auto& d : v) fits += d.type == AcDb::k3dFitVertex;
    // Two main vertices are the minimum, which also keeps n - 1 from being zero in the open case.
    if (n >= 2 && fits > 0) {
        // An open curve has one point more than its segments, hence the subtractions: 4 control
        // and 25 fitted vertices give 24 / 3 = 8. A closed one has as many spans as control
        // points, so 32 fitted vertices over 4 give 8.
        const size_t segs = m_closed ? fits / n : (fits - 1) / (n - 1);
        // The upper bound keeps the cast to Adesk::Int16 from overflowing.
        if (segs >= 1 && segs <= 32767) return splineFit(polyType(), static_cast<Adesk::Int16>(segs));
    }
    // Reached when no usable count can be derived, for example before a first fit. The polyline
    // keeps its own spline type, and cubic is unused.
    bool cubic = true;
    int segs = 8;
    zk::db::splineSettings(database(), cubic, segs);
    return splineFit(polyType(), static_cast<Adesk::Int16>(segs));
}

// ---- curve interface ----

Acad::ErrorStatus AcDb3dPolyline::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getEndParam(double& param) const {
    const Path path{drawnPoints()};
    if (path.pts.empty()) return Acad::eDegenerateGeometry;
    param = path.endParam();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
    const Path path{drawnPoints()};
    // Rounding error of up to 1e-9 beyond either end is accepted, and at() then clamps it to the
    // end point.
    if (path.pts.empty() || param < -1e-9 || param > path.endParam() + 1e-9) return Acad::eInvalidInput;
    point = path.at(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    const Path path{drawnPoints()};
    if (path.pts.empty()) return Acad::eInvalidInput;
    const double t = path.closest(point);
    // closest returns a parameter even for a point far off the curve, so the distance check is
    // what rejects such points.
    if (path.at(t).distanceTo(point) > onPathTol(point)) return Acad::eInvalidInput;
    param = t;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getDistAtParam(double param, double& dist) const {
    const Path path{drawnPoints()};
    if (path.pts.empty() || param < -1e-9 || param > path.endParam() + 1e-9) return Acad::eInvalidInput;
    dist = path.lengthTo(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getParamAtDist(double dist, double& param) const {
    const Path path{drawnPoints()};
    const double total = path.lengthTo(path.endParam());
    // The tolerance scales with the total length, passed as a coordinate, because the rounding
    // error of the sum grows with it.
    if (path.pts.empty() || dist < -1e-9 || dist > total + onPathTol(AcGePoint3d(total, 0, 0))) return Acad::eInvalidInput;
    double d = 0.0;
    for (size_t i = 0; i < path.segments(); ++i) {
        const double len = path.pts[i].distanceTo(path.pts[i + 1]);
        if (dist <= d + len) {
            // Inverse of lengthTo: with lengths 3 and 4, a distance of 5 falls in segment 1 and
            // gives 1 + (5 - 3) / 4 = 1.5. A zero-length segment maps to its start.
            param = static_cast<double>(i) + (len > 0.0 ? (dist - d) / len : 0.0);
            return Acad::eOk;
        }
        d += len;
    }
    // Reached when dist slightly exceeds the summed length, or when the path is a single point.
    param = path.endParam();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    const Path path{drawnPoints()};
    if (path.segments() == 0 || param < -1e-9 || param > path.endParam() + 1e-9) return Acad::eInvalidInput;
    // At an inner vertex the following segment is used, and at the end the last one. The max with
    // 0 matters because converting a negative double to size_t is undefined.
    const size_t i = std::min(static_cast<size_t>(std::max(param, 0.0)), path.segments() - 1);
    // One unit of parameter covers one segment, so the derivative is the whole segment vector, not
    // a unit vector.
    firstDeriv = path.pts[i + 1] - path.pts[i];
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean) const {
    const Path path{drawnPoints()};
    if (path.pts.empty()) return Acad::eDegenerateGeometry;
    pointOnCurve = path.at(path.closest(givenPnt));
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getArea(double& area) const {
    // Newell's normal of the outline: its length is twice the area.
    const auto pts = drawnPoints();
    AcGeVector3d n;
    for (size_t i = 0; i + 1 < pts.size(); ++i) n += pts[i].asVector().crossProduct(pts[i + 1].asVector());
    // A closed outline already contains this edge through its repeated first point; an open one is
    // closed here for the area alone. The unit square sums to a normal of length 2, giving area 1.
    if (!pts.empty() && !m_closed) n += pts.back().asVector().crossProduct(pts.front().asVector());
    area = n.length() / 2.0;
    return Acad::eOk;
}

// ---- drawing and editing ----

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* mode) {
    const auto pts = drawnPoints();
    if (pts.size() == 1) {
        // A lone point is sent as a zero-length polyline, since one point makes no segment.
        const AcGePoint3d dot[2] = {pts[0], pts[0]};
        mode->geometry().polyline(2, dot);
    } else if (!pts.empty()) {
        mode->geometry().polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDb3dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    const auto pts = drawnPoints();
    if (pts.empty()) return Acad::eInvalidExtents;
    AcDbExtents ext;
    for (const auto& p : pts) ext.addPoint(p);
    extents = ext;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    const auto pts = drawnPoints();
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // Coincident neighbours would give a zero-length line, so they are skipped. The closing
        // edge of a closed polyline is in pts and becomes a line too.
        if (pts[i].isEqualTo(pts[i + 1])) continue;
        auto* line = new AcDbLine(pts[i], pts[i + 1]);
        line->setPropertiesFrom(this);
        entitySet.append(line);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    const auto v = vertexData();
    // Grips sit on the main vertices, not on the fitted ones. Their order is what
    // subMoveGripPointsAt relies on to turn a grip index back into a vertex.
    for (size_t i : mainIndices(v)) gripPoints.append(v[i].position);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    // Same order as in subGetGripPoints. It can be computed once because moving vertices changes
    // neither their types nor their places in the list.
    const auto main = mainIndices(vertexData());
    for (int k = 0; k < indices.length(); ++k) {
        const int g = indices[k];
        // Indices that match no grip are skipped, and the remaining ones are still applied.
        if (g < 0 || static_cast<size_t>(g) >= main.size()) continue;
        m_subs.modifyAt(main[static_cast<size_t>(g)], [&](AcDbEntity* e) {
            if (auto* vx = AcDb3dPolylineVertex::cast(e)) vx->setPosition(vx->position() + offset);
        });
    }
    // Called once after the whole batch, so the fitted vertices follow the moved control points
    // without a fit per grip.
    return refit();
}

Acad::ErrorStatus AcDb3dPolyline::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d&,
                                                    const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray&) const {
    const auto pts = drawnPoints();
    if (pts.empty()) return Acad::eOk;
    switch (osnapMode) {
        case AcDb::kOsModeEnd:
            // The last entry of a closed path repeats the first point and is left out, so the
            // start isn't offered twice.
            for (size_t i = 0; i < pts.size(); ++i)
                if (!(m_closed && i + 1 == pts.size())) snapPoints.append(pts[i]);
            break;
        case AcDb::kOsModeStart: snapPoints.append(pts.front()); break;
        case AcDb::kOsModeMid:
            for (size_t i = 0; i + 1 < pts.size(); ++i) snapPoints.append(pts[i] + (pts[i + 1] - pts[i]) * 0.5);
            break;
        case AcDb::kOsModeNear: {
            const Path path{pts};
            snapPoints.append(path.at(path.closest(pickPoint)));
            break;
        }
        default: break;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    // Control and fitted vertices get the same transform, so no refit follows and the fitted
    // points are not recomputed.
    m_subs.modifyEach([&](AcDbEntity* e) {
        if (auto* vx = AcDb3dPolylineVertex::cast(e)) vx->setPosition(xform * vx->position());
    });
    return Acad::eOk;
}

// ---- filing ----

namespace zk::db {
template <>
struct FieldsOf<AcDb3dPolyline> {
    using P = AcDb3dPolyline;
    // 66: the vertices follow; 10: a dummy point, always 0,0,0; flags 70: 3D, closed, spline
    // fitted.
    static constexpr Groups<P> head{[](const P& p, AcDbDxfFiler* f) {
                                        f->writeInt(66, 1);
                                        f->writePoint3d(10, AcGePoint3d::kOrigin);
                                        int bits = k3dPolyline | (p.m_closed ? kClosed : 0);
                                        if (isSplineType(p.polyType())) bits |= kSplineFitPoly;
                                        f->writeInt(70, bits);
                                    },
                                    [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                        // The point's value is dropped, since it carries no
                                        // geometry; the group is still reported as handled.
                                        if (item.code == 10) f->toPoint(item);
                                        if (item.code != 70) return item.code == 66 || item.code == 10;
                                        const auto bits = f->toInt(item);
                                        p.m_closed = (bits & kClosed) != 0;
                                        // Groups 70 and 75 can come in either order when the
                                        // spline bit is set: a kind already read from 75 is kept,
                                        // and otherwise cubic stands in until 75 replaces it.
                                        if (!(bits & kSplineFitPoly)) p.m_type = AcDb::k3dSimplePoly;
                                        else if (!isSplineType(p.polyType())) p.m_type = AcDb::k3dCubicSplinePoly;
                                        return true;
                                    }};
    // The spline kind 75: 5 quadratic, 6 cubic (another is kept as an unknown group).
    static constexpr Groups<P> spline{[](const P& p, AcDbDxfFiler* f) {
                                          // A simple polyline writes no group 75.
                                          if (isSplineType(p.polyType()))
                                              f->writeInt(75, p.polyType() == AcDb::k3dQuadSplinePoly ? 5 : 6);
                                      },
                                      [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                          if (item.code != 75) return false;
                                          const auto kind = f->toInt(item);
                                          if (kind == 5) p.m_type = AcDb::k3dQuadSplinePoly;
                                          else if (kind == 6) p.m_type = AcDb::k3dCubicSplinePoly;
                                          else return false;
                                          return true;
                                      }};
    static constexpr FieldTable table{subclass("AcDb3dPolyline"), head, spline, stored(&P::m_type),
                                      stored(&P::m_closed), OwnedSubentities<P>{&P::m_subs}};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDb3dPolyline, AcDbCurve)

