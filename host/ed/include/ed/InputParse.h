// Reading typed numbers and points.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"

namespace zk::ed {

// A decimal number (sign, digits, point, exponent) making up the whole text, blanks around
// allowed; nothing for other text or a value that is not finite.
std::optional<double> parseReal(std::wstring_view text);
// An integer making up the whole text (no point, no exponent).
std::optional<long long> parseInteger(std::wstring_view text);

// A typed point, in the UCS: "x,y[,z]", "@dx,dy[,dz]" and "@" from lastPoint, "d<a" and
// "@d<a" polar (degrees), "*x,y[,z]" in the WCS (ucsToWcs converts).
std::optional<AcGePoint3d> parsePoint(std::wstring_view text, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& ucsToWcs);

// The shortest text that reads back as the same number.
std::wstring formatNumber(double v);
// A number as prompts and messages show it: fixed notation with at most six decimals, the
// zeros at the end dropped (3400012.345, never 3.40001e+06); beyond 1e15 as formatNumber.
std::wstring formatShownNumber(double v);
// A point so shown: "x,y" or "x,y,z".
std::wstring formatShownPoint(const double* p, int dimensions);

}  // namespace zk::ed
