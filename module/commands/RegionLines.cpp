/*
 * Finds region lines and sections by the extended data on entities, and tests how points and lines
 * lie against a section outline. Whole-drawing lists come from a filtered selection set, while the
 * point and section queries first narrow model space to entities whose boxes meet a box and run
 * the costlier tests only on those. Entities are opened for read and closed again before the
 * function returns, and no state is kept between calls. The id lists are emptied before they are
 * filled, so a failure leaves an empty list instead of an old one.
 */
#include "module/commands/RegionLines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxJudgeClass.h"
#include "ArxBase/ArxPolyline.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbExtents.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/LiveObjects.h"
#include "db/entities/AcDbCurve.h"
#include "db/entities/AcDbRay.h"
#include "ed/AcedSelection.h"
#include "module/frame/SuiteVocabulary.h"

namespace {

// The entities of the whole drawing that carry extended data of the application, in
// selection order, as far as keep accepts them.
void selectByApplication(const wchar_t* application, bool (*keep)(AcDbObjectId), AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    // Group -3 introduces extended data and 1001 names the registered application; the final 0
    // ends the argument list. The match is on the record's presence, so finer conditions are left
    // to keep.
    resbuf* filter = acutBuildList(-3, 1001, application, 0);
    ads_name ss;
    const int rc = acedSSGet(L"X", nullptr, nullptr, filter, ss);
    // Freed before rc is looked at, so the early return below does not leak the filter.
    acutRelRb(filter);
    if (rc != RTNORM) return;
    Adesk::Int32 count = 0;
    acedSSLength(ss, &count);
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name ent;
        AcDbObjectId id;
        // An entry whose id cannot be resolved is passed over, and keep sees only ids that were.
        if (acedSSName(ss, i, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk && keep(id)) ids.append(id);
    }
    acedSSFree(ss);
}

bool hasRegionLineField(AcDbObjectId id) { return isRegionLine(id) != 0; }
bool notErased(AcDbObjectId id) { return !id.isErased(); }

// The mere presence of the record marks a section; its content is not looked at. The list returned
// by xData belongs to the caller, so the entity can be closed before the list is tested and
// released.
bool isSection(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    resbuf* xdata = entity->xData(KPXSoft_XdName::Field);
    entity->close();
    const bool marked = xdata != nullptr;
    acutRelRb(xdata);
    return marked;
}

// An outline that encloses something: a closed curve, or one that ends where it starts.
bool isClosedOutline(const AcDbEntity* entity) {
    const AcDbCurve* curve = AcDbCurve::cast(entity);
    if (curve == nullptr) return false;
    if (curve->isClosed()) return true;
    AcGePoint3d start, end;
    // A ray has no real end, so it is ruled out even if its reported start and end points agree.
    return curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk &&
           start.isEqualTo(end) && !AcDbRay::cast(entity);
}

// Distance from the point to the nearest place where the ray straight down (WCS) meets the
// outline; infinity when it meets it nowhere.
double distanceBelow(const AcGePoint3d& point, const AcDbEntity* outline) {
    AcDbRay ray;
    ray.setBasePoint(point);
    // Down means along negative Y in plan. From (0, 10), hits at y = 7 and y = 2 lie 3 and 8 away,
    // and 3 is returned.
    ray.setUnitDir(AcGeVector3d(0.0, -1.0, 0.0));
    AcGePoint3dArray hits;
    double nearest = std::numeric_limits<double>::infinity();
    // A failed intersection counts as no hit, so the caller gets infinity.
    if (ray.intersectWith(outline, AcDb::kOnBothOperands, hits) != Acad::eOk) return nearest;
    for (int i = 0; i < hits.length(); ++i) nearest = std::min(nearest, hits[i].distanceTo(point));
    return nearest;
}

void sortInDrawingOrder(AcDbObjectIdArray& ids) {
    std::sort(ids.begin(), ids.end(),
              [](const AcDbObjectId& a, const AcDbObjectId& b) { return zk::db::drawOrder(a) < zk::db::drawOrder(b); });
}

// Model-space entities whose boxes meet the box, in drawing order.
void entitiesMeeting(const zk::db::Box2& box, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    db->entitiesInBox(box, false, ids);
    sortInDrawingOrder(ids);
}

}  // namespace

int readXdataField(AcDbObjectId id, const CString& application, const CString& field, CString& value) {
    value.Empty();
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead, true) != Acad::eOk) return 0;
    resbuf* xdata = entity->xData(application);
    entity->close();
    if (xdata == nullptr) return 0;
    int found = 0;
    // The first node is the application name, so the walk starts behind it and moves two nodes at
    // a time, from name to name. In name1, value1, name2, value2 only the names are compared, so a
    // value that happens to read like the field is not taken for it. A last name without a value
    // ends the walk.
    for (const resbuf* name = xdata->rbnext; name != nullptr; name = name->rbnext ? name->rbnext->rbnext : nullptr) {
        if (acdbRbKind(name->restype) != RbKind::kString || field.CompareNoCase(name->resval.rstring) != 0) continue;
        found = 1;
        // A value of another type (a number, a handle) is no text of the field.
        if (const resbuf* item = name->rbnext; item != nullptr && acdbRbKind(item->restype) == RbKind::kString)
            value = item->resval.rstring;
        // The first match wins when the field occurs twice.
        break;
    }
    acutRelRb(xdata);
    return found;
}

