// DimPLineCoord: pick one polyline, select several ("1"), or set the parameters ("2").
#include "ArxBase/ArxJudgeClass.h"
#include "ArxBase/ArxSelectEntity.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcutPrintf.h"
#include "module/commands/PolylineAnnotation.h"
#include "module/frame/CommandTable.h"
#include "module/ui/DlgDimPLineCoord.h"

namespace {

// The selection may hold other entities; those that are not polylines are passed over without a
// message.
void labelSelectedPolylines() {
    AcDbObjectIdArray ids;
    ArxSelectEntity::Arx_SelectEntity(L"\n框选多段线:", ids);
    for (int i = 0; i < ids.length(); ++i)
        if (ArxJudgeClass::Arx_JudgeIsPolyline(ids[i])) labelPolyline(ids[i]);
}

}  // namespace

// Loops until a polyline is labelled, a window selection is done or the prompt ends without a
// pick. Changing the settings or picking the wrong kind of entity leads back to the prompt.
void dimPLineCoord() {
    for (;;) {
        acedInitGet(0, L"1 2 ");
        ads_name ent;
        ads_point picked;
        const int rc = acedEntSel(L"\n选择一条多段线[框选<1>/设置...<2>]:", ent, picked);
        if (rc == RTKWORD) {
            wchar_t keyword[133] = L"";
            acedGetInput(keyword, 133);
            if (wcscasecmp(keyword, L"1") == 0) {
                labelSelectedPolylines();
                return;
            }
            // Reached for "2", since "1" has returned above; the next pick then uses the settings
            // as the dialog left them.
            showPolylineSettings();
            continue;
        }
        // Esc, Enter and a pick on empty space all end the command here.
        if (rc != RTNORM) return;
        AcDbObjectId id;
        if (acdbGetObjectId(id, ent) != Acad::eOk) return;
        if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
            labelPolyline(id);
            return;
        }
        acutPrintf(L"\n选择的不是多段线!");
    }
}
