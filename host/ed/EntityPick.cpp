/*
 * Finds entities of the current drawing by point, by polygon or as a whole. A search first
 * collects candidates, opens each for read to test visibility, layer and the caller's filter, then
 * measures its drawn shapes in display coordinates. Entities are closed again before the result is
 * used, and results are ids. Where several entities qualify, the drawing order decides their
 * sequence or which one is picked.
 */
#include "ed/EntityPick.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTables.h"
#include "db/LiveObjects.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/DrawnShapes.h"
#include "ed/Editor.h"

namespace zk::ed {

namespace {

// How visible an entity has to be: on a layer that is neither off nor frozen, on a layer that is
// not frozen, or no condition at all.
enum class Shown { kOnScreen, kNotFrozen, kAny };

bool layerAllows(const AcDbEntity* e, Shown need) {
    if (need == Shown::kAny) return true;
    AcDbLayerTableRecord* layer = nullptr;
    // If the layer cannot be opened the entity stays selectable.
    if (acdbOpenObject(layer, e->layerId(), AcDb::kForRead) != Acad::eOk) return true;
    const bool ok = !layer->isFrozen() && (need == Shown::kNotFrozen || !layer->isOff());
    layer->close();
    return ok;
}

// Opens the entity for read when it may be selected; the caller closes it.
AcDbEntity* openSelectable(AcDbObjectId id, Shown need, const EntityAccept& accept) {
    AcDbEntity* e = nullptr;
    if (id.isNull() || acdbOpenAcDbEntity(e, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    // The filter runs last and with the entity open for read, so it can query the entity but must
    // not close it. An empty filter accepts everything.
    const bool ok = (need == Shown::kAny || e->visibility() == AcDb::kVisible) && layerAllows(e, need) &&
                    (!accept || accept(e));
    if (!ok) {
        e->close();
        return nullptr;
    }
    return e;
}

bool isPlanView() {
    const AcGeVector3d d = currentView().direction;
    // Compared exactly, so even a slight tilt counts as not plan. A twist does not matter here.
    return d.x == 0.0 && d.y == 0.0 && d.z > 0.0;
}

// Candidates of model space near the display region: from the spatial index in a plan view,
// else all entities.
std::vector<AcDbObjectId> candidates(AcDbDatabase* db, const zk::ge::Extents2d& display, double margin) {
    std::vector<AcDbObjectId> out;
    // In a tilted view the place on the display also depends on Z, so a flat box in world XY could
    // miss entities, and the whole space is returned.
    if (!isPlanView()) {
        if (const auto* ids = spaceEntityIds(db, false)) out = *ids;
        return out;
    }
    const AcGeMatrix3d toWorld = worldToDisplay().inverse();
    zk::ge::Extents2d w;
    // All four corners are converted, because a twisted view turns the rectangle. At 45 degrees a
    // square of side 2 needs a world box of about 2.83.
    for (double x : {display.min.x, display.max.x})
        for (double y : {display.min.y, display.max.y}) {
            const AcGePoint3d p = toWorld * AcGePoint3d(x, y, 0.0);
            w.addPoint(AcGePoint2d(p.x, p.y));
        }
    AcDbObjectIdArray found;
    db->entitiesInBox(zk::db::Box2{w.min.x - margin, w.min.y - margin, w.max.x + margin, w.max.y + margin}, false,
                      found);
    out.assign(found.begin(), found.end());
    return out;
}

// Keeps the ids of the set in the drawing order of model space.
// The entities in the order they are drawn, by their place in their block (not by a walk of
// the whole block, so that a selection costs what it finds, not what the drawing holds).
std::vector<AcDbObjectId> inDrawingOrder(AcDbDatabase*, const std::unordered_set<AcDbObjectId>& set) {
    std::vector<AcDbObjectId> out(set.begin(), set.end());
    std::sort(out.begin(), out.end(), [](const AcDbObjectId& a, const AcDbObjectId& b) {
        return zk::db::drawOrder(a) < zk::db::drawOrder(b);
    });
    return out;
}

}  // namespace

const std::vector<AcDbObjectId>* spaceEntityIds(AcDbDatabase* db, bool paperSpace) {
    if (db == nullptr) return nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, paperSpace ? db->paperSpaceId() : db->modelSpaceId(), AcDb::kForRead) != Acad::eOk)
        return nullptr;
    // This points to the record's own list and is not a copy. Do not add or remove entities of the
    // space while going through it.
    const std::vector<AcDbObjectId>* ids = &space->entityIds();
    space->close();
    return ids;
}

std::vector<EntityNear> entitiesNear(const AcGePoint3d& ucsPoint, const EntityAccept& accept) {
    std::vector<EntityNear> found;
    AcDbDatabase* db = Editor::instance().database();
    if (db == nullptr) return found;
    const AcGeMatrix3d toDisplay = worldToDisplay();
    const AcGePoint3d d = toDisplay * ucsToWcs(ucsPoint);
    const AcGePoint2d p(d.x, d.y);
    const double aperture = pickAperture();
    zk::ge::Extents2d region;
    // The region is a single point; the aperture passed as margin gives the search box its size.
    region.addPoint(p);
    for (const auto& id : candidates(db, region, aperture)) {
        AcDbEntity* e = openSelectable(id, Shown::kOnScreen, accept);
        if (e == nullptr) continue;
        const double dist = collectShapes(e, toDisplay).distanceTo(p);
        e->close();
        // The index only narrows the choice by box, so the true distance to the drawn shapes
        // decides.
        if (dist <= aperture) found.push_back({id, dist});
    }
    return found;
}

AcDbObjectId pickEntity(const AcGePoint3d& ucsPoint, const EntityAccept& accept) {
    const std::vector<EntityNear> near = entitiesNear(ucsPoint, accept);
    double best = std::numeric_limits<double>::infinity();
    std::unordered_set<AcDbObjectId> nearest;
    // Distances this close count as equal, so that rounding does not choose between entities lying
    // on top of each other.
    const double tie = 1e-9 * std::max(1.0, pickAperture());
    for (const EntityNear& n : near) {
        // A clearly nearer entity discards those collected so far. With distances 0.5, 0.2 and 0.2
        // the first is dropped and the other two remain as a tie.
        if (n.distance < best - tie) {
            best = n.distance;
            nearest.clear();
        }
        if (n.distance <= best + tie) nearest.insert(n.id);
    }
    if (nearest.size() <= 1) return nearest.empty() ? AcDbObjectId() : *nearest.begin();
    const auto ordered = inDrawingOrder(Editor::instance().database(), nearest);
    // The last in drawing order lies on top, so it wins the tie.
    return ordered.empty() ? *nearest.begin() : ordered.back();
}

std::vector<AcGePoint2d> displayWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    const AcGeMatrix3d toDisplay = worldToDisplay();
    const AcGePoint3d a = toDisplay * ucsToWcs(corner1), b = toDisplay * ucsToWcs(corner2);
    // The corners may come in any order. The rectangle is upright on the display, not along the
    // UCS axes, and is listed from its lower left corner counterclockwise.
    const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<AcGePoint2d> displayPolygon(std::span<const AcGePoint3d> ucsPoints) {
    const AcGeMatrix3d toDisplay = worldToDisplay();
    std::vector<AcGePoint2d> out;
    for (const auto& p : ucsPoints) {
        const AcGePoint3d d = toDisplay * ucsToWcs(p);
        out.emplace_back(d.x, d.y);
    }
    return out;
}

std::vector<AcDbObjectId> entitiesInPolygon(std::span<const AcGePoint2d> polygon, bool crossing,
                                            const EntityAccept& accept) {
    AcDbDatabase* db = Editor::instance().database();
    if (db == nullptr || polygon.size() < 3) return {};
    const AcGeMatrix3d toDisplay = worldToDisplay();
    zk::ge::Extents2d region;
    for (const auto& p : polygon) region.addPoint(p);
    std::unordered_set<AcDbObjectId> hits;
    for (const auto& id : candidates(db, region, 0.0)) {
        AcDbEntity* e = openSelectable(id, Shown::kOnScreen, accept);
        if (e == nullptr) continue;
        const DrawnShapes shapes = collectShapes(e, toDisplay);
        e->close();
        // A crossing selection takes whatever touches the polygon; otherwise the entity must lie
        // wholly inside it.
        if (crossing ? shapes.touchesPolygon(polygon) : shapes.insidePolygon(polygon)) hits.insert(id);
    }
    return inDrawingOrder(db, hits);
}

std::vector<AcDbObjectId> allEntities(bool wholeDatabase, const EntityAccept& accept) {
    std::vector<AcDbObjectId> out;
    AcDbDatabase* db = Editor::instance().database();
    // Model space comes first, and paper space is added only for the whole database. Without a
    // drawing both lists are null and the result is empty.
    for (bool paper : {false, true}) {
        if (paper && !wholeDatabase) break;
        const auto* ids = spaceEntityIds(db, paper);
        if (ids == nullptr) continue;
        for (const auto& id : *ids) {
            // For the whole database even hidden entities and those on frozen layers count.
            // Otherwise these are left out, while entities on layers that are merely off are still
            // taken.
            AcDbEntity* e = openSelectable(id, wholeDatabase ? Shown::kAny : Shown::kNotFrozen, accept);
            if (e == nullptr) continue;
            e->close();
            out.push_back(id);
        }
    }
    return out;
}

}  // namespace zk::ed
