// 3D point of the geometry library.
#pragma once
#include <cmath>

#include "ge/AcGePoint2d.h"
#include "ge/AcGeTol.h"
#include "ge/AcGeVector3d.h"

// Represents a position in space, with differences between points expressed as AcGeVector3d.
// Rotation and scaling take the offset from a reference point, change it and add it back,
// overwriting the point and returning it for chaining. Matrices and planes appear only by
// reference, so forward declarations are enough here and their headers can include this one. The
// == and != operators compare distance against the global tolerance, not exact coordinates.
class AcGeMatrix3d;
class AcGePlane;

class AcGePoint3d {
public:
    // x, y and z must stay adjacent and be the only data: asDblArray hands out the address of x as
    // an array of three doubles, and AcGeAds.h asserts the size and the offset of z.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    // Explicit, so a 2D point never turns into a 3D one at z = 0 without the caller asking for it.
    explicit constexpr AcGePoint3d(const AcGePoint2d& p, double zz = 0.0) : x(p.x), y(p.y), z(zz) {}

    constexpr AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }

    constexpr AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    constexpr AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    constexpr AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    friend constexpr AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
    friend AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);

    // Index 0 selects x and 1 selects y; any other value selects z.
    constexpr double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr AcGeVector3d asVector() const { return {x, y, z}; }
    // The point's x and y (its projection on the XY plane).
    constexpr AcGePoint2d convert2d() const { return {x, y}; }

    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }

    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint = kOrigin)
    {
        return *this = wrtPoint + (*this - wrtPoint).rotateBy(angle, axis);
    }
    AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin)
    {
        return *this = wrtPoint + (*this - wrtPoint) * factor;
    }
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    AcGePoint3d& mirror(const AcGePlane& plane);
    // The foot of the perpendicular from this point on the plane.
    AcGePoint3d orthoProject(const AcGePlane& plane) const;

    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        // The limit is inclusive. Closeness within a tolerance is not transitive: a may equal b
        // and b equal c while a and c differ.
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
};

inline constexpr AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};

constexpr AcGePoint3d AcGeVector3d::asPoint() const { return {x, y, z}; }
