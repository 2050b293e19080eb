#include "module/frame/CoordinateText.h"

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

}  // namespace

bool isWritableCoordinate(double value, int unit) {
    return std::isfinite(value) && std::fabs(value * unitFactor(unit)) < kLargestCoordinateText;
}

CString formatCoordinateText(wchar_t letter, double value, const CString& separator, int decimals,
                             int unit) {
    value *= unitFactor(unit);
    CString number;
    number.Format(L"%0.*f", decimals, value);
    dropMinusOfZero(number);
    // The separator is written as it stands: it never becomes part of a format.
    if (letter == 0) return number;
    return CString(letter) + separator + number;
}

CString formatCoordinateText(wchar_t letter, double value, const AnnotationSettings& settings) {
    return formatCoordinateText(letter, value, settings.separator, settings.decimalPlaces,
                                settings.coordUnit);
}
