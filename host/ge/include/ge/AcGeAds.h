// The C point type of the platform's ADS interface and its conversions to geometry values.
#pragma once
#include <cmath>
#include <cstddef>
#include <numbers>

#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

typedef double ads_real;
typedef ads_real ads_point[3];

enum { X = 0, Y = 1, Z = 2 };

static_assert(sizeof(AcGePoint3d) == 3 * sizeof(double) && offsetof(AcGePoint3d, z) == 2 * sizeof(double));
static_assert(sizeof(AcGeVector3d) == 3 * sizeof(double) && offsetof(AcGeVector3d, z) == 2 * sizeof(double));

// The point's three coordinates as an ads_point (the same storage).
inline double* asDblArray(const AcGePoint3d& pnt) { return const_cast<double*>(&pnt.x); }
inline double* asDblArray(const AcGeVector3d& vec) { return const_cast<double*>(&vec.x); }
inline AcGePoint3d asPnt3d(const double* pnt) { return {pnt[X], pnt[Y], pnt[Z]}; }
inline AcGePoint2d asPnt2d(const double* pnt) { return {pnt[X], pnt[Y]}; }
inline AcGeVector3d asVec3d(const double* vec) { return {vec[X], vec[Y], vec[Z]}; }

// Angle of the line from pt1 to pt2 in the XY plane, in [0, 2pi).
inline ads_real acutAngle(const ads_point pt1, const ads_point pt2)
{
    const double a = std::atan2(pt2[Y] - pt1[Y], pt2[X] - pt1[X]);
    return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
}

// The point at dist from pt in the direction angle (XY plane); z is pt's. result may be pt.
inline void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result)
{
    const double x = pt[X] + dist * std::cos(angle);
    const double y = pt[Y] + dist * std::sin(angle);
    result[Z] = pt[Z];
    result[X] = x;
    result[Y] = y;
}

// Distance between the two points in space.
inline ads_real acutDistance(const ads_point pt1, const ads_point pt2)
{
    return std::sqrt((pt2[X] - pt1[X]) * (pt2[X] - pt1[X]) + (pt2[Y] - pt1[Y]) * (pt2[Y] - pt1[Y]) +
                     (pt2[Z] - pt1[Z]) * (pt2[Z] - pt1[Z]));
}
