// UNITEDIM: each selected annotation also shows the values of the other kind, X/Y beside A/B.
#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationTextLine.h"
#include "module/commands/CombineSplitSwitch.h"
#include "module/frame/CommandTable.h"

namespace {

// Appends the value parts so that both begin at the same character position.
void appendAligned(AnnotationFields& fields, const CString& lowerPart, const CString& upperPart) {
    fields.lower += L' ';
    fields.upper += L' ';
    while (fields.lower.GetLength() < fields.upper.GetLength()) fields.lower += L' ';
    while (fields.upper.GetLength() < fields.lower.GetLength()) fields.upper += L' ';
    fields.lower += lowerPart;
    fields.upper += upperPart;
}

// A side note's one line gets the other kind of the pair xyLetter / abLetter appended.
void appendToSideNote(AnnotationFields& fields, wchar_t xyLetter, wchar_t abLetter, const LetterValues& values,
                      const AnnotationSettings& settings) {
    const wchar_t letter = otherKindLetter(fields.upper, xyLetter, abLetter);
    if (letter == 0) return;
    const CString part = valuePart(letter, values, fields.upper, settings);
    fields.upper += L' ';
    fields.upper += part;
}

}  // namespace

void combineLines(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings) {
    // The text line grows with the longer line, however long the appended values are.
    const AnnotationFields before = fields;
    if (isSideNote(fields.lower)) {
        appendToSideNote(fields, L'Y', L'B', values, settings);
        appendToSideNote(fields, L'X', L'A', values, settings);
    } else {
        const wchar_t lowerLetter = otherKindLetter(fields.lower, L'Y', L'B');
        if (lowerLetter == 0) return;  // already combined, or no letters
        const wchar_t upperLetter = lowerLetter == L'B' ? L'A' : L'X';
        appendAligned(fields, valuePart(lowerLetter, values, fields.lower, settings),
                      valuePart(upperLetter, values, fields.upper, settings));
    }
    fitTextLineToTexts(fields, before);
}

void combineAnnotation(AcDbObjectId id) { changeAnnotationValues(id, combineLines); }

void uniteDim() { changeSelectedCoordinates(combineAnnotation); }
