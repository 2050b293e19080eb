/*
 * Implements the 2D polyline that owns its vertices as separate objects, together with the vertex
 * class and the DXF groups of both. Vertices lie in the plane given by m_normal and m_elevation.
 * Fitting reads the vertices through vertexData, picks the main ones with mainIndices, computes
 * curve or spline vertices and hands them to rebuildVertices, which replaces the list. Curve
 * queries, drawing and snapping go through drawnPolyline, a temporary AcDbPolyline made of the
 * vertices that show.
 */
#include "db/entities/AcDb2dPolyline.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/entities/AcDbPolyline.h"
#include "db/entities/EntityFields.h"
#include "db/entities/PolylineFit.h"

// AcDbVertex gets no DXF name and no constructor function, so it serves as a base; actual vertices
// are AcDb2dVertex objects.
ACRX_DEFINE_HOST_CLASS(AcDbVertex, AcDbEntity, L"", nullptr)
ACRX_DEFINE_HOST_CLASS(AcDb2dVertex, AcDbVertex, L"VERTEX", ACRX_HOST_CTOR(AcDb2dVertex))
ACRX_DEFINE_HOST_CLASS(AcDb2dPolyline, AcDbCurve, L"POLYLINE", ACRX_HOST_CTOR(AcDb2dPolyline))

using zk::db::DxfItem;

namespace {
// Vertex flags of group 70.
constexpr int kCurveFitExtra = 1, kTangentDefined = 2, kSplineFitted = 8, kSplineControl = 16;
// Polyline flags of group 70.
constexpr int kClosed = 1, kCurveFitted = 2, kSplineFitPoly = 4, kPlinegen = 128;

bool isSplineType(AcDb::Poly2dType t) { return t == AcDb::k2dQuadSplinePoly || t == AcDb::k2dCubicSplinePoly; }
}  // namespace

// ---- AcDbVertex ----

namespace zk::db {
// The base vertex has no data of its own and contributes just its subclass marker.
template <>
struct FieldsOf<AcDbVertex> {
    static constexpr FieldTable table{subclass("AcDbVertex")};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDbVertex, AcDbEntity)

// ---- AcDb2dVertex ----

AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth, double endWidth,
                           double tangent, Adesk::Int32 vertexIdentifier)
    : m_position(position), m_bulge(bulge), m_startWidth(startWidth), m_endWidth(endWidth), m_tangent(tangent),
      m_identifier(vertexIdentifier) {}

AcDb::Vertex2dType AcDb2dVertex::vertexType() const { return static_cast<AcDb::Vertex2dType>(m_type); }
void AcDb2dVertex::setVertexType(AcDb::Vertex2dType type) {
    assertWriteEnabled();
    m_type = static_cast<Adesk::UInt8>(type);
}
AcGePoint3d AcDb2dVertex::position() const { return m_position; }
// Changes this vertex alone. Fit vertices computed from it stay where they are until the polyline
// is fitted again, and the z given here is not used for drawing, which takes the polyline's
// elevation.
Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& pos) {
    assertWriteEnabled();
    m_position = pos;
    return Acad::eOk;
}
double AcDb2dVertex::startWidth() const { return m_startWidth; }
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
    assertWriteEnabled();
    m_startWidth = width;
    return Acad::eOk;
}
double AcDb2dVertex::endWidth() const { return m_endWidth; }
Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
    assertWriteEnabled();
    m_endWidth = width;
    return Acad::eOk;
}
double AcDb2dVertex::bulge() const { return m_bulge; }
Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) {
    assertWriteEnabled();
    m_bulge = bulge;
    return Acad::eOk;
}
bool AcDb2dVertex::isTangentUsed() const { return m_tangentUsed; }
Acad::ErrorStatus AcDb2dVertex::useTangent() { return setTangentUsed(true); }
Acad::ErrorStatus AcDb2dVertex::ignoreTangent() { return setTangentUsed(false); }
// The angle itself is kept either way, so a tangent that was ignored can be used again without
// setting it anew.
Acad::ErrorStatus AcDb2dVertex::setTangentUsed(bool use) {
    assertWriteEnabled();
    m_tangentUsed = use;
    return Acad::eOk;
}
double AcDb2dVertex::tangent() const { return m_tangent; }
// The angle is in radians, measured in the polyline's own plane. It affects curve fitting only
// when isTangentUsed() is true; DXF group 50 holds it in degrees.
Acad::ErrorStatus AcDb2dVertex::setTangent(double angle) {
    assertWriteEnabled();
    m_tangent = angle;
    return Acad::eOk;
}
Adesk::Int32 AcDb2dVertex::vertexIdentifier() const { return m_identifier; }
Acad::ErrorStatus AcDb2dVertex::setVertexIdentifier(Adesk::Int32 id) {
    assertWriteEnabled();
    m_identifier = id;
    return Acad::eOk;
}

