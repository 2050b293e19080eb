/*
 * Adds entities to the model space of the working database, and erases, copies, restyles and
 * intersects existing ones by id. The routines open what they need through Opened and report a
 * failed open as an error status or 0.
 */
#include "ArxBase/ArxEntity.h"
#include "ArxBase/OpenedObject.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbEntity.h"

ZK_SUPPORT_CLASS_DEFINE(ArxEntity)

using zk::support::Opened;

Acad::ErrorStatus ArxEntity::Arx_addToModelSpace(AcDbEntity* entity) {
    AcDbObjectId id;
    return Arx_addToModelSpace(entity, id);
}

// ArxHatch and ArxPolyline keep ownership until eOk comes back, then let go of the pointer and
// close the entity; a new caller should follow the same order.
Acad::ErrorStatus ArxEntity::Arx_addToModelSpace(AcDbEntity* entity, AcDbObjectId& id) {
    id.setNull();
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return Acad::eNoDatabase;
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    if (!space) return Acad::eNotOpenForWrite;
    return space->appendAcDbEntity(id, entity);
}

int ArxEntity::Arx_EraseEntity(AcDbObjectId id) {
    Opened<AcDbEntity> ent(id, AcDb::kForWrite);
    return ent && ent->erase() == Acad::eOk ? 1 : 0;
}

int ArxEntity::Arx_CopyEntity(AcDbObjectId id, AcDbObjectId& copyId) {
    copyId.setNull();
    AcDbObjectId owner;
    {
        // The read is confined to this scope so that the entity is no longer held when it is
        // cloned.
        Opened<AcDbEntity> ent(id, AcDb::kForRead);
        if (!ent) return 0;
        owner = ent->ownerId();
    }
    AcDbDatabase* db = id.database();
    if (db == nullptr || owner.isNull()) return 0;
    AcDbObjectIdArray ids;
    ids.append(id);
    AcDbIdMapping map;
    if (db->deepCloneObjects(ids, owner, map) != Acad::eOk) return 0;
    // The copy has the same owner as the source; the mapping gives its id for the old one.
    copyId = map.lookup(id);
    return copyId.isNull() ? 0 : 1;
}

int ArxEntity::Arx_SetPropertiesFrom(AcDbObjectId toId, AcDbObjectId fromId) {
    Opened<AcDbEntity> from(fromId, AcDb::kForRead);
    if (!from) return 0;
    Opened<AcDbEntity> to(toId, AcDb::kForWrite);
    return to && to->setPropertiesFrom(from.get()) == Acad::eOk ? 1 : 0;
}

int ArxEntity::Arx_ChangeEntLayer(AcDbObjectId id, AcDbObjectId layerId) {
    Opened<AcDbEntity> ent(id, AcDb::kForWrite);
    return ent && ent->setLayer(layerId) == Acad::eOk ? 1 : 0;
}

int ArxEntity::Arx_GetintersectPtOfent(AcDbObjectId id1, AcDbObjectId id2, AcGePoint3dArray& points, int mode) {
    points.setLogicalLength(0);
    Opened<AcDbEntity> a(id1, AcDb::kForRead);
    Opened<AcDbEntity> b(id2, AcDb::kForRead);
    if (!a || !b) return 0;
    a->intersectWith(b.get(), static_cast<AcDb::Intersect>(mode), points);
    // 1 means that both entities were opened; points may still be empty when they do not meet.
    return 1;
}
