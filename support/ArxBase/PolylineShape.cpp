/*
 * Reads lightweight, 2D and 3D polylines into one common shape of points, bulges and a closed
 * flag, and builds outlines from such shapes or from circles. An outline keeps its exact segments
 * for crossings and a ring of straight chords for the inside test. The extents, the tolerance and
 * the ring are derived from the segments in that order, so finish must run after the last segment
 * is added and before any query. Outline work is done in plan, without heights.
 */
#include "ArxBase/PolylineShape.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "ArxBase/OpenedObject.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbPolyline.h"
#include "ge/Bulge.h"

namespace zk::support {

int PolylineShape::segmentCount() const {
    const int n = static_cast<int>(points.size());
    if (n < 2) return 0;
    // The closing segment counts only when closed: 4 points give 4 segments closed and 3 open.
    return closed ? n : n - 1;
}

namespace {

void readLightweight(const AcDbPolyline* pl, PolylineShape& shape) {
    // A bulge is signed as seen against the polyline's own normal. With the normal pointing down,
    // a counterclockwise arc looks clockwise in plan, so the sign is turned.
    const double side = pl->normal().z < 0.0 ? -1.0 : 1.0;
    for (unsigned int i = 0; i < pl->numVerts(); ++i) {
        AcGePoint3d p;
        double bulge = 0.0;
        pl->getPointAt(i, p);
        pl->getBulgeAt(i, bulge);
        shape.points.push_back(p);
        shape.bulges.push_back(side * bulge);
    }
    shape.closed = pl->isClosed();
}

void read2d(const AcDb2dPolyline* pl, PolylineShape& shape) {
    const double side = pl->normal().z < 0.0 ? -1.0 : 1.0;
    PolylineShape all;
    std::unique_ptr<AcDbObjectIterator> it(pl->vertexIterator());
    for (it->start(); !it->done(); it->step()) {
        const AcDb2dVertex* v = AcDb2dVertex::cast(it->entity());
        if (v == nullptr) continue;
        all.points.push_back(pl->vertexPosition(*v));
        all.bulges.push_back(side * v->bulge());
        // Control points go into all but not into shape, which holds the curve's real vertices
        // when there are any.
        if (v->vertexType() == AcDb::k2dSplineCtlVertex) continue;
        shape.points.push_back(all.points.back());
        shape.bulges.push_back(all.bulges.back());
    }
    // A spline whose fit points were never made is drawn through its control points.
    if (shape.points.empty()) shape = all;
    // Set after the possible copy from all, which would overwrite the flag.
    shape.closed = pl->isClosed();
}

void read3d(const AcDb3dPolyline* pl, PolylineShape& shape) {
    PolylineShape all;
    std::unique_ptr<AcDbObjectIterator> it(pl->vertexIterator());
    for (it->start(); !it->done(); it->step()) {
        const AcDb3dPolylineVertex* v = AcDb3dPolylineVertex::cast(it->entity());
        if (v == nullptr) continue;
        all.points.push_back(v->position());
        if (v->vertexType() != AcDb::k3dControlVertex) shape.points.push_back(v->position());
    }
    if (shape.points.empty()) shape = all;
    // 3D polylines have straight segments; the zeros keep the two arrays the same length.
    shape.bulges.assign(shape.points.size(), 0.0);
    shape.closed = pl->isClosed();
}

}  // namespace

bool readPolyline(AcDbObjectId id, PolylineShape& shape) {
    // The reset comes before opening, so a false result leaves the shape empty.
    shape = PolylineShape{};
    Opened<AcDbEntity> ent(id, AcDb::kForRead);
    if (!ent) return false;
    if (const AcDbPolyline* pl = AcDbPolyline::cast(ent.get())) {
        readLightweight(pl, shape);
    } else if (const AcDb2dPolyline* pl2 = AcDb2dPolyline::cast(ent.get())) {
        read2d(pl2, shape);
    } else if (const AcDb3dPolyline* pl3 = AcDb3dPolyline::cast(ent.get())) {
        read3d(pl3, shape);
    } else {
        return false;
    }
    return true;
}

// ---- outlines ----

bool Outline::fromEntity(AcDbObjectId id, Outline& outline) {
    PolylineShape shape;
    if (readPolyline(id, shape)) {
        if (shape.points.size() < 2) return false;
        outline = fromShape(shape);
        return true;
    }
    Opened<AcDbCircle> circle(id, AcDb::kForRead);
    if (!circle) return false;
    const AcGePoint2d c = toPlan(circle->center());
    const double r = circle->radius();
    outline = Outline{};
    OutlineSegment seg;
    // A full circle has no chord, so start and end coincide and the arc alone carries the shape.
    seg.start = seg.end = AcGePoint2d(c.x + r, c.y);
    seg.arc = zk::ge::Arc2::fullCircle(c, r);
    outline.m_segments.push_back(seg);
    outline.finish();
    return true;
}

Outline Outline::fromShape(const PolylineShape& shape) {
    Outline outline;
    const int n = static_cast<int>(shape.points.size());
    // Taken as closed: the last vertex joins the first unless it repeats it.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        OutlineSegment seg;
        seg.start = toPlan(shape.points[i]);
        seg.end = toPlan(shape.points[j]);
        // Drops repeated vertices, and with them the closing segment when the last vertex already
        // equals the first.
        if (seg.start.isEqualTo(seg.end)) continue;
        seg.bulge = shape.bulges[i];
        seg.arc = zk::ge::bulgeArc(seg.start, seg.end, seg.bulge);
        outline.m_segments.push_back(seg);
    }
    outline.finish();
    return outline;
}