namespace zk::db {
template <>
struct FieldsOf<AcDb2dVertex> {
    using V = AcDb2dVertex;
    // Flags 70: the vertex type and whether the tangent 50 (written only then) is used.
    static constexpr Groups<V> flags{
        [](const V& v, AcDbDxfFiler* f) {
            // The type and the tangent flag share one number: a spline control vertex with a used
            // tangent writes 16 + 2 = 18. A plain vertex adds no bit.
            int bits = v.m_tangentUsed ? kTangentDefined : 0;
            switch (v.vertexType()) {
                case AcDb::k2dCurveFitVertex: bits |= kCurveFitExtra; break;
                case AcDb::k2dSplineFitVertex: bits |= kSplineFitted; break;
                case AcDb::k2dSplineCtlVertex: bits |= kSplineControl; break;
                case AcDb::k2dVertex: break;
            }
            f->writeInt(70, bits);
            if (v.m_tangentUsed) f->writeDouble(50, radiansToDegrees(v.m_tangent));
        },
        [](V& v, AcDbDxfFiler* f, const DxfItem& item) {
            // Group 50 sets just the angle; whether it is used depends on group 70, so the two may
            // come in either order.
            if (item.code == 50) {
                v.m_tangent = degreesToRadians(f->toDouble(item));
                return true;
            }
            if (item.code != 70) return false;
            const auto bits = f->toInt(item);
            v.m_tangentUsed = (bits & kTangentDefined) != 0;
            // When several type bits are set, the first match wins: 24 has both the control and
            // the fitted bit and is read as a control vertex.
            if (bits & kSplineControl) v.m_type = AcDb::k2dSplineCtlVertex;
            else if (bits & kSplineFitted) v.m_type = AcDb::k2dSplineFitVertex;
            else if (bits & kCurveFitExtra) v.m_type = AcDb::k2dCurveFitVertex;
            else v.m_type = AcDb::k2dVertex;
            return true;
        }};
    // The tangent, the type and the tangent flag have no group code of their own in this table,
    // because the flags entry carries them in groups 70 and 50.
    static constexpr FieldTable table{subclass("AcDb2dVertex"),
                                      field(10, &V::m_position),
                                      field(40, &V::m_startWidth).omitWhen(isZero),
                                      field(41, &V::m_endWidth).omitWhen(isZero),
                                      field(42, &V::m_bulge).omitWhen(isZero),
                                      flags,
                                      field(91, &V::m_identifier).omitWhen([](const Adesk::Int32& id) { return id == 0; }),
                                      stored(&V::m_tangent),
                                      stored(&V::m_type),
                                      stored(&V::m_tangentUsed)};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDb2dVertex, AcDbVertex)

// ---- AcDb2dPolyline: construction and vertices ----

AcDb2dPolyline::AcDb2dPolyline() = default;

// The x and y of the points are taken as coordinates in the polyline's plane; their z is dropped
// in favour of elevation. The vertices take the default widths as their own. A fit is made last,
// since it needs the vertices in place.
AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation,
                               Adesk::Boolean closed, double defStartWidth, double defEndWidth,
                               const AcGeDoubleArray* bulges)
    : m_elevation(elevation), m_defStartWidth(defStartWidth), m_defEndWidth(defEndWidth), m_closed(closed) {
    for (int i = 0; i < vertices.length(); ++i) {
        // bulges may be null or shorter than the vertex array: with 4 vertices and 2 bulges, the
        // last two vertices get 0.
        const double bulge = bulges && i < bulges->length() ? (*bulges)[i] : 0.0;
        const AcGePoint3d& p = vertices[i];
        m_subs.append(this, new AcDb2dVertex(AcGePoint3d(p.x, p.y, 0.0), bulge, defStartWidth, defEndWidth), nullptr);
    }
    if (type != AcDb::k2dSimplePoly) setPolyType(type);
}

AcDb2dPolyline::~AcDb2dPolyline() = default;

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
    AcDbObjectId id;
    return appendVertex(id, vertex);
}

// No fit is redone here. A plain vertex appended to a polyline that has spline-fit vertices
// therefore stays undrawn until the next fit, as drawnIndices prefers the fit vertices.
Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& vertexId, AcDb2dVertex* vertex) {
    assertWriteEnabled();
    return m_subs.append(this, vertex, &vertexId);
}

// The iterator is allocated here and belongs to the caller.
AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const { return new AcDbObjectIterator(m_subs.items()); }

Acad::ErrorStatus AcDb2dPolyline::openVertex(AcDb2dVertex*& vertex, AcDbObjectId vertexId, AcDb::OpenMode mode,
                                             bool openErased) const {
    return acdbOpenObject(vertex, vertexId, mode, openErased);
}

Acad::ErrorStatus AcDb2dPolyline::openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const {
    return acdbOpenObject(seqEnd, m_subs.seqEndId(), mode);
}

// The vertex's own z is ignored: with a normal along world Z and elevation 5, a vertex stored at
// (2, 3, 9) gives (2, 3, 5).
AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
    const AcGePoint3d p = vertex.position();
    return zk::db::ocsToWcs(m_normal, AcGePoint3d(p.x, p.y, m_elevation));
}

