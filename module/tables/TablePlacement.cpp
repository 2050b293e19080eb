/*
 * Draws the table as real entities, lets the user drag those same entities, then erases them and
 * draws the table afresh at the picked point. The start of the drag reaches the callback through
 * the shared annotation settings, so it has to be set before the drag begins.
 */
#include "module/tables/TablePlacement.h"

#include "ArxBase/ArxTransClass.h"
#include "ed/AcedDrag.h"
#include "ed/AcedSelection.h"
#include "ge/AcGeAds.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/DragTranslation.h"

namespace {

void eraseAll(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        ads_name ent;
        if (acdbGetAdsName(ent, ids[i]) == Acad::eOk) acdbEntDel(ent);
    }
}

// The drag of the entities from the settings' drag base point; RTNORM with the point.
int dragEntities(const AcDbObjectIdArray& ids, ads_point picked) {
    ads_name ss;
    // Without a selection set there is nothing to drag; RTERROR makes the caller clean up as for a
    // cancelled drag.
    if (acedSSAdd(nullptr, nullptr, ss) != RTNORM) return RTERROR;
    for (int i = 0; i < ids.length(); ++i) {
        ads_name ent;
        if (acdbGetAdsName(ent, ids[i]) == Acad::eOk) acedSSAdd(ent, ss, ss);
    }
    const int rc = acedDragGen(ss, L"\n指定插入点:", 0, dragTranslationCallback, picked);
    acedSSFree(ss);
    return rc;
}

}  // namespace

bool placeTable(CArxDrawTable& table, AcGePoint3d& baseWcs) {
    AnnotationSettings& settings = annotationSettings();
    const AcGePoint3d previousBase = settings.dragBasePoint;
    AcDbObjectIdArray ids;
    table.SetDrawBasePoint(baseWcs);
    table.DrawTable(ids);
    // Drawing works in WCS and the drag in UCS, hence this conversion and the reverse one after
    // the pick.
    settings.dragBasePoint = ArxTransClass::Arx_WcsToUcsPoint(baseWcs);
    ads_point picked;
    const int rc = dragEntities(ids, picked);
    // The dragged copy goes whatever the result, before the result is tested.
    eraseAll(ids);
    if (rc != RTNORM) {
        settings.dragBasePoint = previousBase;
        return false;
    }
    settings.dragBasePoint = asPnt3d(picked);
    baseWcs = ArxTransClass::Arx_UcsToWcsPoint(asPnt3d(picked));
    table.SetDrawBasePoint(baseWcs);
    table.DrawTable(ids);
    return true;
}
