// Unbounded plane: a point on it and its normal.
#pragma once
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcGePlane {
public:
    static const AcGePlane kXYPlane;
    static const AcGePlane kYZPlane;
    static const AcGePlane kZXPlane;

    AcGePlane() : mNormal(AcGeVector3d::kZAxis) {}
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) : mOrigin(origin), mNormal(normal.normal()) {}
    // The plane through origin spanned by the two axes.
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis)
        : mOrigin(origin), mNormal(uAxis.crossProduct(vAxis).normal())
    {
    }

    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal)
    {
        mOrigin = origin;
        mNormal = normal.normal();
        return *this;
    }

    const AcGePoint3d& pointOnPlane() const { return mOrigin; }
    const AcGeVector3d& normal() const { return mNormal; }

    // Distance above the plane, positive on the side the normal points to.
    double signedDistanceTo(const AcGePoint3d& pnt) const { return (pnt - mOrigin).dotProduct(mNormal); }
    double distanceTo(const AcGePoint3d& pnt) const { return std::abs(signedDistanceTo(pnt)); }
    AcGePoint3d closestPointTo(const AcGePoint3d& pnt) const { return pnt - mNormal * signedDistanceTo(pnt); }

private:
    AcGePoint3d mOrigin;
    AcGeVector3d mNormal;
};

inline const AcGePlane AcGePlane::kXYPlane{AcGePoint3d::kOrigin, AcGeVector3d::kZAxis};
inline const AcGePlane AcGePlane::kYZPlane{AcGePoint3d::kOrigin, AcGeVector3d::kXAxis};
inline const AcGePlane AcGePlane::kZXPlane{AcGePoint3d::kOrigin, AcGeVector3d::kYAxis};
