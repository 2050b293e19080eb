// 2D point of the geometry library.
#pragma once
#include <cmath>

#include "ge/AcGeTol.h"
#include "ge/AcGeVector2d.h"

// Represents a position in the plane and keeps it apart from a displacement: subtracting two
// points gives an AcGeVector2d, and adding a vector to a point gives a point. Rotation and scaling
// work on the vector from a reference point, which is then added back to that point. Equality is a
// tolerance test on distance, with AcGeContext::gTol read at the call when no tolerance is passed.
class AcGePoint2d {
public:
    double x = 0.0;
    double y = 0.0;

    static const AcGePoint2d kOrigin;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    constexpr AcGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }

    constexpr AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    constexpr AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    constexpr AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    constexpr AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
    constexpr AcGePoint2d operator/(double s) const { return {x / s, y / s}; }
    constexpr AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    constexpr AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    friend constexpr AcGePoint2d operator*(double s, const AcGePoint2d& p) { return p * s; }

    // Index 0 selects x; any other value selects y.
    constexpr double operator[](int i) const { return i == 0 ? x : y; }
    constexpr double& operator[](int i) { return i == 0 ? x : y; }

    constexpr AcGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }

    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin)
    {
        const AcGeVector2d v = (*this - wrtPoint).rotateBy(angle);
        return *this = wrtPoint + v;
    }
    AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = kOrigin)
    {
        // Scaling (3, 1) by 2 about (1, 1) takes the offset (2, 0) to (4, 0) and gives (5, 1).
        return *this = wrtPoint + (*this - wrtPoint) * factor;
    }

    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
};

inline constexpr AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};

// Defined here because returning AcGePoint2d by value needs the complete type, which the vector
// header only forward-declares.
constexpr AcGePoint2d AcGeVector2d::asPoint() const { return {x, y}; }
