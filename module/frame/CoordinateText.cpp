#include "module/frame/CoordinateText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

// The factor of the unit: millimetres are the drawing's metres times 1000.0.
double unitFactor(int unit) { return unit == kMillimetreUnit ? 1000.0 : 1.0; }

// A number that rounds to zero is zero: "-0.00" loses its minus.
void dropMinusOfZero(CString& number) {
    if (number.IsEmpty() || number[0] != L'-') return;
    for (int i = 1; i < number.GetLength(); ++i)
        if (number[i] != L'0' && number[i] != L'.') return;
    number.Delete(0);
}

// The number as "%.*f" writes it in the C locale, without a trip through printf: the labels of a
// long polyline format two numbers each.
CString fixedNumber(double value, int decimals) {
    std::array<char, 64> digits;
    if (std::isfinite(value) && decimals >= 0) {
        const auto [end, error] =
            std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
        if (error == std::errc()) return CString(std::wstring(digits.data(), end));
    }
    CString number;
    number.Format(L"%0.*f", decimals, value);
    return number;
}

}  // namespace

bool isWritableCoordinate(double value, int unit) {
    return std::isfinite(value) && std::fabs(value * unitFactor(unit)) < kLargestCoordinateText;
}

CString formatCoordinateText(wchar_t letter, double value, const CString& separator, int decimals,
                             int unit) {
    value *= unitFactor(unit);
    CString number = fixedNumber(value, decimals);
    dropMinusOfZero(number);
    // The separator is written as it stands: it never becomes part of a format.
    if (letter == 0) return number;
    return CString(letter) + separator + number;
}

CString formatCoordinateText(wchar_t letter, double value, const AnnotationSettings& settings) {
    return formatCoordinateText(letter, value, settings.separator, settings.decimalPlaces,
                                settings.coordUnit);
}
