/*
 * Turns the drawing calls an entity makes into entries of items, so that a test can draw an entity
 * and then look at the result. The callbacks below go through add, which appends an entry stamped
 * with the current colour, layer and fill, and then fill in the fields that belong to that kind of
 * shape. Nested drawables and lightweight polylines are drawn back into the same recorder, so
 * their shapes land in the same list in drawing order.
 */
#include "RecordingDraw.h"
#include "db/AcDbPolyline.h"

// The result points into items and keeps drawing order. Recording anything further may reallocate
// the vector and leave these pointers dangling, so finish drawing first.
std::vector<const DrawnItem*> RecordingDraw::ofKind(DrawnItem::Kind k) const {
    std::vector<const DrawnItem*> out;
    for (const auto& i : items)
        if (i.kind == k) out.push_back(&i);
    return out;
}

// The geometry callbacks are const, hence the cast; the recorder itself must not be a const
// object. The returned reference is good until the next add.
DrawnItem& RecordingDraw::add(DrawnItem::Kind k) const {
    auto& self = const_cast<RecordingDraw&>(*this);
    self.items.push_back({});
    DrawnItem& it = self.items.back();
    it.kind = k;
    it.color = currentColor;
    it.layer = currentLayer;
    it.fill = currentFill;
    return it;
}

Adesk::Boolean RecordingDraw::polyline(Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*, Adesk::LongPtr) const {
    // The points are copied, so the entity may free its array after the call.
    add(DrawnItem::kPolyline).points.assign(pts, pts + n);
    return Adesk::kFalse;
}

Adesk::Boolean RecordingDraw::polygon(Adesk::UInt32 n, const AcGePoint3d* pts) const {
    add(DrawnItem::kPolygon).points.assign(pts, pts + n);
    return Adesk::kFalse;
}

Adesk::Boolean RecordingDraw::circle(const AcGePoint3d& c, double r, const AcGeVector3d& n) const {
    DrawnItem& it = add(DrawnItem::kCircle);
    it.points = {c};
    it.radius = r;
    it.normal = n;
    return Adesk::kFalse;
}

Adesk::Boolean RecordingDraw::circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& n, const AcGeVector3d& start,
                                          double sweep, AcGiArcType) const {
    DrawnItem& it = add(DrawnItem::kArc);
    it.points = {c};
    it.radius = r;
    it.normal = n;
    it.direction = start;
    it.sweep = sweep;
    return Adesk::kFalse;
}

Adesk::Boolean RecordingDraw::text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, double h, double w,
                                   double, const ACHAR* msg) const {
    DrawnItem& it = add(DrawnItem::kText);
    it.points = {p};
    it.normal = n;
    it.direction = d;
    it.text = msg;
    it.textHeight = h;
    it.widthFactor = w;
    return Adesk::kFalse;
}

Adesk::Boolean RecordingDraw::text(const AcGePoint3d& p, const AcGeVector3d& n, const AcGeVector3d& d, const ACHAR* msg,
                                   Adesk::Int32, Adesk::Boolean, const AcGiTextStyle& style) const {
    DrawnItem& it = add(DrawnItem::kText);
    it.points = {p};
    it.normal = n;
    it.direction = d;
    it.text = msg;
    it.textHeight = style.textSize();
    it.widthFactor = style.xScale();
    it.oblique = style.obliquingAngle();
    it.fontFile = style.fileName();
    it.typeface = style.typeface();
    return Adesk::kFalse;
}

Adesk::Boolean RecordingDraw::pline(const AcDbPolyline& lw, Adesk::UInt32, Adesk::UInt32) const {
    // The polyline draws itself with this recorder, so what is stored is its resulting primitives,
    // not a polyline entity.
    return const_cast<AcDbPolyline&>(lw).worldDraw(const_cast<RecordingDraw*>(this));
}

Adesk::Boolean RecordingDraw::draw(AcGiDrawable* d) const {
    // A null drawable records nothing.
    return d ? d->worldDraw(const_cast<RecordingDraw*>(this)) : Adesk::kFalse;
}