// Only the presence of the field counts; the text read with it is dropped, so an empty or non-text
// value still makes a region line.
int isRegionLine(AcDbObjectId id) {
    CString value;
    return readXdataField(id, KPXSoft_XdName::RegionL, KPXRegionL::RegionLType, value);
}

void allRegionLines(AcDbObjectIdArray& ids) { selectByApplication(KPXSoft_XdName::RegionL, hasRegionLineField, ids); }

void allSections(AcDbObjectIdArray& ids) { selectByApplication(KPXSoft_XdName::Field, notErased, ids); }

int findSectionAtPoint(const AcGePoint3d& point, AcDbObjectId& sectionId) {
    sectionId = AcDbObjectId::kNull;
    // Only an outline whose box holds the point can hold the point.
    AcDbObjectIdArray candidates;
    // The box has no extent: both corners are the point itself.
    entitiesMeeting(zk::db::Box2{point.x, point.y, point.x, point.y}, candidates);
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < candidates.length(); ++i) {
        const AcDbObjectId id = candidates[i];
        // The extended data is checked first, so the geometric test runs only on sections.
        if (!isSection(id) || !ArxJudgeClass::Arx_JudgePointInRegion(point, id)) continue;
        AcDbEntity* outline = nullptr;
        if (acdbOpenAcDbEntity(outline, id, AcDb::kForRead) != Acad::eOk) continue;
        const bool closed = isClosedOutline(outline);
        const double below = closed ? distanceBelow(point, outline) : 0.0;
        outline->close();
        // The null test lets the first enclosing outline in even when its distance is infinity,
        // which is not less than the initial best. The strict comparison keeps the earlier of
        // equals: distances 5, 3, 3 choose the second outline. With one section nested in another,
        // the inner boundary is met first and wins.
        if (closed && (below < best || sectionId.isNull())) {
            best = below;
            sectionId = id;
        }
    }
    return sectionId.isNull() ? 0 : 1;
}

int regionLineInSection(AcDbObjectId lineId, AcDbObjectId sectionId) {
    AcGePoint3dArray vertices, crossings;
    ArxPolyline::Arx_TakeAllPLinePtArr(lineId, vertices);
    ArxEntity::Arx_GetintersectPtOfent(lineId, sectionId, crossings, 0);
    auto someInside = [&](const AcGePoint3dArray* except) {
        for (int i = 0; i < vertices.length(); ++i) {
            if (except != nullptr && findNearPoint(vertices[i], *except) >= 0) continue;
            if (ArxJudgeClass::Arx_JudgePointInRegion(vertices[i], sectionId)) return true;
        }
        return false;
    };
    // Without a crossing the line lies wholly on one side, so one vertex inside decides. Handling
    // this case first also keeps a line with neither vertices nor crossings from passing the
    // equal-count test below.
    if (crossings.isEmpty()) return someInside(nullptr) ? 1 : 0;
    if (crossings.length() == vertices.length()) return 1;
    // A crossing away from the vertices means that the boundary is met partway along a segment.
    for (int i = 0; i < crossings.length(); ++i)
        if (findNearPoint(crossings[i], vertices) < 0) return 1;
    // Here each crossing coincides with a vertex. Such a vertex sits on the boundary and says
    // nothing about the side, so the remaining vertices decide.
    return someInside(&crossings) ? 1 : 0;
}

void regionLinesNearSection(AcDbObjectId sectionId, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    AcDbEntity* section = nullptr;
    if (acdbOpenAcDbEntity(section, sectionId, AcDb::kForRead) != Acad::eOk) return;
    AcDbExtents extents;
    const bool bounded = section->getGeomExtents(extents) == Acad::eOk;
    section->close();
    if (!bounded) return;
    AcDbObjectIdArray near;
    entitiesMeeting(zk::db::Box2{extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x,
                                 extents.maxPoint().y},
                    near);
    // The section's own box meets itself, so it is among the hits and has to be left out.
    for (int i = 0; i < near.length(); ++i)
        if (near[i] != sectionId && isRegionLine(near[i])) ids.append(near[i]);
}

// The distance is spatial, so points equal in plan but at different heights do not match. A
// distance of 0.0004 matches, 0.0005 does not.
int findNearPoint(const AcGePoint3d& point, const AcGePoint3dArray& points) {
    for (int i = 0; i < points.length(); ++i)
        if (points[i].distanceTo(point) < 0.0005) return i;
    return -1;
}
