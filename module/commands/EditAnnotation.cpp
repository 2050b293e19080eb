/*
 * Carries one annotation through the edit dialog: its fields are read, shown, compared with what
 * comes back and written if a text changed. takeEditedTexts works on the local copy alone; editDim
 * then brings the result into the annotation through editAnnotation. A failed pick, a cancelled
 * dialog or unchanged texts end the run before that write.
 */
#include "module/commands/EditAnnotation.h"

#include <algorithm>

#include "ed/AcutPrintf.h"
#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationTextLine.h"
#include "module/frame/CommandTable.h"
#include "module/frame/ModuleResources.h"
#include "module/ui/DlgEditCoord.h"
#include "ui/AcadFrame.h"

namespace {

int longerLength(const CString& a, const CString& b) { return std::max(a.GetLength(), b.GetLength()); }

}  // namespace

bool takeEditedTexts(AnnotationFields& fields, CString upper, CString lower) {
    upper.Trim();
    lower.Trim();
    if (upper == fields.upper && lower == fields.lower) return false;
    const int newChars = longerLength(upper, lower);
    const int oldChars = longerLength(fields.upper, fields.lower);
    const double length = textLineLength(fields.knee, fields.end);
    // Has to come before the new texts are stored, as it needs the old count: from 10 characters
    // to 15, a line of 20 becomes 30.
    if (newChars > 0) fitTextLine(fields.knee, fields.end, scaledLength(length, newChars, oldChars));
    fields.upper = upper;
    fields.lower = lower;
    return true;
}

void editDim() {
    AcDbObjectId id;
    if (!pickCoordinate(id)) return;
    AnnotationFields fields;
    if (!readAnnotation(id, fields)) {
        acutPrintf(L"\n命令失败!");
        return;
    }
    CString upper, lower;
    {
        const ModuleResources resources;
        CDlgEditCoord dialog(acedGetAcadFrame());
        dialog.m_strUpper = fields.upper;
        dialog.m_strLower = fields.lower;
        if (dialog.DoModal() != IDOK) return;
        upper = dialog.m_strUpper;
        lower = dialog.m_strLower;
    }
    if (!takeEditedTexts(fields, upper, lower)) return;
    // Copies just the three edited fields, so the others stay as editAnnotation hands them in.
    editAnnotation(id, [&fields](AnnotationFields& now) {
        now.upper = fields.upper;
        now.lower = fields.lower;
        now.end = fields.end;
    });
}
