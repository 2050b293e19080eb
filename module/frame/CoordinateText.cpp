#include "module/frame/CoordinateText.h"

CString formatCoordinateText(wchar_t letter, double value, const CString& separator, int decimals,
                             int unit) {
    if (unit == kMillimetreUnit) value *= 1000.0;
    CString text;
    // The separator is written as it stands: it never becomes part of a format.
    if (letter != 0) text = CString(letter) + separator;
    text.AppendFormat(L"%0.*f", decimals, value);
    return text;
}

CString formatCoordinateText(wchar_t letter, double value, const AnnotationSettings& settings) {
    return formatCoordinateText(letter, value, settings.separator, settings.decimalPlaces,
                                settings.coordUnit);
}
