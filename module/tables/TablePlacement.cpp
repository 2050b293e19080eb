#include "module/tables/TablePlacement.h"

#include "ArxBase/ArxTransClass.h"
#include "ed/AcedDrag.h"
#include "ed/AcedSelection.h"
#include "ge/AcGeAds.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/DragTranslation.h"

bool dragTableIntoPlace(const AcDbObjectIdArray& ids, AcGePoint3d& base) {
    ads_name ss, ent;
    if (acedSSAdd(nullptr, nullptr, ss) != RTNORM) return false;
    for (int i = 0; i < ids.length(); ++i)
        if (acdbGetAdsName(ent, ids[i]) == Acad::eOk) acedSSAdd(ent, ss, ss);
    AnnotationSettings& settings = annotationSettings();
    const AcGePoint3d before = settings.dragBasePoint;
    settings.dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(base);
    ads_point picked;
    const int rc = acedDragGen(ss, L"\n指定插入点:", 0, dragTranslationCallback, picked);
    acedSSFree(ss);
    if (rc != RTNORM) {
        settings.dragBasePoint = before;
        return false;
    }
    settings.dragBasePoint = asPnt3d(picked);
    base = ArxTransClass::Arx_UcsToWcsPoint(settings.dragBasePoint);
    return true;
}

void deleteTableEntities(const AcDbObjectIdArray& ids) {
    ads_name ent;
    for (int i = 0; i < ids.length(); ++i)
        if (acdbGetAdsName(ent, ids[i]) == Acad::eOk) acdbEntDel(ent);
}
