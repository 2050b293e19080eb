// Where a coordinate annotation's two texts go: shared by its drawing and its explosion, so
// that an exploded annotation looks like the drawn one.
#pragma once
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// The module's quarter turn (slightly off pi / 2): the line's direction turned by it points to
// the side of the upper text, turned by minus it to the side of the lower text.
inline constexpr double kCoordinateQuarterTurn = 1.5707963;

// True when a text line at this angle (0 to 2 pi) points to the left: strictly between the
// reading bounds 1.57079635 and 4.7123889, so that lines pointing straight up or down do not.
bool textLinePointsLeft(double angle);

struct CoordinateTextPlacement {
    AcGePoint3d upperPosition;  // left end of the upper text's base line (z = 0)
    AcGePoint3d lowerPosition;  // left end of the lower text's base line (z = 0)
    AcGeVector3d direction;     // the way both texts read
    double rotation = 0.0;      // angle of that direction in the XY plane
};

// Texts read from left to right: a text line pointing to the left has its texts start at the end point and read towards the knee. The upper
// text sits textGap above the line, the lower one hangs textGap + textHeight below it.
CoordinateTextPlacement placeCoordinateTexts(const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                                             double textHeight, double textGap);