// The owned vertices are erased and brought back together with the polyline.
Acad::ErrorStatus AcDb2dPolyline::subErase(bool erasing) { return m_subs.eraseWith(this, erasing); }

Acad::ErrorStatus AcDb2dPolyline::subClose() {
    m_subs.joinDatabase(this, true);
    return AcDbCurve::subClose();
}

// ---- properties ----

AcDb::Poly2dType AcDb2dPolyline::polyType() const { return static_cast<AcDb::Poly2dType>(m_type); }

// Changing the type rebuilds the vertices to suit it. A value outside the enumeration reaches the
// end and is refused without a change.
Acad::ErrorStatus AcDb2dPolyline::setPolyType(AcDb::Poly2dType type) {
    assertWriteEnabled();
    switch (type) {
        case AcDb::k2dSimplePoly: return straighten();
        case AcDb::k2dFitCurvePoly: return curveFit();
        case AcDb::k2dQuadSplinePoly:
        case AcDb::k2dCubicSplinePoly: {
            bool cubic = true;
            int segs = 8;
            // Just the segment count is used from the settings; the degree follows from the type
            // asked for. splineSettings caps the count at 32767, so the narrowing below loses
            // nothing.
            zk::db::splineSettings(database(), cubic, segs);
            return splineFit(type, static_cast<Adesk::Int16>(segs));
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb2dPolyline::makeClosed() {
    assertWriteEnabled();
    // The flag has to be set before refitting, because the fits read it to decide whether a span
    // joins the last vertex to the first.
    m_closed = true;
    return refit();
}

Acad::ErrorStatus AcDb2dPolyline::makeOpen() {
    assertWriteEnabled();
    m_closed = false;
    return refit();
}

Adesk::Boolean AcDb2dPolyline::isClosed() const { return m_closed; }
bool AcDb2dPolyline::isLinetypeGenerationOn() const { return m_plinegen; }
Acad::ErrorStatus AcDb2dPolyline::setLinetypeGenerationOn() {
    assertWriteEnabled();
    m_plinegen = true;
    return Acad::eOk;
}
Acad::ErrorStatus AcDb2dPolyline::setLinetypeGenerationOff() {
    assertWriteEnabled();
    m_plinegen = false;
    return Acad::eOk;
}
double AcDb2dPolyline::elevation() const { return m_elevation; }
Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) {
    assertWriteEnabled();
    m_elevation = elevation;
    return Acad::eOk;
}
AcGeVector3d AcDb2dPolyline::normal() const { return m_normal; }
// The direction is stored at unit length, so (0, 0, 5) becomes (0, 0, 1). Vertex coordinates are
// left as they are, which means that the polyline turns in world space with its new plane.
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
    if (normal.isZeroLength()) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}
double AcDb2dPolyline::thickness() const { return m_thickness; }
Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}
double AcDb2dPolyline::defaultStartWidth() const { return m_defStartWidth; }
// Existing vertices keep their own widths, and drawing uses those, so a new default does not
// change the look of the polyline by itself.
Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double width) {
    assertWriteEnabled();
    m_defStartWidth = width;
    return Acad::eOk;
}
double AcDb2dPolyline::defaultEndWidth() const { return m_defEndWidth; }
Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double width) {
    assertWriteEnabled();
    m_defEndWidth = width;
    return Acad::eOk;
}

// ---- vertex data ----

std::vector<AcDb2dPolyline::VertexData> AcDb2dPolyline::vertexData() const {
    // The result has one entry for each place in m_subs, unusable ones included. Callers depend on
    // this: an index into the result is passed straight to modifyAt and rebuildVertices.
    std::vector<VertexData> out;
    out.reserve(m_subs.size());
    for (size_t i = 0; i < m_subs.size(); ++i) {
        const auto* v = AcDb2dVertex::cast(m_subs.at(i));
        // A vertex may have a null id, so the id is tested before it is asked whether it is
        // erased.
        if (v == nullptr || (!m_subs.idAt(i).isNull() && m_subs.idAt(i).isErased())) {
            // Not a usable vertex: kept in place, never drawn.
            out.push_back({AcGePoint3d::kOrigin, 0, 0, 0, 0, false, static_cast<AcDb::Vertex2dType>(-1)});
            continue;
        }
        out.push_back({v->position(), v->bulge(), v->startWidth(), v->endWidth(), v->tangent(), v->isTangentUsed(),
                       v->vertexType()});
    }
    return out;
}

// Relies on k2dVertex being the lowest and k2dCurveFitVertex the highest of the vertex types; the
// -1 that vertexData sets falls below them.
static bool usable(AcDb::Vertex2dType t) { return t >= AcDb::k2dVertex && t <= AcDb::k2dCurveFitVertex; }

