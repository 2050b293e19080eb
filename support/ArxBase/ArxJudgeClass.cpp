/*
 * Tests what class an entity id refers to and whether a point falls inside an outline, answering 1
 * or 0.
 */
#include "ArxBase/ArxJudgeClass.h"
#include "ArxBase/OpenedObject.h"
#include "ArxBase/PolylineShape.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbPolyline.h"

ZK_SUPPORT_CLASS_DEFINE(ArxJudgeClass)

int ArxJudgeClass::Arx_JudgeIsPolyline(AcDbObjectId id) {
    // The class comes from the id itself, so no entity is opened here; a null class counts as no
    // polyline.
    const AcRxClass* cls = id.objectClass();
    if (cls == nullptr) return 0;
    return cls->isDerivedFrom(AcDbPolyline::desc()) || cls->isDerivedFrom(AcDb2dPolyline::desc()) ||
                   cls->isDerivedFrom(AcDb3dPolyline::desc())
               ? 1
               : 0;
}

int ArxJudgeClass::Arx_JudgeIsAcDbLine(AcDbObjectId id) {
    const AcRxClass* cls = id.objectClass();
    return cls != nullptr && cls->isDerivedFrom(AcDbLine::desc()) ? 1 : 0;
}

int ArxJudgeClass::Arx_JudgePointInRegion(const AcGePoint3d& point, AcDbObjectId outlineId) {
    zk::support::Outline outline;
    // 0 also stands for an entity that yields no outline, so it does not prove that the point is
    // outside.
    if (!zk::support::Outline::fromEntity(outlineId, outline)) return 0;
    return outline.contains(zk::support::toPlan(point)) ? 1 : 0;
}
