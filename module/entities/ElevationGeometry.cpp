#include "module/entities/ElevationGeometry.h"

#include "ge/AcGeAds.h"
#include "ge/AcGeVector2d.h"

namespace {

// The module's own constants, used as written.
constexpr double kQuarterTurn = 1.5707963;
constexpr double kLeftwardFrom = 1.5707963;
constexpr double kLeftwardTo = 4.7123889;

}  // namespace

ElevationTextPlace placeElevationText(const AcGePoint3d& lineStart, const AcGePoint3d& lineEnd,
                                      double textHeight) {
    const double gap = textHeight / 6.0;
    const double a = acutAngle(asDblArray(lineStart), asDblArray(lineEnd));
    // A line pointing right, downward ones included, reads from its start; one pointing left
    // (or straight up) from its end; what is left points straight down or has no length.
    const bool pointsRight = lineEnd.x > lineStart.x;
    const bool pointsLeft = !pointsRight && a > kLeftwardFrom && a < kLeftwardTo;
    const AcGePoint3d start = pointsLeft ? lineEnd : lineStart;
    const AcGeVector3d direction = pointsLeft ? lineStart - lineEnd : lineEnd - lineStart;
    const bool hangs = !pointsRight && !pointsLeft;
    const AcGeVector2d side = AcGeVector2d(direction.x, direction.y)
                                  .rotateBy(hangs ? -kQuarterTurn : kQuarterTurn)
                                  .normalize() *
                              (hangs ? gap + textHeight : gap);
    return {AcGePoint3d(start.x + side.x, start.y + side.y, 0.0), direction};
}
