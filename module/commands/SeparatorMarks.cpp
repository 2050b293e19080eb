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
    if (text.Find(separator) >= 0) return text;
    CString marked = text;
    marked.Replace(L" ", separator);
    // Every space became the mark; the second mark, between the two value parts, is a space again.
    const int first = marked.Find(separator);
    if (first < 0) return marked;
    const int headLength = first + separator.GetLength();
    CString head = marked.Left(headLength);
    CString rest = marked.Mid(headLength);
    const int second = rest.Find(separator);
    if (second < 0) return marked;
    head += rest.Left(second);
    rest = rest.Mid(second + separator.GetLength());
    return head + L" " + rest;
}

void hideSeparators(AcDbObjectId id) {
    editAnnotation(id, [](AnnotationFields& fields) {
        const CString& separator = annotationSettings().separator;
        fields.lower = separatorsHidden(fields.lower, separator);
        fields.upper = separatorsHidden(fields.upper, separator);
    });
}

void showSeparators(AcDbObjectId id) {
    editAnnotation(id, [](AnnotationFields& fields) {
        const CString& separator = annotationSettings().separator;
        fields.lower = separatorsShown(fields.lower, separator);
        fields.upper = separatorsShown(fields.upper, separator);
    });
}

void showMark() { changeSelectedCoordinates(showSeparators); }
void hideMark() { changeSelectedCoordinates(hideSeparators); }