// Picks the vertices that form the visible curve.
std::vector<size_t> AcDb2dPolyline::drawnIndices(const std::vector<VertexData>& v) const {
    // Spline-fit vertices hide the rest when there are any. Otherwise plain and curve-fit vertices
    // are drawn together in list order, and a control frame shows only if there is nothing else.
    std::vector<size_t> fit, plain, control;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!usable(v[i].type)) continue;
        if (v[i].type == AcDb::k2dSplineFitVertex) fit.push_back(i);
        else if (v[i].type == AcDb::k2dSplineCtlVertex) control.push_back(i);
        else plain.push_back(i);
    }
    if (!fit.empty()) return fit;
    return plain.empty() ? control : plain;
}

// Picks the vertices a fit starts from and that survive it: plain and control ones.
std::vector<size_t> AcDb2dPolyline::mainIndices(const std::vector<VertexData>& v) const {
    std::vector<size_t> main, all;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!usable(v[i].type)) continue;
        all.push_back(i);
        if (v[i].type == AcDb::k2dVertex || v[i].type == AcDb::k2dSplineCtlVertex) main.push_back(i);
    }
    // If there are just fit vertices, they become the main ones, so that straightening or fitting
    // does not empty the polyline.
    return main.empty() ? all : main;
}

std::unique_ptr<AcDbPolyline> AcDb2dPolyline::drawnPolyline() const {
    // A new polyline is built on each call, at a cost that grows with the vertex count. Code that
    // asks many questions about one curve does better to call this once and keep the result.
    auto pl = std::make_unique<AcDbPolyline>();
    pl->setPropertiesFrom(this);
    pl->setNormal(m_normal);
    pl->setElevation(m_elevation);
    pl->setThickness(m_thickness);
    pl->setPlinegen(m_plinegen);
    const auto v = vertexData();
    unsigned int k = 0;
    for (size_t i : drawnIndices(v))
        pl->addVertexAt(k++, AcGePoint2d(v[i].position.x, v[i].position.y), v[i].bulge, v[i].startWidth, v[i].endWidth);
    pl->setClosed(m_closed);
    return pl;
}

// ---- fitting ----

void zk::db::splineSettings(const AcDbDatabase* db, bool& cubic, int& segments) {
    // Without a database of its own, the polyline follows the settings of the working database; if
    // there is none either, cubic with 8 segments stands.
    if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
    cubic = true;
    segments = 8;
    if (db == nullptr) return;
    long long v = 0;
    if (db->headerVars().getInt("$SPLINETYPE", v)) cubic = v != 5;
    // The sign is dropped, 0 keeps the default, and the cap makes the count fit in 16 bits: -12
    // gives 12 and 40000 gives 32767.
    if (db->headerVars().getInt("$SPLINESEGS", v) && v != 0) segments = static_cast<int>(std::min(std::llabs(v), 32767LL));
}

// Sets up the new vertex list for straightening and for both fits. The vertices in fitAfter[k]
// follow main vertex k; entries past the last main vertex go to the end of the list. Without
// mainBulges the main vertices lose their bulge. Indices in main must be ascending and refer to
// the list as it is on entry.
void AcDb2dPolyline::rebuildVertices(const std::vector<size_t>& main, AcDb::Vertex2dType mainType,
                                     const std::vector<std::vector<VertexData>>& fitAfter,
                                     const std::vector<double>* mainBulges) {
    // Main vertices keep their objects (and ids); fit vertices are made anew.
    auto v = vertexData();
    std::vector<zk::db::SubentityList::Item> items;
    for (size_t k = 0; k < main.size(); ++k) {
        const size_t i = main[k];
        // The width at the end of this main vertex's span: that of its last curve-fit vertex.
        const size_t spanEnd = k + 1 < main.size() ? main[k + 1] : v.size();
        // Curve fitting splits the width of a span, so the original end must be found again. A
        // span from 0 to 4 is stored as 0 to 2 on the main vertex and 2 to 4 on its fit vertex;
        // reading the fit vertex restores the 4.
        double endWidth = v[i].endWidth;
        for (size_t j = i + 1; j < spanEnd; ++j)
            if (v[j].type == AcDb::k2dCurveFitVertex) endWidth = v[j].endWidth;
        const double bulge = mainBulges ? (*mainBulges)[k] : 0.0;
        // If a fit vertex follows, the main vertex must end at the width where that one starts,
        // else the outline would jump at the joint: in the example above, 2 instead of 4.
        const double newEnd = k < fitAfter.size() && !fitAfter[k].empty() ? fitAfter[k].front().startWidth : endWidth;
        m_subs.modifyAt(i, [&](AcDbEntity* e) {
            auto* vx = AcDb2dVertex::cast(e);
            if (vx == nullptr) return;
            vx->setVertexType(mainType);
            vx->setBulge(bulge);
            vx->setEndWidth(newEnd);
        });
        // An index names a vertex already in the list, while -1 goes with a newly made one. Old
        // fit vertices are left out of items unless they count as main.
        items.push_back({static_cast<long>(i), nullptr});
        if (k < fitAfter.size()) {
            for (const VertexData& d : fitAfter[k]) {
                auto* nv = new AcDb2dVertex(d.position, d.bulge, d.startWidth, d.endWidth);
                nv->setVertexType(d.type);
                items.push_back({-1, nv});
            }
        }
    }
    // Spline fitting uses this for its points, which come after the whole control frame.
    for (size_t k = main.size(); k < fitAfter.size(); ++k) {
        for (const VertexData& d : fitAfter[k]) {
            auto* nv = new AcDb2dVertex(d.position, d.bulge, d.startWidth, d.endWidth);
            nv->setVertexType(d.type);
            items.push_back({-1, nv});
        }
    }
    // The list is replaced last, since the indices used above refer to the old order.
    m_subs.replace(this, items);
}

