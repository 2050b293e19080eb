// The rule that turns a coordinate value into annotation text: the axis letter, the separator
// and the value with the set number of decimals, in metres or millimetres.
#pragma once
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

// letter is L'X', L'Y', L'A' or L'B', or 0 for a value without letter (then no separator
// either). value already holds the base number where the caller uses base numbers; unit
// kMillimetreUnit multiplies it by 1000.0. Decimals 0 give a whole number without a point; a
// value that rounds to zero is written without a minus sign.
CString formatCoordinateText(wchar_t letter, double value, const CString& separator, int decimals,
                             int unit);
// The same with the separator, decimals and unit of the settings.
CString formatCoordinateText(wchar_t letter, double value, const AnnotationSettings& settings);

// Values as written (the unit applied) must stay below this: beyond it a double no longer
// holds the decimals, and such a number is a mistake (a point of 1e308, a broken base number).
inline constexpr double kLargestCoordinateText = 1e15;
// True when the value can be written as annotation text in the unit: finite and not too large.
bool isWritableCoordinate(double value, int unit);

// What a command says when it refuses such a value: no label is made, or the label is left.
inline constexpr const wchar_t* kCoordinateRefused = L"\n坐标值无效或过大, 不能标注。";
inline constexpr const wchar_t* kCoordinateRefusedLeft = L"\n坐标值无效或过大, 标注未改。";
