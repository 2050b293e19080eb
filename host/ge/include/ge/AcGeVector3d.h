// 3D vector of the geometry library; transforms ignore the matrix's translation.
#pragma once
#include <cmath>
#include <numbers>

#include "ge/AcGeTol.h"
#include "ge/AcGeVector2d.h"

// Plain value type with three doubles, passed around by copy and mostly usable in constant
// expressions. The geometric methods build on dotProduct, crossProduct and normal, so callers may
// pass directions of different lengths. Comparisons and zero tests take an AcGeTol and use its
// equalVector, by default from the global AcGeContext::gTol. Methods returning a reference change
// the vector in place, while normal, perpVector and orthoProject leave it alone and return a new
// one.
class AcGeMatrix3d;
class AcGePoint3d;

class AcGeVector3d {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // The zero vector, which is the identity of addition, not a unit direction.
    static const AcGeVector3d kIdentity;
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    // Explicit, so a 2D vector never gains a z without the caller asking for it.
    explicit constexpr AcGeVector3d(const AcGeVector2d& v, double zz = 0.0) : x(v.x), y(v.y), z(zz) {}

    constexpr AcGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }

    constexpr AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr AcGeVector3d operator-() const { return {-x, -y, -z}; }
    constexpr AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    // Nothing tests s here; normalize checks the length before it divides.
    constexpr AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    // Each component depends only on its own counterpart, so v may be this same vector.
    constexpr AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    constexpr AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    constexpr AcGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
    friend constexpr AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
    friend AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v);

    // Index 0 is x, 1 is y and any other value reaches z, without a range check.
    constexpr double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr AcGeVector2d convert2d() const { return {x, y}; }
    // The point the vector leads to from the origin.
    constexpr AcGePoint3d asPoint() const;

    double length() const { return std::sqrt(lengthSqrd()); }
    constexpr double lengthSqrd() const { return x * x + y * y + z * z; }
    constexpr double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const
    {
        return std::abs(length() - 1.0) <= tol.equalVector();
    }

    // Unit vector in the same direction; a zero-length vector is left as it is.
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol)
    {
        const double len = length();
        // The strict comparison mirrors isZeroLength, so whatever that calls zero is never divided
        // by its tiny length.
        if (len > tol.equalVector())
            *this /= len;
        return *this;
    }
    // Works on a copy. The result has length 1 only if this vector is longer than the tolerance;
    // callers that need a true unit vector test isZeroLength with the same tol first.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const { return AcGeVector3d(*this).normalize(tol); }
    AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }

    // Unsigned angle between the two vectors, in [0, pi].
    double angleTo(const AcGeVector3d& v) const
    {
        // The cross product's length and the dot product share the factor |a||b|, so neither
        // vector has to be normalised, and atan2 stays accurate near 0 and pi where acos loses
        // digits.
        return std::atan2(crossProduct(v).length(), dotProduct(v));
    }
    // Angle from this vector to v, counter-clockwise seen from the tip of reference, in [0, 2pi).
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const
    {
        const double a = angleTo(v);
        // A cross product pointing to the reference's side means the turn is below pi. From X to Y
        // with reference -Z, a is pi/2 but the cross product Z gives -1, so the result is 3pi/2.
        // Testing a for 0 keeps the result from becoming 2pi.
        if (a == 0.0 || crossProduct(v).dotProduct(reference) >= 0.0)
            return a;
        return 2.0 * std::numbers::pi - a;
    }

    // Turns the vector by angle about axis (right-hand rule).
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis)
    {
        // The formula needs a unit axis. Taking a copy first also lets axis be the vector being
        // turned.
        const AcGeVector3d k = axis.normal();
        const double c = std::cos(angle), s = std::sin(angle);
        // Rodrigues' formula; the right side is complete before the assignment, so each term reads
        // the old vector. X turned by pi/2 about Z has c = 0 and s = 1, leaving Z x X = Y.
        return *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
    }

    // Some unit vector perpendicular to this one (the X axis of the arbitrary-axis algorithm).
    AcGeVector3d perpVector() const
    {
        constexpr double limit = 1.0 / 64.0;
        const AcGeVector3d n = normal();
        // Crossing with Z would nearly vanish when n is close to the Z axis, so Y is used there.
        // For n = (0,0,1) the result is Y x Z = X, and for n = (1,0,0) it is Z x X = Y.
        const AcGeVector3d w = (std::abs(n.x) < limit && std::abs(n.y) < limit) ? kYAxis : kZAxis;
        return w.crossProduct(n).normalize();
    }

    // The part of the vector that lies in the plane with the given normal.
    AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const
    {
        const AcGeVector3d n = planeNormal.normal();
        // Subtracts the signed height above the plane. (1,2,3) with planeNormal (0,0,5) has n =
        // (0,0,1) and height 3, giving (1,2,0).
        return *this - n * dotProduct(n);
    }

    AcGeVector3d& transformBy(const AcGeMatrix3d& m);

    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return (*this - v).length() <= tol.equalVector();
    }
    // Equality within the default tolerance, not exact; it is not transitive, so a == b and b == c
    // do not guarantee a == c.
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        if (isZeroLength(tol) || v.isZeroLength(tol))
            return false;
        // For unit vectors this length is the sine of the angle, so opposite directions count as
        // parallel too.
        return normal(tol).crossProduct(v.normal(tol)).length() <= tol.equalVector();
    }
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        if (isZeroLength(tol) || v.isZeroLength(tol))
            return false;
        // Opposite unit vectors are 2 apart, which is what separates this test from isParallelTo.
        return normal(tol).isEqualTo(v.normal(tol), tol);
    }
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        if (isZeroLength(tol) || v.isZeroLength(tol))
            return false;
        // The dot product of unit vectors is the cosine of the angle, so the tolerance does not
        // depend on the lengths.
        return std::abs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
    }
};

// Defined after the class because a constexpr object needs its type to be complete; inline lets
// every including source file share one definition.
inline constexpr AcGeVector3d AcGeVector3d::kIdentity{0.0, 0.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};