// Removes a fit and makes the main vertices plain. Their bulges become 0, so arcs of a polyline
// that was never fitted are straightened as well.
Acad::ErrorStatus AcDb2dPolyline::straighten() {
    assertWriteEnabled();
    const auto v = vertexData();
    rebuildVertices(mainIndices(v), AcDb::k2dVertex, {}, nullptr);
    m_type = AcDb::k2dSimplePoly;
    return Acad::eOk;
}

// Puts a pair of arcs between neighbouring main vertices. Each main vertex gets the bulge of the
// first arc, and one added vertex at the joint carries the second.
Acad::ErrorStatus AcDb2dPolyline::curveFit() {
    assertWriteEnabled();
    const auto v = vertexData();
    const auto main = mainIndices(v);
    const size_t n = main.size();
    m_type = AcDb::k2dFitCurvePoly;
    // A curve needs two points. With fewer, the type is still recorded but no fit vertex is made.
    if (n < 2) {
        rebuildVertices(main, AcDb::k2dVertex, {}, nullptr);
        return Acad::eOk;
    }
    std::vector<AcGePoint2d> pts;
    std::vector<std::optional<AcGeVector2d>> given;
    for (size_t i : main) {
        pts.emplace_back(v[i].position.x, v[i].position.y);
        // A tangent set by the user is passed on as a unit direction; an empty entry leaves the
        // choice to curveFitTangents.
        if (v[i].tangentUsed) given.emplace_back(AcGeVector2d(std::cos(v[i].tangent), std::sin(v[i].tangent)));
        else given.emplace_back(std::nullopt);
    }
    // Span widths as they were before any fit.
    std::vector<double> spanStart(n), spanEnd(n);
    // Fitting a fitted polyline again must not work from the halved widths. For a span of 0 to 4
    // stored as 0 to 2 and 2 to 4, the end is taken from the fit vertex as 4.
    for (size_t k = 0; k < n; ++k) {
        spanStart[k] = v[main[k]].startWidth;
        spanEnd[k] = v[main[k]].endWidth;
        const size_t next = k + 1 < n ? main[k + 1] : v.size();
        for (size_t j = main[k] + 1; j < next; ++j)
            if (v[j].type == AcDb::k2dCurveFitVertex) spanEnd[k] = v[j].endWidth;
    }
    const auto tangents = zk::db::curveFitTangents(pts, m_closed, given);
    // Four vertices give 4 spans when closed and 3 when open; in the open case the last bulge
    // stays 0.
    const size_t spans = m_closed ? n : n - 1;
    std::vector<double> bulges(n, 0.0);
    std::vector<std::vector<VertexData>> fitAfter(n);
    for (size_t k = 0; k < spans; ++k) {
        // On the last span of a closed polyline the modulo leads back to vertex 0.
        const size_t k1 = (k + 1) % n;
        // Coinciding points have no direction between them, so the span gets no joint and keeps
        // bulge 0.
        if (pts[k].isEqualTo(pts[k1])) continue;
        const zk::db::Biarc b = zk::db::biarcBetween(pts[k], tangents[k], pts[k1], tangents[k1]);
        bulges[k] = b.bulge1;
        // The joint takes the mean of the two end widths, wherever it lies along the span: 1 to 3
        // gives 2.
        const double mid = (spanStart[k] + spanEnd[k]) / 2.0;
        fitAfter[k].push_back({AcGePoint3d(b.joint.x, b.joint.y, v[main[k]].position.z), b.bulge2, mid, spanEnd[k], 0.0,
                               false, AcDb::k2dCurveFitVertex});
    }
    rebuildVertices(main, AcDb::k2dVertex, fitAfter, &bulges);
    return Acad::eOk;
}

// Uses the degree and segment count of the drawing settings, and so may change a quadratic spline
// into a cubic one or the reverse.
Acad::ErrorStatus AcDb2dPolyline::splineFit() {
    bool cubic = true;
    int segs = 8;
    zk::db::splineSettings(database(), cubic, segs);
    return splineFit(cubic ? AcDb::k2dCubicSplinePoly : AcDb::k2dQuadSplinePoly, static_cast<Adesk::Int16>(segs));
}

