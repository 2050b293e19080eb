/*
 * Passes drawing calls on to another world draw after moving them through a matrix, and replaces
 * by-block properties with those given at construction. beginEntity sets the traits for an entity,
 * and the geometry calls that follow use them without setting any themselves. Points, directions
 * and sizes are transformed on the way to the inner geometry. Where the matrix would turn a circle
 * into an ellipse, circles and arcs go out as chords instead. Nested drawables and lightweight
 * polylines are handed this same object, so what they draw passes through the matrix too.
 */
#include "db/entities/TransformedWorldDraw.h"
#include <algorithm>
#include <cmath>
#include <vector>
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDbPolyline.h"
#include "gi/AcGiTextStyle.h"

namespace zk::db {

namespace {
// Reads the object straight from the id's stub without opening it. The result is null for an id
// without a stub or an object of another class, so callers need a fallback.
const AcDbLayerTableRecord* layerRecord(AcDbObjectId id) {
    const Stub* s = id.stub();
    return s ? AcDbLayerTableRecord::cast(s->obj) : nullptr;
}
bool isLayerZero(AcDbObjectId id) {
    const auto* rec = layerRecord(id);
    return rec != nullptr && rec->name() == L"0";
}
}  // namespace

// The inner draw must not be null: its geometry and traits are taken here, once.
TransformedWorldDraw::TransformedWorldDraw(AcGiWorldDraw* inner, const AcGeMatrix3d& xform, const ByBlock& byBlock)
    : m_inner(inner), m_geom(inner->geometry()), m_traits(inner->subEntityTraits()), m_xform(xform),
      m_scale(xform.scale()), m_uniform(xform.isUniScaledOrtho()), m_byBlock(byBlock) {}

// The inner tolerance is in transformed units, the caller's in untransformed ones: 0.1 at scale 2
// comes back as 0.05. A scale of zero leaves it undivided.
double TransformedWorldDraw::deviation(int type, const AcGePoint3d& pt) const {
    const double d = m_inner->deviation(type, m_xform * pt);
    return m_scale > 0.0 ? d / m_scale : d;
}

// Entities on layer "0", or on none, take the layer of the block reference; other layers stay as
// they are.
AcDbObjectId TransformedWorldDraw::resolvedLayer(AcDbObjectId layer) const {
    return layer.isNull() || isLayerZero(layer) ? m_byBlock.layer : layer;
}

void TransformedWorldDraw::beginEntity(const AcDbEntity* entity) {
    const AcDbObjectId layer = resolvedLayer(entity->layerId());
    // The layer goes first because setLineWeight looks up a by-layer weight through the layer held
    // in the traits.
    m_traits.setLayer(layer);
    const AcCmColor c = entity->color();
    if (c.isByBlock()) {
        m_traits.setColor(m_byBlock.color);
    } else if (c.isByLayer()) {
        const auto* rec = layerRecord(layer);
        m_traits.setColor(rec ? rec->color().colorIndex() : m_byBlock.color);
    } else {
        m_traits.setColor(c.colorIndex());
        if (c.isByColor()) m_traits.setTrueColor(c.rgb());
    }
    setLineWeight(entity->lineWeight());
    // The traits outlive the entity, so a fill set while drawing the previous one must not carry
    // over.
    m_traits.setFillType(kAcGiFillNever);
}

void TransformedWorldDraw::setColor(Adesk::UInt16 colorIndex) {
    if (colorIndex == kAcColorByBlock) {
        m_traits.setColor(m_byBlock.color);
    } else if (colorIndex == kAcColorByLayer) {
        // By layer means the layer now in the traits, so setLayer has to come before this call.
        const auto* rec = layerRecord(m_traits.layerId());
        m_traits.setColor(rec ? rec->color().colorIndex() : m_byBlock.color);
    } else {
        m_traits.setColor(colorIndex);
    }
}

void TransformedWorldDraw::setLayer(AcDbObjectId layerId) { m_traits.setLayer(resolvedLayer(layerId)); }

void TransformedWorldDraw::setLineWeight(AcDb::LineWeight lw) {
    if (lw == AcDb::kLnWtByBlock) {
        m_traits.setLineWeight(m_byBlock.lineWeight);
    } else if (lw == AcDb::kLnWtByLayer) {
        const auto* rec = layerRecord(m_traits.layerId());
        m_traits.setLineWeight(rec ? rec->lineWeight() : m_byBlock.lineWeight);
    } else {
        m_traits.setLineWeight(lw);
    }
}

// ---- geometry ----

Adesk::Boolean TransformedWorldDraw::polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d* normal,
                                              Adesk::LongPtr marker) const {
    std::vector<AcGePoint3d> out(pts, pts + n);
    for (auto& p : out) p = m_xform * p;
    if (normal == nullptr) return m_geom.polyline(n, out.data(), nullptr, marker);
    AcGeVector3d nn = m_xform * *normal;
    // Scaling changes the normal's length; a zero vector cannot be normalized and goes on as it
    // is.
    if (!nn.isZeroLength()) nn.normalize();
    return m_geom.polyline(n, out.data(), &nn, marker);
}

