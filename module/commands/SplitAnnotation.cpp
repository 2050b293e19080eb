// DISPARTDIM: combined annotations show only the values that stand first again.
#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationTextLine.h"
#include "module/commands/CombineSplitSwitch.h"
#include "module/frame/CommandTable.h"

namespace {

// When the text holds both letters: the part before the later one, blanks at its end removed.
bool cutBeforeLater(const CString& text, wchar_t first, wchar_t second, CString& kept) {
    const int at = text.Find(first), other = text.Find(second);
    if (at < 0 || other < 0) return false;
    kept = text.Left(at > other ? at : other);
    kept.TrimRight();
    return true;
}

// A line cut to its first value; the text line shortens with it when it follows the line.
void cutLine(AnnotationFields& fields, CString& line, const CString& judged, wchar_t first, wchar_t second,
             bool fitLine) {
    CString kept;
    if (!cutBeforeLater(judged, first, second, kept)) return;
    if (fitLine)
        fitTextLine(fields.knee, fields.end,
                    scaledLength(textLineLength(fields.knee, fields.end), kept.GetLength(), judged.GetLength()));
    line = kept;
}

}  // namespace

void splitLines(AnnotationFields& fields) {
    if (isSideNote(fields.lower)) {
        const CString read = fields.upper;
        cutLine(fields, fields.upper, read, L'B', L'Y', true);
        cutLine(fields, fields.upper, read, L'A', L'X', true);
        return;
    }
    const CString lower = fields.lower, upper = fields.upper;
    cutLine(fields, fields.lower, lower, L'B', L'Y', true);
    cutLine(fields, fields.upper, upper, L'A', L'X', false);
}

void splitAnnotation(AcDbObjectId id) { editAnnotation(id, splitLines); }

void dispartDim() { changeSelectedCoordinates(splitAnnotation); }
