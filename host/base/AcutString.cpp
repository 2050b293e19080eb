/*
 * Copies wide strings into malloc memory, which the receiver owns, and frees them again.
 */
#include "base/AcutString.h"

#include <cstdlib>
#include <cwchar>

#include "base/AdsResult.h"

ACHAR* acutNewString(const ACHAR* s) {
    if (s == nullptr) s = L"";
    size_t n = std::wcslen(s);
    auto* out = static_cast<ACHAR*>(std::malloc((n + 1) * sizeof(ACHAR)));
    std::wmemcpy(out, s, n + 1);
    return out;
}

int acutNewString(const ACHAR* s, ACHAR*& out) {
    out = acutNewString(s);
    return RTNORM;
}

int acutDelString(ACHAR*& str) {
    std::free(str);
    // Nulling the caller's pointer makes a repeated call harmless, since free ignores null.
    str = nullptr;
    return RTNORM;
}

int acutDelBuffer(ACHAR*& str) { return acutDelString(str); }
