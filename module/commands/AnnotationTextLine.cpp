/*
 * Measures and resizes the segment from knee to end in the XY plane. fitTextLineToTexts joins the
 * two steps: it scales the present length by the ratio of the longer texts, counted in characters,
 * then moves the end point.
 */
#include "module/commands/AnnotationTextLine.h"

#include <algorithm>

#include "ge/AcGeVector2d.h"

namespace {

AcGeVector2d planeVector(const AcGePoint3d& from, const AcGePoint3d& to) {
    return AcGeVector2d(to.x - from.x, to.y - from.y);
}

int longerTextLength(const AnnotationFields& fields) {
    return std::max(fields.lower.GetLength(), fields.upper.GetLength());
}

}  // namespace

double textLineLength(const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint) {
    return planeVector(kneePoint, endPoint).length();
}

void fitTextLine(const AcGePoint3d& kneePoint, AcGePoint3d& endPoint, double length) {
    const AcGeVector2d direction = planeVector(kneePoint, endPoint).normalize();
    // Without a direction there is nowhere to move the end point, so it stays untouched.
    if (direction.isZeroLength()) return;
    endPoint.x = kneePoint.x + direction.x * length;
    endPoint.y = kneePoint.y + direction.y * length;
}

double scaledLength(double length, int newChars, int oldChars) {
    // The length is a double and is multiplied first, so no integer division occurs: 30 with 10
    // characters grown to 12 gives 36. No new characters give 0.
    return oldChars > 0 ? length * newChars / oldChars : length;
}

void fitTextLineToTexts(AnnotationFields& fields, const AnnotationFields& before) {
    fitTextLine(fields.knee, fields.end,
                scaledLength(textLineLength(fields.knee, fields.end), longerTextLength(fields),
                             longerTextLength(before)));
}
