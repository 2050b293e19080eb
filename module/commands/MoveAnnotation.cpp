// MOVEDIM: one annotation picked, dragged to its new place, and its values worked out again.
#include "module/commands/MoveAnnotation.h"

#include "ArxBase/ArxTransClass.h"
#include "ed/AcedDrag.h"
#include "ed/AcedSelection.h"
#include "ge/AcGeAds.h"
#include "module/commands/AnnotationSelection.h"
#include "module/frame/CommandTable.h"
#include "module/frame/DragTranslation.h"

namespace {

// The drag of the annotation alone from the settings' drag base point; RTNORM with the point.
int dragAnnotation(AcDbObjectId id, ads_point picked) {
    ads_name ss, ent;
    if (acedSSAdd(nullptr, nullptr, ss) != RTNORM) return RTERROR;
    if (acdbGetAdsName(ent, id) == Acad::eOk) acedSSAdd(ent, ss, ss);
    const int rc = acedDragGen(ss, L"\n指定插入点:", 0, dragTranslationCallback, picked);
    acedSSFree(ss);
    return rc;
}

}  // namespace

void moveAnnotation(AcDbObjectId id, const AcGePoint3d& basePoint) {
    annotationSettings().dragBasePoint = basePoint;
    ads_point picked;
    if (dragAnnotation(id, picked) != RTNORM) return;
    const AcGeVector3d offset =
        ArxTransClass::Arx_UcsToWcsPoint(asPnt3d(picked)) - ArxTransClass::Arx_UcsToWcsPoint(basePoint);
    changeAnnotationValues(id, rewriteValues, offset);
}

void moveDim() {
    AcDbObjectId id;
    if (!pickCoordinate(id)) return;
    AnnotationFields fields;
    if (!readAnnotation(id, fields)) return;
    moveAnnotation(id, ArxTransClass::Arx_WcsToUcsPoint(fields.note));
}
