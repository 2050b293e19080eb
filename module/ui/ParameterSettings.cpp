// COORDPARASET: the parameter dialog; on OK the annotation style takes the chosen font and
// the new text height. Apply has done all its work itself when it closes the dialog.
#include "module/frame/CommandTable.h"
#include "module/frame/ModuleResources.h"
#include "module/frame/TextStyles.h"
#include "module/ui/DlgDimSet.h"
#include "ui/AcadFrame.h"

void coordParaSet() {
    const ModuleResources resources;
    CDlgDimSet dialog(acedGetAcadFrame());
    if (dialog.DoModal() == IDOK)
        updateTextStyle(kAnnotationStyleName, dialog.m_strFontName, annotationSettings().textHeight);
}
