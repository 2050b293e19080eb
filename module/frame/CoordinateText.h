// The rule that turns a coordinate value into annotation text: the axis letter, the separator
// and the value with the set number of decimals, in metres or millimetres.
#pragma once
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

// letter is L'X', L'Y', L'A' or L'B', or 0 for a value without letter (then no separator
// either). value already holds the base number where the caller uses base numbers; unit
// kMillimetreUnit multiplies it by 1000.0. Decimals 0 give a whole number without a point.
CString formatCoordinateText(wchar_t letter, double value, const CString& separator, int decimals,
                             int unit);
// The same with the separator, decimals and unit of the settings.
CString formatCoordinateText(wchar_t letter, double value, const AnnotationSettings& settings);
