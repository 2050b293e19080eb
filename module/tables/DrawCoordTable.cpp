// DRAWCOORDTABLE: the selected annotations listed in the coordinate table dialog, and the
// table it prepares dragged into place.
#include "ArxBase/ArxSelectEntity.h"
#include "ArxBase/ArxTransClass.h"
#include "module/commands/AnnotationSelection.h"
#include "module/frame/CommandTable.h"
#include "module/frame/ModuleResources.h"
#include "module/tables/DlgCoordTable.h"
#include "module/tables/TablePlacement.h"
#include "ui/AcadFrame.h"

void drawCoordTable() {
    AcDbObjectIdArray selected;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择坐标标注:", selected);
    AcDbObjectIdArray annotations(0, 8);
    for (int i = 0; i < selected.length(); ++i)
        if (isCoordinateAnnotation(selected[i])) annotations.append(selected[i]);
    if (annotations.isEmpty()) return;

    CStringArray xTexts, yTexts;
    AcDbObjectIdArray ids(0, 8);
    const AnnotationSettings& settings = annotationSettings();
    buildCoordTableRows(annotations, useUcsValues(annotations), settings, {xTexts, yTexts, ids});
    if (ids.isEmpty()) return;

    const ModuleResources resources;
    CDlgCoordTable dialog(acedGetAcadFrame());
    dialog.xTexts.Append(xTexts);
    dialog.yTexts.Append(yTexts);
    dialog.annotationIds.append(ids);
    if (dialog.DoModal() != IDOK) return;
    // The drag starts where the last table was placed.
    AcGePoint3d base = ArxTransClass::Arx_UcsToWcsPoint(annotationSettings().dragBasePoint);
    placeTable(dialog.tableToDraw(), base);
}
