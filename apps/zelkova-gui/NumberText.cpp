/*
 * Formats coordinates in fixed notation for the command line, dropping the digits that carry
 * nothing.
 */
#include "NumberText.h"
#include <cstdio>

namespace zk::gui {

std::wstring fullNumber(double value, int decimals) {
    wchar_t buf[512];  // room for the largest doubles in fixed notation
    std::swprintf(buf, 512, L"%.*f", decimals, value);
    std::wstring s(buf);
    if (s.find(L'.') != std::wstring::npos) {
        s.erase(s.find_last_not_of(L'0') + 1);
        if (s.back() == L'.') s.pop_back();
    }
    // A tiny negative such as -0.0000001 at 6 decimals is trimmed to "-0", so its sign goes too.
    if (s == L"-0") s = L"0";
    return s;
}

std::wstring clickedPointLine(const AcGePoint3d& wcs) {
    return L"*" + fullNumber(wcs.x, 6) + L"," + fullNumber(wcs.y, 6);
}

}  // namespace zk::gui
