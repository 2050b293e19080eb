#include "module/commands/AnnotationValueParts.h"

#include "ArxBase/ArxTransClass.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "win/NumberText.h"

double LetterValues::of(wchar_t letter) const {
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
    if (coordSystem == kSurveyCoordinates) return {worldY, worldX, ucs.y, ucs.x};
    return {worldX, worldY, ucs.x, ucs.y};
}

LetterValues currentLetterValues(const AcGePoint3d& notePoint, const AnnotationSettings& settings) {
    CString xBase, yBase;
    readCoordinateBase(xBase, yBase);
    return letterValues(notePoint, ArxTransClass::Arx_WcsToUcsPoint(notePoint), _wtof(xBase), _wtof(yBase),
                        settings.coordSystem);
}

bool hasLetter(const CString& text, wchar_t letter) { return text.Find(letter) >= 0; }

wchar_t otherKindLetter(const CString& text, wchar_t xyLetter, wchar_t abLetter) {
    const bool xy = hasLetter(text, xyLetter), ab = hasLetter(text, abLetter);
    if (xy == ab) return 0;
    return xy ? abLetter : xyLetter;
}

bool isSideNote(const CString& lowerText) {
    CString text = lowerText;
    return text.Trim().IsEmpty();
}

CString valuePart(wchar_t letter, const LetterValues& values, const CString& line,
                  const AnnotationSettings& settings) {
    const CString mark = line.Find(settings.separator) >= 0 ? settings.separator : CString(L" ");
    return formatCoordinateText(letter, values.of(letter), mark, settings.decimalPlaces, settings.coordUnit);
}
