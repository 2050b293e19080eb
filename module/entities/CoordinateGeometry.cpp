/*
 * Finds where a coordinate annotation's two texts start and which way they read: a left-pointing
 * line is turned round first, then each text is set off sideways from its left end. The drag
 * preview asks textLinePointsLeft too, so it picks the same side.
 */
#include "module/entities/CoordinateGeometry.h"

#include "ge/AcGeAds.h"
#include "ge/AcGeVector2d.h"

namespace {

// start plus the plane vector d turned by angle and scaled to length, at z = 0.
AcGePoint3d besideLine(const AcGePoint3d& start, const AcGeVector2d& d, double angle, double length) {
    AcGeVector2d side = d;
    // Normalizing makes length a true distance, whatever the line's length.
    side.rotateBy(angle).normalize();
    return {start.x + side.x * length, start.y + side.y * length, 0.0};
}

}  // namespace

bool textLinePointsLeft(double angle) {
    constexpr double kLowerReadingBound = 1.57079635, kUpperReadingBound = 4.7123889;
    return angle > kLowerReadingBound && angle < kUpperReadingBound;
}

CoordinateTextPlacement placeCoordinateTexts(const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                                             double textHeight, double textGap) {
    CoordinateTextPlacement placed;
    const double a = acutAngle(asDblArray(kneePoint), asDblArray(endPoint));
    AcGePoint3d start = kneePoint;
    if (textLinePointsLeft(a)) {
        start = endPoint;
        placed.direction = kneePoint - endPoint;
        placed.rotation = acutAngle(asDblArray(endPoint), asDblArray(kneePoint));
    } else {
        placed.direction = endPoint - kneePoint;
        placed.rotation = a;
    }
    const AcGeVector2d d(placed.direction.x, placed.direction.y);
    // For knee (0, 0), end (-10, 0), textGap 1 and textHeight 3, start is (-10, 0) and the texts
    // begin at about (-10, 1) and (-10, -4).
    placed.upperPosition = besideLine(start, d, kCoordinateQuarterTurn, textGap);
    placed.lowerPosition = besideLine(start, d, -kCoordinateQuarterTurn, textGap + textHeight);
    return placed;
}
