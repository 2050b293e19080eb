#include "module/commands/AnnotationTextLine.h"
#include "module/commands/MoveAnnotation.h"
#include "module/frame/CoordinateText.h"

namespace {

// The new text of a line that holds first, second or both (joined by one space in the order
// in which they stand); false when it holds neither.
bool rewrittenLine(const CString& line, wchar_t first, wchar_t second, const LetterValues& values,
                   const AnnotationSettings& settings, CString& text) {
    const int at = line.Find(first), other = line.Find(second);
    if (at < 0 && other < 0) return false;
    if (other < 0) text = valuePart(first, values, line, settings);
    else if (at < 0) text = valuePart(second, values, line, settings);
    else {
        const wchar_t before = at < other ? first : second, after = at < other ? second : first;
        text = valuePart(before, values, line, settings) + L" " + valuePart(after, values, line, settings);
    }
    return true;
}

// A label whose two texts are bare numbers (XYDIM in convention 2) shows the new point's
// values without letters.
bool rewritePlainValues(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings) {
    if (!isBareNumber(fields.lower) || !isBareNumber(fields.upper)) return false;
    fields.lower = formatCoordinateText(0, values.plainLower, settings);
    fields.upper = formatCoordinateText(0, values.plainUpper, settings);
    return true;
}

}  // namespace

void rewriteValues(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings) {
    // The text line follows the longer text once both lines are rewritten.
    const AnnotationFields before = fields;
    if (rewritePlainValues(fields, values, settings)) {
        fitTextLineToTexts(fields, before);
        return;
    }
    const CString& oldLower = before.lower;
    const CString& oldUpper = before.upper;
    CString text;
    if (rewrittenLine(oldLower, L'Y', L'B', values, settings, text)) fields.lower = text;
    if (!oldUpper.IsEmpty()) {
        if (rewrittenLine(oldUpper, L'X', L'A', values, settings, text) ||
            rewrittenLine(oldUpper, L'Y', L'B', values, settings, text))
            fields.upper = text;
    } else if (rewrittenLine(oldLower, L'X', L'A', values, settings, text)) {
        fields.lower = text;
    }
    fitTextLineToTexts(fields, before);
}