// Turns the main vertices into a control frame and adds points of the spline after it. Arguments
// are checked before anything changes; a segment count below 1 would also make the width
// computation divide by zero.
Acad::ErrorStatus AcDb2dPolyline::splineFit(AcDb::Poly2dType splineType, Adesk::Int16 splineSegs) {
    if (!isSplineType(splineType) || splineSegs < 1) return Acad::eInvalidInput;
    assertWriteEnabled();
    const auto v = vertexData();
    const auto main = mainIndices(v);
    const size_t n = main.size();
    m_type = static_cast<Adesk::UInt8>(splineType);
    if (n < 2) {
        rebuildVertices(main, AcDb::k2dSplineCtlVertex, {}, nullptr);
        return Acad::eOk;
    }
    std::vector<AcGePoint3d> ctl;
    std::vector<double> sw, ew;
    for (size_t k = 0; k < n; ++k) {
        const VertexData& d = v[main[k]];
        // The spline is computed flat at z 0; the stored z is put back when the fit vertices are
        // made.
        ctl.emplace_back(d.position.x, d.position.y, 0.0);
        sw.push_back(d.startWidth);
        double end = d.endWidth;
        const size_t next = k + 1 < n ? main[k + 1] : v.size();
        // If the polyline was curve fitted before, the end width of the span is on its curve-fit
        // vertex, as in curveFit.
        for (size_t j = main[k] + 1; j < next; ++j)
            if (v[j].type == AcDb::k2dCurveFitVertex) end = v[j].endWidth;
        ew.push_back(end);
    }
    const int degree = splineType == AcDb::k2dQuadSplinePoly ? 2 : 3;
    const auto pts = zk::db::splineFitPoints(ctl, degree, splineSegs, m_closed);
    // Widths taper along each control span as they did along the frame.
    auto widthAt = [&](size_t k) {
        // With 8 segments, point 12 lies in span 1 at fraction 4/8, so widths running from 2 to 4
        // there give 3.
        size_t span = k / static_cast<size_t>(splineSegs);
        double frac = double(k % static_cast<size_t>(splineSegs)) / splineSegs;
        const size_t lastSpan = m_closed ? n - 1 : n - 2;
        // Points at or past the end are held at the end width of the last span: with 4 open
        // control points and 8 segments, point 24 would fall in span 3, but the last is 2.
        if (span > lastSpan) {
            span = lastSpan;
            frac = 1.0;
        }
        return sw[span] + (ew[span] - sw[span]) * frac;
    };
    // Entries 0 to n - 1 stay empty, so the frame is not broken up by fit vertices and its
    // vertices keep their full end widths.
    std::vector<std::vector<VertexData>> fitAfter(n + 1);
    auto& fits = fitAfter[n];  // the fit vertices follow the control frame
    const double z = v[main[0]].position.z;
    for (size_t k = 0; k < pts.size(); ++k) {
        // A segment ends at the width where the next begins, because both ask widthAt for the same
        // point. The bulge is 0: the spline is drawn as straight pieces.
        fits.push_back({AcGePoint3d(pts[k].x, pts[k].y, z), 0.0, widthAt(k), widthAt(k + 1), 0.0, false,
                        AcDb::k2dSplineFitVertex});
    }
    rebuildVertices(main, AcDb::k2dSplineCtlVertex, fitAfter, nullptr);
    return Acad::eOk;
}

// Computes the fit again after the closed flag or a main vertex has changed. A simple polyline has
// nothing to compute and keeps its bulges.
Acad::ErrorStatus AcDb2dPolyline::refit() {
    switch (polyType()) {
        case AcDb::k2dSimplePoly: return Acad::eOk;
        case AcDb::k2dFitCurvePoly: return curveFit();
        case AcDb::k2dQuadSplinePoly:
        case AcDb::k2dCubicSplinePoly: {
            // Keep the segment count the fit was made with.
            const auto v = vertexData();
            const size_t n = mainIndices(v).size();
            size_t fits = 0;
            for (const auto& d : v) fits += d.type == AcDb::k2dSplineFitVertex;
            const size_t spans = m_closed ? n : n - 1;
            if (n >= 2 && fits > 0) {
                const size_t segs = m_closed ? fits / n : (fits - 1) / spans;
                if (segs >= 1 && segs <= 32767) return splineFit(polyType(), static_cast<Adesk::Int16>(segs));
            }
            // Reached if no segment count can be taken from the vertices. The settings then supply
            // it, while the spline type stays the polyline's own.
            bool cubic = true;
            int segs = 8;
            zk::db::splineSettings(database(), cubic, segs);
            return splineFit(polyType(), static_cast<Adesk::Int16>(segs));
        }
    }
    return Acad::eOk;
}

// ---- curve interface over the drawn segments ----

