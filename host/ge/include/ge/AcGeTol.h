// Tolerances of geometric comparisons and the global tolerance every default argument uses.
#pragma once

class AcGeTol {
public:
    constexpr AcGeTol() = default;

    constexpr double equalPoint() const { return mEqualPoint; }
    constexpr double equalVector() const { return mEqualVector; }
    constexpr void setEqualPoint(double val) { mEqualPoint = val; }
    constexpr void setEqualVector(double val) { mEqualVector = val; }

private:
    double mEqualPoint = 1e-10;
    double mEqualVector = 1e-10;
};

struct AcGeContext {
    static inline AcGeTol gTol{};
};
