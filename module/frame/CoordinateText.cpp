#include "module/frame/CoordinateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The factor of the unit: millimetres are the drawing's metres times 1000.0.
double unitFactor(int unit) { return unit == kMillimetreUnit ? 1000.0 : 1.0; }

// A number that rounds to zero is zero: "-0.00" loses its minus.
void dropMinusOfZero(std::wstring_view& number) {
    if (number.empty() || number[0] != L'-') return;
    for (std::size_t i = 1; i < number.size(); ++i)
        if (number[i] != L'0' && number[i] != L'.') return;
    number.remove_prefix(1);
}

// The number as "%.*f" writes it in the C locale, in the buffer, without a trip through printf
// (the labels of a long polyline format two numbers each); empty when to_chars cannot write it.
std::wstring_view fixedNumber(double value, int decimals, std::array<wchar_t, 64>& buffer) {
    if (!std::isfinite(value) || decimals < 0) return {};
    std::array<char, 64> digits;
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return {};
    const auto length = static_cast<std::size_t>(end - digits.data());
    std::copy(digits.data(), end, buffer.data());
    return {buffer.data(), length};
}

}  // namespace

bool isWritableCoordinate(double value, int unit) {
    return std::isfinite(value) && std::fabs(value * unitFactor(unit)) < kLargestCoordinateText;
}

CString formatCoordinateText(wchar_t letter, double value, const CString& separator, int decimals,
                             int unit) {
    value *= unitFactor(unit);
    std::array<wchar_t, 64> buffer;
    std::wstring_view number = fixedNumber(value, decimals, buffer);
    CString printed;
    if (number.empty()) {
        printed.Format(L"%0.*f", decimals, value);
        number = printed.str();
    }
    dropMinusOfZero(number);
    if (letter == 0) return CString(number);
    // The letter, the separator as it stands (it never becomes part of a format) and the
    // number, written into the text at once.
    CString text;
    wchar_t* to = text.GetBufferSetLength(1 + separator.GetLength() + static_cast<int>(number.size()));
    *to++ = letter;
    to = std::copy(separator.GetString(), separator.GetString() + separator.GetLength(), to);
    std::copy(number.begin(), number.end(), to);
    return text;
}

CString formatCoordinateText(wchar_t letter, double value, const AnnotationSettings& settings) {
    return formatCoordinateText(letter, value, settings.separator, settings.decimalPlaces,
                                settings.coordUnit);
}
