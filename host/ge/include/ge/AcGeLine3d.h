// Unbounded 3D line: a point on it and its direction.
#pragma once
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// Holds a line as a point and a direction of any length. direction() normalises that vector on
// each call, so closestPointTo() can project with a unit vector. distanceTo() then measures to the
// projected point.
class AcGeLine3d {
public:
    AcGeLine3d() : mDirection(AcGeVector3d::kXAxis) {}
    AcGeLine3d(const AcGePoint3d& pnt, const AcGeVector3d& vec) : mPoint(pnt), mDirection(vec) {}
    AcGeLine3d(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) : mPoint(pnt1), mDirection(pnt2 - pnt1) {}

    AcGeLine3d& set(const AcGePoint3d& pnt, const AcGeVector3d& vec)
    {
        mPoint = pnt;
        mDirection = vec;
        return *this;
    }
    AcGeLine3d& set(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) { return set(pnt1, pnt2 - pnt1); }

    const AcGePoint3d& pointOnLine() const { return mPoint; }
    // Unit direction of the line.
    AcGeVector3d direction() const { return mDirection.normal(); }

    AcGePoint3d closestPointTo(const AcGePoint3d& pnt) const
    {
        const AcGeVector3d d = direction();
        // The dot product with the unit vector d is the signed distance along the line: for the X
        // axis, (3, 4, 0) gives 3 and the foot (3, 0, 0).
        return mPoint + d * (pnt - mPoint).dotProduct(d);
    }
    double distanceTo(const AcGePoint3d& pnt) const { return pnt.distanceTo(closestPointTo(pnt)); }

private:
    AcGePoint3d mPoint;
    AcGeVector3d mDirection;
};