Adesk::Boolean TransformedWorldDraw::polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    std::vector<AcGePoint3d> out(pts, pts + n);
    for (auto& p : out) p = m_xform * p;
    return m_geom.polygon(n, out.data());
}

// Finds the points on the true circle first and transforms each one, which gives the ellipse
// without working out its axes. Chords span at most pi/32, and there are at least 8: a full circle
// gets 64 chords and 65 points, a quarter 16. A negative sweep runs the other way.
Adesk::Boolean TransformedWorldDraw::arcAsChords(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                                 const AcGeVector3d& startVector, double sweep, bool closed) const {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    const AcGeVector3d u = startVector.isZeroLength() ? n.perpVector() : startVector.normal();
    const AcGeVector3d v = n.crossProduct(u);
    const int count = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) / (M_PI / 32))));
    std::vector<AcGePoint3d> pts;
    pts.reserve(static_cast<size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double t = sweep * i / count;
        pts.push_back(m_xform * (center + u * (radius * std::cos(t)) + v * (radius * std::sin(t))));
    }
    // The sine and cosine of a full turn are not exact, so the last point is copied from the first
    // to leave no gap.
    if (closed) pts.back() = pts.front();
    return m_geom.polyline(static_cast<Adesk::UInt32>(pts.size()), pts.data());
}

Adesk::Boolean TransformedWorldDraw::circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const {
    if (!m_uniform) return arcAsChords(center, radius, normal, AcGeVector3d(), 2 * M_PI, true);
    AcGeVector3d n = m_xform * normal;
    if (!n.isZeroLength()) n.normalize();
    return m_geom.circle(m_xform * center, radius * m_scale, n);
}

Adesk::Boolean TransformedWorldDraw::circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                                 const AcGeVector3d& startVector, double sweepAngle,
                                                 AcGiArcType arcType) const {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    const AcGeVector3d u = startVector.isZeroLength() ? n.perpVector() : startVector.normal();
    const AcGeVector3d v = n.crossProduct(u);
    if (m_uniform) {
        // The arc's frame after the transformation: a reflection turns the normal round.
        const AcGeVector3d u2 = m_xform * u, v2 = m_xform * v;
        // Taking the normal from the transformed axes keeps the sweep's sense. Mirrored in x, u
        // (1,0,0) becomes (-1,0,0) and v stays (0,1,0), so the normal is (0,0,-1) and the same
        // positive sweep still runs from u2 towards v2.
        return m_geom.circularArc(m_xform * center, radius * m_scale, u2.crossProduct(v2).normal(), u2, sweepAngle,
                                  arcType);
    }
    // An elliptical arc: chords, and the lines that close a chord or a sector.
    arcAsChords(center, radius, normal, startVector, sweepAngle, false);
    if (arcType == kAcGiArcSimple) return Adesk::kFalse;
    const AcGePoint3d a = m_xform * (center + u * radius);
    // The points a and b are the arc's ends at angles 0 and sweepAngle, found as in arcAsChords so
    // that the closing lines meet the chords.
    const AcGePoint3d b = m_xform * (center + (u * std::cos(sweepAngle) + v * std::sin(sweepAngle)) * radius);
    if (arcType == kAcGiArcChord) {
        const AcGePoint3d chord[2] = {a, b};
        return m_geom.polyline(2, chord);
    }
    const AcGePoint3d sector[3] = {a, m_xform * center, b};
    return m_geom.polyline(3, sector);
}

