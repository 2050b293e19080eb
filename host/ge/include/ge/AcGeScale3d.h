// Scale factors along the three axes (block references).
#pragma once
#include "ge/AcGeTol.h"
#include <cmath>

// Holds one factor per axis, defaulting to 1 so that a new object leaves sizes unchanged. Indexing
// maps 0, 1 and any other value to sx, sy and sz, and equality is tolerance-based.
class AcGeScale3d {
public:
    double sx = 1.0, sy = 1.0, sz = 1.0;

    constexpr AcGeScale3d() = default;
    constexpr explicit AcGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    constexpr double operator[](int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
    constexpr double& operator[](int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }
    constexpr AcGeScale3d& set(double x, double y, double z) { sx = x; sy = y; sz = z; return *this; }
    bool isEqualTo(const AcGeScale3d& s, const AcGeTol& tol = AcGeContext::gTol) const {
        // Each axis is tested on its own against the point tolerance, so one factor outside it
        // makes the scales unequal however close the others are.
        return std::abs(sx - s.sx) <= tol.equalPoint() && std::abs(sy - s.sy) <= tol.equalPoint() &&
               std::abs(sz - s.sz) <= tol.equalPoint();
    }
    bool operator==(const AcGeScale3d& s) const { return isEqualTo(s); }
    bool operator!=(const AcGeScale3d& s) const { return !isEqualTo(s); }
};