void Outline::finish() {
    zk::ge::Extents2d box;
    for (const OutlineSegment& s : m_segments) {
        if (s.arc) {
            // An arc can reach beyond its end points, so its own extents are used.
            const zk::ge::Extents2d e = s.arc->extents();
            box.addPoint(e.min);
            box.addPoint(e.max);
        } else {
            box.addPoint(s.start);
            box.addPoint(s.end);
        }
    }
    const double size = box.isEmpty() ? 0.0 : box.min.distanceTo(box.max);
    // The tolerance grows with the outline, as rounding errors grow with the coordinates: a
    // diagonal of 5000 gives at least 0.000005, and at least 0.0005 for the chords.
    m_tol = std::max(AcGeContext::gTol.equalPoint(), size * 1e-9);
    const double chordTol = std::max(m_tol, size * 1e-7);
    m_ring.clear();
    for (const OutlineSegment& s : m_segments) {
        if (s.arc && s.arc->isFullCircle()) {
            const int steps = 720;
            for (int k = 0; k < steps; ++k) m_ring.push_back(s.arc->pointAtFraction(double(k) / steps));
            continue;
        }
        AcGePoint2dArray pts;
        pts.append(s.start);
        zk::ge::tessellateSegment(s.start, s.end, s.bulge, chordTol, pts);
        // The last point is left out because the next segment starts there.
        for (int k = 0; k + 1 < pts.length(); ++k) m_ring.push_back(pts[k]);
    }
}

zk::ge::PointInPolygon Outline::classify(const AcGePoint2d& p) const {
    if (m_ring.size() < 3) return zk::ge::PointInPolygon::Outside;
    return zk::ge::classifyPoint(p, std::span<const AcGePoint2d>(m_ring), m_tol);
}

namespace {
// Appends the points of found that are not yet in out.
void mergePoints(const AcGePoint2dArray& found, double tol, AcGePoint2dArray& out) {
    for (int i = 0; i < found.length(); ++i) {
        bool known = false;
        // A crossing at a shared vertex is found on both neighbouring segments but must be kept
        // once.
        for (int k = 0; k < out.length() && !known; ++k) known = out[k].distanceTo(found[i]) <= tol;
        if (!known) out.append(found[i]);
    }
}
}  // namespace

// Adds to out without clearing it; points already there take part in the duplicate check.
void Outline::crossings(const AcGePoint2d& a, const AcGePoint2d& b, AcGePoint2dArray& out) const {
    for (const OutlineSegment& s : m_segments) {
        AcGePoint2dArray found;
        if (s.arc) {
            zk::ge::intersectSegmentArc(a, b, *s.arc, found, m_tol);
        } else {
            zk::ge::intersectSegments(a, b, s.start, s.end, found, m_tol);
        }
        mergePoints(found, m_tol, out);
    }
}

void Outline::crossings(const zk::ge::Arc2& arc, AcGePoint2dArray& out) const {
    for (const OutlineSegment& s : m_segments) {
        AcGePoint2dArray found;
        if (s.arc) {
            zk::ge::intersectArcs(arc, *s.arc, found, m_tol);
        } else {
            zk::ge::intersectSegmentArc(s.start, s.end, arc, found, m_tol);
        }
        mergePoints(found, m_tol, out);
    }
}

}  // namespace zk::support