Acad::ErrorStatus AcDb2dPolyline::getStartParam(double& param) const { return drawnPolyline()->getStartParam(param); }
// Parameters count the drawn segments, not the main vertices: an open curve-fitted polyline with 4
// distinct main vertices has 3 joints, so 7 drawn vertices and an end parameter of 6. A parameter
// kept from before a fit may therefore mean another point afterwards.
Acad::ErrorStatus AcDb2dPolyline::getEndParam(double& param) const { return drawnPolyline()->getEndParam(param); }
Acad::ErrorStatus AcDb2dPolyline::getStartPoint(AcGePoint3d& point) const { return drawnPolyline()->getStartPoint(point); }
Acad::ErrorStatus AcDb2dPolyline::getEndPoint(AcGePoint3d& point) const { return drawnPolyline()->getEndPoint(point); }
Acad::ErrorStatus AcDb2dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
    return drawnPolyline()->getPointAtParam(param, point);
}
Acad::ErrorStatus AcDb2dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    return drawnPolyline()->getParamAtPoint(point, param);
}
Acad::ErrorStatus AcDb2dPolyline::getDistAtParam(double param, double& dist) const {
    return drawnPolyline()->getDistAtParam(param, dist);
}
Acad::ErrorStatus AcDb2dPolyline::getParamAtDist(double dist, double& param) const {
    return drawnPolyline()->getParamAtDist(dist, param);
}
Acad::ErrorStatus AcDb2dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    return drawnPolyline()->getFirstDeriv(param, firstDeriv);
}
// The nearest point is sought on the visible curve, so a hidden control frame has no influence.
Acad::ErrorStatus AcDb2dPolyline::getClosestPointTo(const AcGePoint3d& givenPnt, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const {
    return drawnPolyline()->getClosestPointTo(givenPnt, pointOnCurve, extend);
}
Acad::ErrorStatus AcDb2dPolyline::getArea(double& area) const { return drawnPolyline()->getArea(area); }

// ---- drawing and editing ----

Adesk::Boolean AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* mode) { return drawnPolyline()->worldDraw(mode); }

Acad::ErrorStatus AcDb2dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
    return drawnPolyline()->getGeomExtents(extents);
}

// The pieces are those of the drawn curve; a control frame hidden by fit vertices leaves nothing
// in entitySet.
Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
    return drawnPolyline()->explode(entitySet);
}

Acad::ErrorStatus AcDb2dPolyline::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
    return drawnPolyline()->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                           geomIds);
}

// Grips sit on the main vertices, not on fit vertices, which the next fit would replace. Their
// order is what subMoveGripPointsAt takes its indices to mean, so both must keep using
// mainIndices.
Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    const auto v = vertexData();
    for (size_t i : mainIndices(v))
        gripPoints.append(zk::db::ocsToWcs(m_normal, AcGePoint3d(v[i].position.x, v[i].position.y, m_elevation)));
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    const auto main = mainIndices(vertexData());
    // Vertices are stored in plane coordinates, so the world offset is converted first. Its part
    // along the normal is dropped: with the normal along world Z, an offset of (1, 2, 5) moves a
    // vertex by (1, 2) and leaves the elevation alone.
    const AcGeVector3d d = zk::db::wcsToOcs(m_normal, offset);
    for (int k = 0; k < indices.length(); ++k) {
        const int g = indices[k];
        // An index that matches no main vertex is skipped, and the other grips still move.
        if (g < 0 || static_cast<size_t>(g) >= main.size()) continue;
        m_subs.modifyAt(main[static_cast<size_t>(g)], [&](AcDbEntity* e) {
            if (auto* vx = AcDb2dVertex::cast(e)) {
                const AcGePoint3d p = vx->position();
                vx->setPosition(AcGePoint3d(p.x + d.x, p.y + d.y, p.z));
            }
        });
    }
    // Fitting once after the loop suffices and keeps the indices in main valid while the vertices
    // are being moved.
    return refit();
}

Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
    const auto map = zk::db::planeMap(xform, m_normal);
    if (!map) return Acad::eInvalidInput;
    const auto v = vertexData();
    // A mapping that does not keep shapes would turn arcs into ellipses and make widths depend on
    // direction. It is refused if a bulge or width is present, before anything has been changed;
    // straight polylines without width go through.
    if (!map->similar) {
        for (const auto& d : v)
            if (d.bulge != 0.0 || d.startWidth != 0.0 || d.endWidth != 0.0) return Acad::eCannotScaleNonUniformly;
    }
    assertWriteEnabled();
    const AcGeMatrix3d& full = map->ocsToNewOcs;
    // Fit vertices are transformed along with the main ones, so no new fit is needed.
    m_subs.modifyEach([&](AcDbEntity* e) {
        auto* vx = AcDb2dVertex::cast(e);
        if (vx == nullptr) return;
        const AcGePoint3d p = vx->position();
        // The point is lifted to the polyline's elevation, since the vertex's own z plays no part
        // in its place. m_elevation must therefore keep its old value until the loop is done.
        const AcGePoint3d q = full * AcGePoint3d(p.x, p.y, m_elevation);
        vx->setPosition(AcGePoint3d(q.x, q.y, p.z));
        // Mirroring swaps left and right, and the sign of a bulge tells on which side the arc
        // lies.
        if (map->mirrored) vx->setBulge(-vx->bulge());
        vx->setStartWidth(vx->startWidth() * map->scale);
        vx->setEndWidth(vx->endWidth() * map->scale);
        // The tangent is transformed as a vector, which leaves out any shift. A quarter turn about
        // a normal along Z takes angle 0 to (0, 1), so atan2 gives half of pi; the length does not
        // matter to it.
        const AcGeVector3d t = full * AcGeVector3d(std::cos(vx->tangent()), std::sin(vx->tangent()), 0.0);
        vx->setTangent(std::atan2(t.y, t.x));
    });
    // The plane's origin is carried through the same mapping: if that adds 3 along the normal,
    // elevation 5 becomes 8.
    m_elevation = (full * AcGePoint3d(0.0, 0.0, m_elevation)).z;
    m_thickness *= map->normalScale;
    m_defStartWidth *= map->scale;
    m_defEndWidth *= map->scale;
    m_normal = map->newNormal;
    return Acad::eOk;
}

