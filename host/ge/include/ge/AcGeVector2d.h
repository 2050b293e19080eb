// 2D vector of the geometry library.
#pragma once
#include <cmath>
#include <numbers>

#include "ge/AcGeTol.h"

// Represents a displacement or direction in the plane, with arithmetic, angles, rotation and
// tolerance-based direction tests. The direction tests first reject zero-length vectors, then
// compare normalised copies, so the lengths of the inputs do not affect the result. Methods such
// as normalize(), rotateBy() and negate() change the vector itself and return it for chaining,
// while normal() and perpVector() return a new one. Omitted tolerances come from AcGeContext::gTol
// at the time of the call, so changing it alters later results.
class AcGePoint2d;

class AcGeVector2d {
public:
    double x = 0.0;
    double y = 0.0;

    static const AcGeVector2d kIdentity;
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    constexpr AcGeVector2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
    // The point the vector leads to from the origin.
    constexpr AcGePoint2d asPoint() const;

    constexpr AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr AcGeVector2d operator-() const { return {-x, -y}; }
    constexpr AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    constexpr AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
    constexpr AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    constexpr AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    constexpr AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
    constexpr AcGeVector2d& operator/=(double s) { x /= s; y /= s; return *this; }
    friend constexpr AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }

    constexpr double operator[](int i) const { return i == 0 ? x : y; }
    constexpr double& operator[](int i) { return i == 0 ? x : y; }

    double length() const { return std::hypot(x, y); }
    constexpr double lengthSqrd() const { return x * x + y * y; }
    constexpr double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }

    // Unit vector in the same direction; a zero-length vector is left as it is.
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol)
    {
        const double len = length();
        // The exact complement of isZeroLength() for the same tolerance. Skipping short vectors
        // avoids dividing by zero, but it also means the result is not guaranteed to have unit
        // length.
        if (len > tol.equalVector()) {
            x /= len;
            y /= len;
        }
        return *this;
    }
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const { return AcGeVector2d(*this).normalize(tol); }

    // Angle from the X axis, counter-clockwise, in [0, 2pi).
    double angle() const
    {
        // atan2 returns negative angles below the X axis, and a full turn is added to those: (0,
        // -1) gives -pi/2, which becomes 3pi/2.
        const double a = std::atan2(y, x);
        return a < 0.0 ? a + 2.0 * std::numbers::pi : a;
    }
    // Unsigned angle between the two vectors, in [0, pi].
    double angleTo(const AcGeVector2d& v) const
    {
        // The cross and dot products both carry the product of the two lengths, so it cancels and
        // no normalising is needed. For (1, 0) and (-1, 1) they are 1 and -1, giving 3pi/4. Taking
        // the absolute value drops the turning sense, so swapping the vectors gives the same
        // angle.
        return std::atan2(std::abs(x * v.y - y * v.x), dotProduct(v));
    }

    AcGeVector2d& rotateBy(double angle)
    {
        const double c = std::cos(angle), s = std::sin(angle);
        // The new x waits in nx because the next line still needs the old one. A positive angle
        // turns counter-clockwise: (1, 0) by pi/2 gives (0, 1) up to rounding.
        const double nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        return *this;
    }
    AcGeVector2d& negate() { x = -x; y = -y; return *this; }
    // The vector turned a quarter turn counter-clockwise.
    constexpr AcGeVector2d perpVector() const { return {-y, x}; }

    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return (*this - v).length() <= tol.equalVector();
    }
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector2d& v) const { return !isEqualTo(v); }

    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const
    {
        return std::abs(length() - 1.0) <= tol.equalVector();
    }
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        if (isZeroLength(tol) || v.isZeroLength(tol))
            return false;
        const AcGeVector2d a = normal(tol), b = v.normal(tol);
        // For unit vectors the cross product is the sine of the angle between them, which is near
        // zero for opposite directions too: (2, 0) and (-3, 0) are parallel.
        return std::abs(a.x * b.y - a.y * b.x) <= tol.equalVector();
    }
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        if (isZeroLength(tol) || v.isZeroLength(tol))
            return false;
        // Comparing the unit vectors themselves rejects opposite directions, which isParallelTo()
        // accepts.
        return normal(tol).isEqualTo(v.normal(tol), tol);
    }
    bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        if (isZeroLength(tol) || v.isZeroLength(tol))
            return false;
        // The dot product of unit vectors is the cosine of the angle between them, so it vanishes
        // at a quarter turn either way.
        return std::abs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
    }
};

// The constants are defined after the class because a constexpr object of the type needs the type
// to be complete.
inline constexpr AcGeVector2d AcGeVector2d::kIdentity{0.0, 0.0};
inline constexpr AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
inline constexpr AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};
