// DISPARTDIM: combined annotations show only the values that stand first again.
#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationTextLine.h"
#include "module/commands/CombineSplitSwitch.h"
#include "module/frame/CommandTable.h"

namespace {

// When the text holds both letters: the part before the later one, blanks at its end removed.
void cutBeforeLater(CString& line, const CString& judged, wchar_t first, wchar_t second) {
    const int at = judged.Find(first), other = judged.Find(second);
    if (at < 0 || other < 0) return;
    line = judged.Left(at > other ? at : other);
    line.TrimRight();
}

}  // namespace

void splitLines(AnnotationFields& fields) {
    // The text line shortens with the longer line: after UNITEDIM it comes back as it was.
    const AnnotationFields before = fields;
    if (isSideNote(fields.lower)) {
        cutBeforeLater(fields.upper, before.upper, L'B', L'Y');
        cutBeforeLater(fields.upper, before.upper, L'A', L'X');
    } else {
        cutBeforeLater(fields.lower, before.lower, L'B', L'Y');
        cutBeforeLater(fields.upper, before.upper, L'A', L'X');
    }
    fitTextLineToTexts(fields, before);
}

void splitAnnotation(AcDbObjectId id) { editAnnotation(id, splitLines); }

void dispartDim() { changeSelectedCoordinates(splitAnnotation); }
