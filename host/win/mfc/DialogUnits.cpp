#include "win/mfc/DialogUnits.h"

#include <cwchar>

#include "win/WinTypes.h"

namespace zk::win {

namespace {

struct KnownFont {
    const wchar_t* face;
    int points;
    BaseUnits units;
};

// The platform's dialog fonts at their usual sizes, as measured on a 96-dpi screen.
constexpr KnownFont kKnown[] = {
    {L"MS Shell Dlg", 8, {6, 13}}, {L"MS Shell Dlg 2", 8, {6, 13}}, {L"MS Sans Serif", 8, {6, 13}},
    {L"Tahoma", 8, {6, 13}},       {L"Segoe UI", 9, {7, 15}},       {L"Microsoft Sans Serif", 8, {6, 13}},
};

// Faces whose Latin letters are half as wide as the character cell is high.
constexpr const wchar_t* kHalfWidth[] = {L"宋体", L"SimSun", L"新宋体", L"NSimSun", L"黑体", L"SimHei"};

// MulDiv: a * b / c rounded to nearest, halves away from zero.
int mulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

}  // namespace

BaseUnits baseUnitsOf(const wchar_t* face, int points) {
    const wchar_t* f = face ? face : L"";
    for (const KnownFont& k : kKnown)
        if (_wcsicmp(k.face, f) == 0 && k.points == points) return k.units;
    const int height = mulDiv(points > 0 ? points : 8, 96, 72);
    for (const wchar_t* h : kHalfWidth)
        if (_wcsicmp(h, f) == 0) return {height / 2, height};
    return {(height + 1) / 2, height};
}

CRect dialogUnitsToPixels(const CRect& units, BaseUnits base) {
    return CRect(mulDiv(units.left, base.cx, 4), mulDiv(units.top, base.cy, 8), mulDiv(units.right, base.cx, 4),
                 mulDiv(units.bottom, base.cy, 8));
}

}  // namespace zk::win
