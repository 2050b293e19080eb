// The values an existing annotation shows and the value parts written from them. A value part
// is an axis letter (X, Y, A or B), the separator or one space, and the number; the commands
// that change annotations know a text only by the capital letters in it.
#pragma once
#include "ge/AcGePoint3d.h"
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

// The value of each letter for one annotated point: X and Y its world coordinates plus the
// drawing's base numbers, A and B its coordinates in the current UCS. Survey coordinates put
// X and A to the y value; every other convention to the x value.
struct LetterValues {
    double x = 0.0, y = 0.0, a = 0.0, b = 0.0;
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
// A side note keeps its one value in the upper text and leaves the lower text empty.
bool isSideNote(const CString& lowerText);

// A new value part for the line: the letter, then the separator when the line holds it (else
// one space), then the value with the set decimals and unit.
CString valuePart(wchar_t letter, const LetterValues& values, const CString& line,
                  const AnnotationSettings& settings);
