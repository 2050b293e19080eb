/*
 * Moves the view to a place in the drawing while a dialog waits. showPlaceAndWait runs the
 * caller's show and done steps between saving and restoring the view.
 */
#include "module/tables/TableLocate.h"

#include <algorithm>

#include "ArxBase/ArxSystemVar.h"
#include "ArxBase/ArxTransClass.h"
#include "ArxBase/ArxView.h"
#include "db/AcDbSymbolTables.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedView.h"
#include "module/commands/AnnotationEdit.h"
#include "ui/AcadFrame.h"

bool zoomToAnnotation(AcDbObjectId id, int redrawMode, int factor) {
    // With factor 3, a note at (0, 0) and an end at (10, 4) give a view 30 by 12 around (5, 2).
    factor = std::max(factor, 1);
    AnnotationFields fields;
    if (!readAnnotation(id, fields)) return false;
    const AcGePoint3d& p = fields.note;
    const AcGePoint3d& e = fields.end;
    const AcGePoint3d centre((p.x + e.x) / 2.0, (p.y + e.y) / 2.0, (p.z + e.z) / 2.0);
    // The view call takes its centre in the UCS.
    ArxView::Arx_ZoomViewOfWH(ArxTransClass::Arx_WcsToUcsPoint(centre), (e.x - p.x) * factor, (e.y - p.y) * factor);
    ads_name ent;
    if (acdbGetAdsName(ent, id) == Acad::eOk) acedRedraw(ent, redrawMode);
    return true;
}

void showPlaceAndWait(CAcUiDialog& dialog, const std::function<void()>& show, const std::function<void()>& done) {
    // Gives input to the editor for the prompt below; CompleteEditorCommand at the end must follow
    // to bring the dialog back.
    dialog.BeginEditorCommand();
    AcDbViewTableRecord view;
    const bool saved = ArxView::Arx_getCurView(view) != 0;
    show();
    int osmode = 0;
    const bool hadOsmode = ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode) != 0;
    // Object snap is off during the wait and put back only if its old value could be read.
    ArxSystemVar::Arx_setSysVar(L"OSMODE", 0);
    ads_point answer;
    // Serves as a pause: the answer and the result are not used, so a cancel continues too.
    acedGetPoint(nullptr, L"\n按任意键继续...", answer);
    if (hadOsmode) ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
    done();
    acedGetAcadDockCmdLine()->PostMessage(WM_SETFOCUS);
    if (saved) acedSetCurrentView(&view, nullptr);
    dialog.CompleteEditorCommand(TRUE);
}
