// SHIFTDIM: the values of one kind replaced by those of the other, X/Y by A/B and the reverse.
#include <algorithm>
#include <utility>

#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationTextLine.h"
#include "module/commands/CombineSplitSwitch.h"
#include "module/frame/CommandTable.h"

void switchLines(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings) {
    if (isSideNote(fields.lower)) {
        // Both pairs are judged on the text as read; the later replacement stays.
        const CString read = fields.upper;
        for (const auto& [xyLetter, abLetter] : {std::pair{L'Y', L'B'}, std::pair{L'X', L'A'}}) {
            const wchar_t letter = otherKindLetter(read, xyLetter, abLetter);
            if (letter == 0) continue;
            fields.upper = valuePart(letter, values, read, settings);
            fitTextLine(fields.knee, fields.end,
                        scaledLength(textLineLength(fields.knee, fields.end), fields.upper.GetLength(),
                                     read.GetLength()));
        }
        return;
    }
    const wchar_t lowerLetter = otherKindLetter(fields.lower, L'Y', L'B');
    if (lowerLetter == 0) return;  // combined, or no letters
    const wchar_t upperLetter = lowerLetter == L'B' ? L'A' : L'X';
    const CString lower = valuePart(lowerLetter, values, fields.lower, settings);
    const CString upper = valuePart(upperLetter, values, fields.upper, settings);
    const double length = textLineLength(fields.knee, fields.end);
    fitTextLine(fields.knee, fields.end,
                std::max(scaledLength(length, lower.GetLength(), fields.lower.GetLength()),
                         scaledLength(length, upper.GetLength(), fields.upper.GetLength())));
    fields.lower = lower;
    fields.upper = upper;
}

void switchAnnotation(AcDbObjectId id) { changeAnnotationValues(id, switchLines); }

void shiftDim() { changeSelectedCoordinates(switchAnnotation); }
