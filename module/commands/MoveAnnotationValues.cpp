#include "module/commands/AnnotationTextLine.h"
#include "module/commands/MoveAnnotation.h"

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

// Writes the line's new text and scales the text line by the ratio of its length to the old one.
void replaceLine(AnnotationFields& fields, CString& line, const CString& oldText, const CString& text) {
    fitTextLine(fields.knee, fields.end,
                scaledLength(textLineLength(fields.knee, fields.end), text.GetLength(), oldText.GetLength()));
    line = text;
}

}  // namespace

void rewriteValues(AnnotationFields& fields, const LetterValues& values, const AnnotationSettings& settings) {
    const CString oldLower = fields.lower, oldUpper = fields.upper;
    CString text;
    if (rewrittenLine(oldLower, L'Y', L'B', values, settings, text)) replaceLine(fields, fields.lower, oldLower, text);
    if (!oldUpper.IsEmpty()) {
        if (rewrittenLine(oldUpper, L'X', L'A', values, settings, text) ||
            rewrittenLine(oldUpper, L'Y', L'B', values, settings, text))
            replaceLine(fields, fields.upper, oldUpper, text);
    } else if (rewrittenLine(oldLower, L'X', L'A', values, settings, text)) {
        replaceLine(fields, fields.lower, oldLower, text);
    }
}
