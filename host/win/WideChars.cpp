/*
 * Maps and classifies single wide characters with ICU, independently of the locale, and builds the
 * case-insensitive comparisons on toLower.
 */
#include "win/WideChars.h"

#include <unicode/uchar.h>

#include <cstddef>

#include "win/WinTypes.h"

namespace zk::win {

namespace {
// Values outside Unicode's range never reach ICU: the case functions return them unchanged and
// isSpace says false.
bool isCodePoint(wchar_t c) { return c >= 0 && c <= 0x10FFFF; }
}  // namespace

wchar_t toUpper(wchar_t c) { return isCodePoint(c) ? static_cast<wchar_t>(u_toupper(c)) : c; }
wchar_t toLower(wchar_t c) { return isCodePoint(c) ? static_cast<wchar_t>(u_tolower(c)) : c; }
bool isSpace(wchar_t c) { return isCodePoint(c) && u_isspace(c); }

}  // namespace zk::win

int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const wchar_t x = zk::win::toLower(a[i]);
        const wchar_t y = zk::win::toLower(b[i]);
        if (x != y) return x < y ? -1 : 1;
        // Both texts end here, since x equals y; reading on would pass their terminators.
        if (x == 0) break;
    }
    return 0;
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) { return _wcsnicmp(a, b, static_cast<std::size_t>(-1)); }
