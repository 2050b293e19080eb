// Finding entities of the drawing by place: the entity under a pick, those in a window or
// polygon of the current view, all of them.
#pragma once
#include <functional>
#include <span>
#include <vector>
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"

class AcDbDatabase;
class AcDbEntity;

namespace zk::ed {

using EntityAccept = std::function<bool(const AcDbEntity*)>;

// The entity ids of model space (paper space with paperSpace) in drawing order; null
// without a database.
const std::vector<AcDbObjectId>* spaceEntityIds(AcDbDatabase* db, bool paperSpace);

// A shown model-space entity within the pick aperture of a point, and how far its drawn
// geometry is from it on the display.
struct EntityNear {
    AcDbObjectId id;
    double distance;
};
// Every shown model-space entity within the pick aperture of the point (UCS).
std::vector<EntityNear> entitiesNear(const AcGePoint3d& ucsPoint, const EntityAccept& accept = {});

// The shown model-space entity nearest to the point (UCS) by its drawn geometry within the
// pick aperture; of equally near ones the one drawn last. Null when none is near enough.
AcDbObjectId pickEntity(const AcGePoint3d& ucsPoint, const EntityAccept& accept = {});

// The window of two corners (UCS) in the display plane, and a polygon (UCS) in it.
std::vector<AcGePoint2d> displayWindow(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
std::vector<AcGePoint2d> displayPolygon(std::span<const AcGePoint3d> ucsPoints);

// Shown model-space entities entirely inside the display polygon (crossing: inside or
// touching it), in drawing order.
std::vector<AcDbObjectId> entitiesInPolygon(std::span<const AcGePoint2d> polygon, bool crossing,
                                            const EntityAccept& accept = {});

// Model-space entities on layers that are not frozen (ALL), or every entity of model and
// paper space (wholeDatabase, the "X" mode), in drawing order.
std::vector<AcDbObjectId> allEntities(bool wholeDatabase, const EntityAccept& accept = {});

}  // namespace zk::ed