// Splits the matrix's effect on text into a direction, a normal, a height factor and a width
// factor. Stretching horizontal text by 2 in x only gives sx 2 and sy 1, so the height stays and
// the width factor doubles.
TransformedWorldDraw::TextFrame TransformedWorldDraw::textFrame(const AcGeVector3d& normal,
                                                                const AcGeVector3d& direction) const {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    const AcGeVector3d x = direction.isZeroLength() ? n.perpVector() : direction.normal();
    const AcGeVector3d x2 = m_xform * x, y2 = m_xform * n.crossProduct(x);
    TextFrame f;
    const double sx = x2.length();
    f.direction = sx > 0.0 ? x2 / sx : x;
    // When the matrix flattens the text's plane to a line, the cross product is zero and the old
    // normal is kept.
    f.normal = x2.crossProduct(y2).isZeroLength() ? n : x2.crossProduct(y2).normal();
    // The height follows the part of the y axis across the text's direction.
    const double sy = std::abs(y2.dotProduct(f.normal.crossProduct(f.direction)));
    f.heightScale = sy;
    // Width is relative to height, so an even scale leaves it at 1. A height squashed to zero also
    // gives 1, which avoids dividing by zero.
    f.widthScale = sy > 0.0 ? sx / sy : 1.0;
    return f;
}

Adesk::Boolean TransformedWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                          const AcGeVector3d& direction, double height, double width, double oblique,
                                          const ACHAR* msg) const {
    const TextFrame f = textFrame(normal, direction);
    return m_geom.text(m_xform * position, f.normal, f.direction, height * f.heightScale, width * f.widthScale, oblique,
                       msg);
}

Adesk::Boolean TransformedWorldDraw::text(const AcGePoint3d& position, const AcGeVector3d& normal,
                                          const AcGeVector3d& direction, const ACHAR* msg, Adesk::Int32 length,
                                          Adesk::Boolean raw, const AcGiTextStyle& style) const {
    const TextFrame f = textFrame(normal, direction);
    // The caller's style is const, so the scaled size and width factor go into a copy.
    AcGiTextStyle scaled = style;
    scaled.setTextSize(style.textSize() * f.heightScale);
    scaled.setXScale(style.xScale() * f.widthScale);
    return m_geom.text(m_xform * position, f.normal, f.direction, msg, length, raw, scaled);
}

// A lightweight polyline draws itself in lines, arcs and polygons, which come back here.
Adesk::Boolean TransformedWorldDraw::pline(const AcDbPolyline& lwBuf, Adesk::UInt32, Adesk::UInt32) const {
    // Geometry calls are const but worldDraw wants a writable draw, hence the casts.
    return const_cast<AcDbPolyline&>(lwBuf).worldDraw(const_cast<TransformedWorldDraw*>(this));
}

Adesk::Boolean TransformedWorldDraw::draw(AcGiDrawable* d) const {
    return d != nullptr ? d->worldDraw(const_cast<TransformedWorldDraw*>(this)) : Adesk::kFalse;
}

Adesk::Boolean TransformedWorldDraw::ray(const AcGePoint3d& basePoint, const AcGeVector3d& direction) const {
    // The base point is moved with the matrix; the direction is a vector, so the translation
    // leaves it alone.
    return m_geom.ray(m_xform * basePoint, m_xform * direction);
}

Adesk::Boolean TransformedWorldDraw::xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const {
    return m_geom.xline(m_xform * p1, m_xform * p2);
}

}  // namespace zk::db
