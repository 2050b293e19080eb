/*
 * Collects what lies around a point into plain boxes and segments, so that the cost functions of
 * the label geometry need no drawing entities. gatherObstacles empties the result, asks the
 * drawing for the entities in a window, opens each for reading and hands it to the helper for its
 * kind. Segments stand for thin things, boxes for areas, and the room around points is kept in a
 * list of its own because it is weighed differently.
 */
#include "module/points/DrawingObstacles.h"

#include <algorithm>
#include <cmath>

#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/entities/AcDbCurve.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPoint.h"
#include "db/entities/AcDbPolyline.h"
#include "module/entities/AcDbCoordinate.h"

namespace {

using zk::db::Box2;

// On a full circle a chord spans 7.5 degrees and strays from the arc by about 0.2 percent of the
// radius.
constexpr int kCurveSamples = 48;  // chords of a curve other than a line or a polyline

Box2 boxOf(const AcDbExtents& e) {
    return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y};
}

void addPolyline(const AcDbPolyline* pl, const Box2& window, LabelObstacles& out) {
    const unsigned n = pl->numVerts();
    // An open polyline has one side fewer than vertices; the test for 0 keeps the unsigned
    // subtraction from wrapping round to a huge count.
    const unsigned sides = pl->isClosed() ? n : (n > 0 ? n - 1 : 0);
    for (unsigned i = 0; i < sides; ++i) {
        AcGePoint2d a, b;
        pl->getPointAt(i, a);
        pl->getPointAt((i + 1) % n, b);
        // Drops a side lying wholly beyond one edge of the window. A side passing a corner outside
        // may stay, which adds no cost, since only lengths inside a label count.
        if (std::max(a.x, b.x) < window.minX || std::min(a.x, b.x) > window.maxX ||
            std::max(a.y, b.y) < window.minY || std::min(a.y, b.y) > window.maxY)
            continue;
        out.segments.push_back({a.x, a.y, b.x, b.y});
    }
}

void addCurve(const AcDbCurve* curve, LabelObstacles& out) {
    double start = 0.0, end = 0.0;
    if (curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk) return;
    AcGePoint3d last;
    curve->getPointAtParam(start, last);
    // Steps are equal in parameter, not in length. If a point cannot be had, the chords found so
    // far remain.
    for (int i = 1; i <= kCurveSamples; ++i) {
        AcGePoint3d p;
        if (curve->getPointAtParam(start + (end - start) * i / kCurveSamples, p) != Acad::eOk) return;
        out.segments.push_back({last.x, last.y, p.x, p.y});
        last = p;
    }
}

// An annotation as a leader and the box of its texts, which reach as far beyond the text line
// as its extents show on the side away from the leader.
void addAnnotation(const AcDbCoordinate* a, LabelObstacles& out) {
    AcGePoint3d note, knee, end;
    a->getNotePoint(note);
    a->getKneePoint(knee);
    a->getEndPoint(end);
    out.segments.push_back({note.x, note.y, knee.x, knee.y});
    AcDbExtents e;
    // Without extents the annotation still counts with its leader, added above.
    if (a->getGeomExtents(e) != Acad::eOk) return;
    // The tolerance grows with the coordinate: at y = 500000 it is 0.0005.
    if (std::fabs(end.y - knee.y) > 1e-9 * std::max(1.0, std::fabs(knee.y))) {
        out.boxes.push_back(boxOf(e));  // a turned text line: its whole box
        return;
    }
    // With the note point below the knee the leader cannot raise the top extent, so the top
    // measures the texts; otherwise the bottom does. Knee y 10 and top 14 give a band of 4 and a
    // box from 6 to 14.
    const double band = note.y <= knee.y ? e.maxPoint().y - knee.y : knee.y - e.minPoint().y;
    // Glyphs may reach a little beyond the ends of the text line; the extents show how far
    // only on the side away from the leader.
    const double left = std::min(knee.x, end.x), right = std::max(knee.x, end.x);
    const double reach = knee.x < end.x ? e.maxPoint().x - right : left - e.minPoint().x;
    out.boxes.push_back({left - reach, knee.y - band, right + reach, knee.y + band});
}

}  // namespace

void gatherObstacles(AcDbDatabase* db, const Box2& window, const AcGePoint3d& own, double textHeight,
                     LabelObstacles& out, AcDbObjectId skip, AcDbObjectId alsoSkip) {
    const double pointSize = textHeight / 4, room = textHeight * 2;
    // Callers may pass the same object again and again; results of an earlier point must not
    // linger.
    out.boxes.clear();
    out.segments.clear();
    out.pointRooms.clear();
    AcDbObjectIdArray ids;
    db->entitiesInBox(window, false, ids);
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* ent = nullptr;
        // The ids are compared first, so a skipped entity is never opened and needs no close.
        if (ids[i] == skip || ids[i] == alsoSkip || acdbOpenObject(ent, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        // The order of the casts matters: lines and polylines are curves too and would be cut into
        // chords if the general curve came first.
        if (auto* line = AcDbLine::cast(ent)) {
            const AcGePoint3d a = line->startPoint(), b = line->endPoint();
            out.segments.push_back({a.x, a.y, b.x, b.y});
        } else if (auto* pl = AcDbPolyline::cast(ent)) {
            addPolyline(pl, window, out);
        } else if (auto* point = AcDbPoint::cast(ent)) {
            const AcGePoint3d p = point->position();
            // A point entity at the labelled position is left out, or it would count against the
            // very labels that belong beside it.
            if (std::hypot(p.x - own.x, p.y - own.y) > 1e-9) {
                out.boxes.push_back({p.x - pointSize, p.y - pointSize, p.x + pointSize, p.y + pointSize});
                out.pointRooms.push_back({p.x - room, p.y - room, p.x + room, p.y + room});
            }
        } else if (auto* annotation = AcDbCoordinate::cast(ent)) {
            addAnnotation(annotation, out);
        } else if (auto* curve = AcDbCurve::cast(ent)) {
            addCurve(curve, out);
        } else {
            AcDbExtents e;
            if (ent->getGeomExtents(e) == Acad::eOk) out.boxes.push_back(boxOf(e));
        }
        ent->close();
    }
}

