#include "base/AcutString.h"
#include <cstdlib>
#include <cwchar>

// The result code of success in the ads interface.
static constexpr int kRtNorm = 5100;

ACHAR* acutNewString(const ACHAR* s) {
    if (s == nullptr) s = L"";
    size_t n = std::wcslen(s);
    auto* out = static_cast<ACHAR*>(std::malloc((n + 1) * sizeof(ACHAR)));
    std::wmemcpy(out, s, n + 1);
    return out;
}

int acutNewString(const ACHAR* s, ACHAR*& out) {
    out = acutNewString(s);
    return kRtNorm;
}

int acutDelString(ACHAR*& str) {
    std::free(str);
    str = nullptr;
    return kRtNorm;
}

int acutDelBuffer(ACHAR*& str) { return acutDelString(str); }
