/*
 * Runs placeElevationText over a table of text lines and compares the base point and direction of
 * the text with worked values. The text is set off from its line by a sixth of its height, and the
 * direction is the plain difference of the line's ends, not a unit vector.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "module/entities/ElevationGeometry.h"

namespace {

struct PlaceCase {
    const char* name;
    AcGePoint3d start, end;
    double height;
    AcGePoint3d position;
    AcGeVector3d direction;
};

// An offset of 1 square to a 45 degree line has this much, about 0.7071, in both x and y.
const double kHalfRoot2 = std::sqrt(0.5);

// The quarter turn is the module's 1.5707963, a little short of the exact one.
AcGeTol nearly() {
    AcGeTol tol;
    // The short quarter turn is off by about 2.7e-8, which moves a point 7 away by about 1.9e-7.
    // That is well inside this tolerance.
    tol.setEqualPoint(1e-6);
    return tol;
}

// Height 6 gives an offset of 1 and height 12 one of 2. Straight down is the exception: -7 is the
// full height plus that sixth, to the left.
const PlaceCase kCases[] = {
    {"rightward", {0, 0, 0}, {10, 0, 0}, 6, {0, 1, 0}, {10, 0, 0}},
    {"leftward starts at the line's end", {10, 0, 0}, {0, 0, 0}, 6, {0, 1, 0}, {10, 0, 0}},
    {"straight up counts as leftward", {0, 0, 0}, {0, 10, 0}, 6, {1, 10, 0}, {0, -10, 0}},
    {"straight down hangs on the right", {0, 10, 0}, {0, 0, 0}, 6, {-7, 10, 0}, {0, -10, 0}},
    // Right and downward takes the rightward form: it reads from the start, text above.
    {"right and downward stays readable", {0, 0, 0}, {10, -10, 0}, 6, {kHalfRoot2, kHalfRoot2, 0}, {10, -10, 0}},
    {"left and downward reads from the end", {10, 0, 0}, {0, -10, 0}, 6, {-kHalfRoot2, -10 + kHalfRoot2, 0}, {10, 10, 0}},
    {"zero length sits on the start", {3, 4, 0}, {3, 4, 0}, 6, {3, 4, 0}, {0, 0, 0}},
    {"the base point lies at z 0", {0, 0, 5}, {12, 0, 7}, 12, {0, 2, 0}, {12, 0, 2}},
};

TEST(ElevationTextPlace, FollowsTheTextLine) {
    for (const PlaceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const ElevationTextPlace place = placeElevationText(c.start, c.end, c.height);
        EXPECT_TRUE(place.position.isEqualTo(c.position, nearly()))
            << place.position.x << "," << place.position.y << "," << place.position.z;
        EXPECT_TRUE(place.direction.isEqualTo(c.direction))
            << place.direction.x << "," << place.direction.y << "," << place.direction.z;
    }
}

}  // namespace
