// Entities of the working drawing: appending to model space, erasing, copying, properties,
// layers and intersections.
#pragma once
#include "ArxBase/SupportClass.h"
#include "base/AcadStatus.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"

class AcDbEntity;

class ArxEntity {
    ZK_SUPPORT_CLASS_MEMBERS(ArxEntity)

    // Appends a new entity to model space of the working drawing; the entity stays open for
    // the caller to close (or, on an error, to delete).
    static Acad::ErrorStatus Arx_addToModelSpace(AcDbEntity* entity);
    static Acad::ErrorStatus Arx_addToModelSpace(AcDbEntity* entity, AcDbObjectId& id);
    // Nonzero when the entity was erased.
    static int Arx_EraseEntity(AcDbObjectId id);
    // A copy in the same space, with what the entity owns (vertices, attributes); nonzero
    // with its id, else 0 and a null id.
    static int Arx_CopyEntity(AcDbObjectId id, AcDbObjectId& copyId);
    // The entity toId takes layer, colour, line type, line type scale, line weight and
    // visibility of fromId. Nonzero on success.
    static int Arx_SetPropertiesFrom(AcDbObjectId toId, AcDbObjectId fromId);
    static int Arx_ChangeEntLayer(AcDbObjectId id, AcDbObjectId layerId);
    // The points where the two entities meet (mode: AcDb::Intersect, 0 on both entities);
    // the array is emptied first. Nonzero when both entities could be read.
    static int Arx_GetintersectPtOfent(AcDbObjectId id1, AcDbObjectId id2, AcGePoint3dArray& points, int mode);
};
