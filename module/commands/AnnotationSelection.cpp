/*
 * Turns user picks and selection sets into ids of coordinate annotations. Both selecting functions
 * share collectCoordinates, which filters by opening each entity briefly and testing its class.
 */
#include "module/commands/AnnotationSelection.h"

#include "db/AcDbEntity.h"
#include "ed/AcedSelection.h"
#include "ed/AcutPrintf.h"
#include "module/entities/AcDbCoordinate.h"

namespace {

// Asks for the selection (mode null: interactive) and keeps its annotations.
bool collectCoordinates(const ACHAR* mode, AcDbObjectIdArray& ids) {
    // Ids left from an earlier use of the array are dropped even when the selection then fails.
    ids.setLogicalLength(0);
    ads_name ss;
    if (acedSSGet(mode, nullptr, nullptr, nullptr, ss) != RTNORM) return false;
    Adesk::Int32 count = 0;
    acedSSLength(ss, &count);
    for (Adesk::Int32 i = 0; i < count; ++i) {
        ads_name ent;
        AcDbObjectId id;
        if (acedSSName(ss, i, ent) != RTNORM || acdbGetObjectId(id, ent) != Acad::eOk) continue;
        if (isCoordinateAnnotation(id)) ids.append(id);
    }
    // The selection set is a limited resource of the editor and has to be released once its names
    // are read.
    acedSSFree(ss);
    // A selection holding just other entities also counts as failed, so changeSelectedCoordinates
    // reports it like an empty one.
    return !ids.isEmpty();
}

}  // namespace

bool isCoordinateAnnotation(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool annotation = entity->isKindOf(AcDbCoordinate::desc());
    entity->close();
    return annotation;
}

bool pickCoordinate(AcDbObjectId& id) {
    ads_name ent;
    ads_point picked;
    // Picking another kind of entity repeats the prompt, whereas a miss ends it.
    do {
        if (acedEntSel(L"\n选择坐标标注:", ent, picked) != RTNORM) return false;
        if (acdbGetObjectId(id, ent) != Acad::eOk) return false;
    } while (!isCoordinateAnnotation(id));
    return true;
}

bool selectCoordinates(AcDbObjectIdArray& ids) {
    acutPrintf(L"\n选择坐标标注:");
    return collectCoordinates(nullptr, ids);
}

bool selectAllCoordinates(AcDbObjectIdArray& ids) { return collectCoordinates(L"X", ids); }

void changeSelectedCoordinates(void (*change)(AcDbObjectId id)) {
    AcDbObjectIdArray ids;
    if (!selectCoordinates(ids)) {
        acutPrintf(L"\n选择失败, 命令退出。");
        return;
    }
    // No annotation is held open here, so the change is free to open each id for write itself.
    for (int i = 0; i < ids.length(); ++i) change(ids[i]);
}
