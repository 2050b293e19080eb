/*
 * Works out the numbers that belong to an annotation's letters, formats them as value parts, and
 * runs value changes on stored annotations. changeAnnotationValues moves the points, computes the
 * values at the moved note point, lets the change rewrite the texts, and checks the result before
 * editAnnotation writes it back.
 */
#include "module/commands/AnnotationValueParts.h"

#include "ArxBase/ArxTransClass.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "ed/AcutPrintf.h"
#include "win/NumberText.h"

double LetterValues::of(wchar_t letter) const {
    // Any letter other than X, Y and A gets the B value, so callers must pass one of the four.
    switch (letter) {
    case L'X': return x;
    case L'Y': return y;
    case L'A': return a;
    default: return b;
    }
}

LetterValues letterValues(const AcGePoint3d& world, const AcGePoint3d& ucs, double xBase, double yBase,
                          int coordSystem) {
    const double worldX = world.x + xBase;
    const double worldY = world.y + yBase;
    // The order is x, y, a, b, plainUpper, plainLower. For world (100, 200) with zero bases,
    // survey gives X 200 and Y 100, otherwise X 100 and Y 200; the plain pair is 200 above 100
    // either way.
    if (coordSystem == kSurveyCoordinates) return {worldY, worldX, ucs.y, ucs.x, worldY, worldX};
    return {worldX, worldY, ucs.x, ucs.y, worldY, worldX};
}

LetterValues currentLetterValues(const AcGePoint3d& notePoint, const AnnotationSettings& settings) {
    CString xBase, yBase;
    readCoordinateBase(xBase, yBase);
    // _wtof gives 0 for a base text that is no number, which leaves the world coordinate
    // unshifted.
    return letterValues(notePoint, ArxTransClass::Arx_WcsToUcsPoint(notePoint), _wtof(xBase), _wtof(yBase),
                        settings.coordSystem);
}

bool hasLetter(const CString& text, wchar_t letter) { return text.Find(letter) >= 0; }

wchar_t otherKindLetter(const CString& text, wchar_t xyLetter, wchar_t abLetter) {
    const bool xy = hasLetter(text, xyLetter), ab = hasLetter(text, abLetter);
    if (xy == ab) return 0;
    return xy ? abLetter : xyLetter;
}

bool isBareNumber(const CString& text) {
    // One leading minus is skipped. "5." and ".5" pass, while "-", ".", "+5", "1.2.3" and a text
    // with spaces do not, since at least one digit and at most one point are required.
    int i = text.GetLength() > 0 && text[0] == L'-' ? 1 : 0;
    int digits = 0;
    for (bool point = false; i < text.GetLength(); ++i) {
        if (text[i] >= L'0' && text[i] <= L'9') ++digits;
        else if (text[i] == L'.' && !point) point = true;
        else return false;
    }
    return digits > 0;
}

bool isSideNote(const CString& lowerText) {
    // Trim works in place, so a copy is trimmed and the caller's text stays as it was.
    CString text = lowerText;
    return text.Trim().IsEmpty();
}

CString valuePart(wchar_t letter, const LetterValues& values, const CString& line,
                  const AnnotationSettings& settings) {
    const CString mark = line.Find(settings.separator) >= 0 ? settings.separator : CString(L" ");
    return formatCoordinateText(letter, values.of(letter), mark, settings.decimalPlaces, settings.coordUnit);
}

namespace {

// The values the texts show can all be written: those of their letters, or those of a label
// without letters.
bool showsWritableValues(const AnnotationFields& fields, const LetterValues& values, int unit) {
    // Just the letters present are checked, so an unwritable A or B does not block a label showing
    // X and Y. Without letters, the two plain values decide.
    bool lettered = false;
    for (wchar_t letter : {L'X', L'Y', L'A', L'B'}) {
        if (!hasLetter(fields.lower, letter) && !hasLetter(fields.upper, letter)) continue;
        lettered = true;
        if (!isWritableCoordinate(values.of(letter), unit)) return false;
    }
    return lettered || (isWritableCoordinate(values.plainUpper, unit) && isWritableCoordinate(values.plainLower, unit));
}

}  // namespace

void changeAnnotationValues(AcDbObjectId id, ValueChange change, const AcGeVector3d& offset) {
    bool refused = false;
    editAnnotation(id, [&](AnnotationFields& fields) {
        // Copied before the move, so that a refusal takes back the offset together with the texts.
        const AnnotationFields before = fields;
        fields.knee += offset;
        fields.end += offset;
        fields.note += offset;
        const AnnotationSettings& settings = annotationSettings();
        // Must follow the offset: the values belong to the point where the note now lies.
        const LetterValues values = currentLetterValues(fields.note, settings);
        change(fields, values, settings);
        // A change that leaves the texts alone is not refused over its values, so the move still
        // goes through.
        const bool textsChanged = fields.lower != before.lower || fields.upper != before.upper;
        if (textsChanged && !showsWritableValues(fields, values, settings.coordUnit)) {
            // With the old fields restored, editAnnotation finds no difference and sets nothing.
            fields = before;
            refused = true;
        }
    });
    if (refused) acutPrintf(kCoordinateRefusedLeft);
}
