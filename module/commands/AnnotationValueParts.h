// The values an existing annotation shows and the value parts written from them. A value part
// is an axis letter (X, Y, A or B), the separator or one space, and the number; the commands
// that change annotations know a text only by the capital letters in it.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "module/commands/AnnotationEdit.h"
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

// The value of each letter for one annotated point: X and Y its world coordinates plus the
// drawing's base numbers, A and B its coordinates in the current UCS. Survey coordinates put
// X and A to the y value; every other convention to the x value.
struct LetterValues {
    double x = 0.0, y = 0.0, a = 0.0, b = 0.0;
    // A label without letters (XYDIM in convention 2) shows the world y above, x below.
    double plainUpper = 0.0, plainLower = 0.0;
    double of(wchar_t letter) const;
};

LetterValues letterValues(const AcGePoint3d& world, const AcGePoint3d& ucs, double xBase, double yBase,
                          int coordSystem);
// The values of a world point with the working drawing's base numbers and the current UCS.
LetterValues currentLetterValues(const AcGePoint3d& notePoint, const AnnotationSettings& settings);

// True when the letter occurs in the text (case matters).
bool hasLetter(const CString& text, wchar_t letter);
// The letter of the other kind that the text lacks: abLetter when the text holds xyLetter and
// not abLetter, xyLetter for the reverse, else 0 (both kinds already there, or neither).
wchar_t otherKindLetter(const CString& text, wchar_t xyLetter, wchar_t abLetter);
// True when the text is a number alone (a value without letter), as "-12.30" or "512".
bool isBareNumber(const CString& text);
// A side note keeps its one value in the upper text and leaves the lower text empty.
bool isSideNote(const CString& lowerText);

// A new value part for the line: the letter, then the separator when the line holds it (else
// one space), then the value with the set decimals and unit.
CString valuePart(wchar_t letter, const LetterValues& values, const CString& line,
                  const AnnotationSettings& settings);

// A change of the values an annotation shows, made from the values of its annotated point.
using ValueChange = void (*)(AnnotationFields& fields, const LetterValues& values,
                             const AnnotationSettings& settings);
// Runs the change on the annotation moved by offset (world), with the values of its annotated
// point there and the module's settings. When the texts would show a value that cannot be
// written (not finite, or absurdly large), says so and leaves the annotation as it was.
void changeAnnotationValues(AcDbObjectId id, ValueChange change, const AcGeVector3d& offset = {});