// ---- filing ----

namespace zk::db {
template <>
struct FieldsOf<AcDb2dPolyline> {
    using P = AcDb2dPolyline;
    // 66: the vertices follow (they always do); the elevation as the z of a dummy point 10.
    static constexpr Groups<P> head{[](const P& p, AcDbDxfFiler* f) {
                                        f->writeInt(66, 1);
                                        f->writePoint3d(10, AcGePoint3d(0.0, 0.0, p.m_elevation));
                                    },
                                    [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                        // Just the z of the point counts; x and y are ignored.
                                        // Group 66 is accepted without being stored, so that it is
                                        // not left over as unknown.
                                        if (item.code == 10) p.m_elevation = f->toPoint(item).z;
                                        return item.code == 66 || item.code == 10;
                                    }};
    // Flags 70: closed, linetype generation, curve or spline fitted.
    static constexpr Groups<P> flags{[](const P& p, AcDbDxfFiler* f) {
                                         // The bits add up: closed, curve fitted and with linetype
                                         // generation gives 1 + 2 + 128 = 131.
                                         int bits = (p.m_closed ? kClosed : 0) | (p.m_plinegen ? kPlinegen : 0);
                                         if (p.polyType() == AcDb::k2dFitCurvePoly) bits |= kCurveFitted;
                                         if (isSplineType(p.polyType())) bits |= kSplineFitPoly;
                                         f->writeInt(70, bits);
                                     },
                                     [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                         if (item.code != 70) return false;
                                         const auto bits = f->toInt(item);
                                         p.m_closed = (bits & kClosed) != 0;
                                         p.m_plinegen = (bits & kPlinegen) != 0;
                                         if (bits & kSplineFitPoly) {
                                             // Group 70 does not tell the two splines apart. Cubic
                                             // is assumed unless a spline type is already set, so
                                             // a quadratic type from a group 75 read earlier is
                                             // kept, and one that comes later corrects the
                                             // assumption.
                                             if (!isSplineType(p.polyType())) p.m_type = AcDb::k2dCubicSplinePoly;
                                         } else {
                                             p.m_type = (bits & kCurveFitted) ? AcDb::k2dFitCurvePoly : AcDb::k2dSimplePoly;
                                         }
                                         return true;
                                     }};
    // The spline kind 75: 5 quadratic, 6 cubic (another is kept as an unknown group).
    static constexpr Groups<P> spline{[](const P& p, AcDbDxfFiler* f) {
                                          if (isSplineType(p.polyType()))
                                              f->writeInt(75, p.polyType() == AcDb::k2dQuadSplinePoly ? 5 : 6);
                                      },
                                      [](P& p, AcDbDxfFiler* f, const DxfItem& item) {
                                          if (item.code != 75) return false;
                                          const auto kind = f->toInt(item);
                                          if (kind == 5) p.m_type = AcDb::k2dQuadSplinePoly;
                                          else if (kind == 6) p.m_type = AcDb::k2dCubicSplinePoly;
                                          else return false;
                                          return true;
                                      }};
    // Elevation, type, closed and linetype generation have no group code of their own here,
    // because head, flags and spline carry them. The type is spread over groups 70 and 75, so a
    // change to one of those entries has to suit the other.
    static constexpr FieldTable table{subclass("AcDb2dPolyline"),
                                      head,
                                      thicknessField(&P::m_thickness),
                                      flags,
                                      field(40, &P::m_defStartWidth).omitWhen(isZero),
                                      field(41, &P::m_defEndWidth).omitWhen(isZero),
                                      spline,
                                      field(210, &P::m_normal).omitWhen(isWorldZ).mendWith(mendUnitNormal),
                                      stored(&P::m_elevation),
                                      stored(&P::m_type),
                                      stored(&P::m_closed),
                                      stored(&P::m_plinegen),
                                      OwnedSubentities<P>{&P::m_subs}};
};
}  // namespace zk::db

ZK_DEFINE_FIELD_FILING(AcDb2dPolyline, AcDbCurve)

