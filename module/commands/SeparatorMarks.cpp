// SHOWMARK and HIDEMARK.
#include "module/commands/SeparatorMarks.h"

#include "module/commands/AnnotationEdit.h"
#include "module/commands/AnnotationSelection.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/CommandTable.h"

CString separatorsHidden(const CString& text, const CString& separator) {
    CString result = text;
    result.Replace(separator, L" ");
    return result;
}

CString separatorsShown(const CString& text, const CString& separator) {
    // Returning early when the mark is present prevents a second one from being added to a text
    // that already shows it.
    if (separator.IsEmpty() || text.Find(separator) >= 0) return text;
    // The space that HIDEMARK left after each axis letter becomes the mark again; the spaces
    // between value parts (one, or several that align combined lines) stay.
    CString shown;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t c = text[i];
        shown += c;
        const bool axisLetter = c == L'X' || c == L'Y' || c == L'A' || c == L'B';
        // The bound is tested before the next character is read. With "=" as separator, "X 10 A
        // 20" becomes "X=10 A=20": the space after 10 follows a digit and stays. Skipping i past
        // the replaced space keeps it out of the result.
        if (axisLetter && i + 1 < text.GetLength() && text[i + 1] == L' ') {
            shown += separator;
            ++i;
        }
    }
    return shown;
}

void hideSeparators(AcDbObjectId id) {
    editAnnotation(id, [](AnnotationFields& fields) {
        const CString& separator = annotationSettings().separator;
        fields.lower = separatorsHidden(fields.lower, separator);
        fields.upper = separatorsHidden(fields.upper, separator);
    });
}

void showSeparators(AcDbObjectId id) {
    // Each text is judged by itself, so one that already holds the mark stays while the other
    // gains it. The separator is the current setting, not one remembered from when the annotation
    // was made.
    editAnnotation(id, [](AnnotationFields& fields) {
        const CString& separator = annotationSettings().separator;
        fields.lower = separatorsShown(fields.lower, separator);
        fields.upper = separatorsShown(fields.upper, separator);
    });
}

void showMark() { changeSelectedCoordinates(showSeparators); }
void hideMark() { changeSelectedCoordinates(hideSeparators); }
