// Comparisons of geometry values for the geometry tests.
#pragma once
#include <gtest/gtest.h>

#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// Measures the distance between the points, not the separate coordinates, and accepts a distance
// equal to tol. A NaN coordinate fails, since the comparison is then false. The result carries
// both points for the failure message.
inline testing::AssertionResult near2d(const AcGePoint2d& a, const AcGePoint2d& b, double tol = 1e-9)
{
    if (a.distanceTo(b) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

inline testing::AssertionResult near3d(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9)
{
    if (a.distanceTo(b) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// Compares the vectors as points from the origin, so tol limits the length of their difference.
inline testing::AssertionResult near3d(const AcGeVector3d& a, const AcGeVector3d& b, double tol = 1e-9)
{
    return near3d(AcGePoint3d(a.x, a.y, a.z), AcGePoint3d(b.x, b.y, b.z), tol);
}
