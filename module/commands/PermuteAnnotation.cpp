/*
 * Swaps an annotation's two texts and then their letters, for each annotation that
 * changeSelectedCoordinates passes to permuteAnnotation.
 */
#include "module/commands/PermuteAnnotation.h"

#include <utility>

#include "module/commands/AnnotationEdit.h"
#include "module/commands/AnnotationSelection.h"
#include "module/frame/CommandTable.h"

namespace {

// At most one direction runs; a second Replace would turn the fresh letters back.
void exchange(CString& text, wchar_t first, wchar_t second) {
    if (text.Find(first) >= 0)
        text.Replace(first, second);
    else if (text.Find(second) >= 0)
        text.Replace(second, first);
}

}  // namespace

CString exchangedLetters(CString text) {
    exchange(text, L'X', L'Y');
    exchange(text, L'A', L'B');
    return text;
}

void permuteAnnotation(AcDbObjectId id) {
    editAnnotation(id, [](AnnotationFields& fields) {
        // With upper "X=5" and lower "Y=7", the swap and the exchange give upper "X=7" and lower
        // "Y=5".
        std::swap(fields.lower, fields.upper);
        fields.lower = exchangedLetters(fields.lower);
        fields.upper = exchangedLetters(fields.upper);
    });
}

void permuteDim() { changeSelectedCoordinates(permuteAnnotation); }
