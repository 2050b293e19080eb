// tszRedLCoordTable: the red line's vertices or the chosen annotations' points listed in the
// dialog "红线坐标表", exported or drawn from there.
#include "ed/AcutPrintf.h"
#include "module/frame/CommandTable.h"
#include "module/frame/ModuleResources.h"
#include "module/tables/DlgRedLCoordTable.h"
#include "module/tables/RedLinePoints.h"
#include "module/tables/RedLineTableDrawing.h"
#include "ui/AcadFrame.h"

void redLCoordTable() {
    AcGePoint3dArray points;
    collectRedLinePoints(points);
    if (points.isEmpty()) {
        acutPrintf(L"\n没有选择到坐标点!");
        return;
    }
    RedLineLayout layout;
    double textHeight = 0.0;
    {
        const ModuleResources resources;
        CDlgRedLCoordTable dialog(acedGetAcadFrame());
        dialog.redLinePoints.append(points);
        if (dialog.DoModal() != IDOK) return;
        layout = std::move(dialog.layout);
        textHeight = dialog.textHeight;
    }
    drawRedLineTable(layout, textHeight);
}
