/*
 * Converts between wide text and numbers without regard to the process locale. The integer readers
 * share one template that accumulates digits and saturates, while _wtof copies the accepted
 * characters into a narrow string and leaves the arithmetic to strtod_l. _itow goes the other way,
 * producing digits from the lowest up and then reversing them.
 */
#include "win/NumberText.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <string>

#include "win/WideChars.h"

namespace {

const wchar_t* skipSpace(const wchar_t* p) {
    while (*p && zk::win::isSpace(*p)) ++p;
    return p;
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

template <class Int>
Int leadingInteger(const wchar_t* text) {
    if (!text) return 0;
    const wchar_t* p = skipSpace(text);
    const bool negative = *p == L'-';
    if (*p == L'-' || *p == L'+') ++p;
    // Accumulate towards the sign so that the most negative value is reachable.
    Int value = 0;
    for (; isDigit(*p); ++p) {
        const int digit = *p - L'0';
        if (negative) {
            // Tested before multiplying, so value never overflows. For a 32-bit int at -214748364,
            // digit 8 gives the limit -214748364 and is accepted, reaching -2147483648; digit 9
            // gives -214748363 and saturates.
            if (value < (std::numeric_limits<Int>::min() + digit) / 10) return std::numeric_limits<Int>::min();
            value = value * 10 - digit;
        } else {
            if (value > (std::numeric_limits<Int>::max() - digit) / 10) return std::numeric_limits<Int>::max();
            value = value * 10 + digit;
        }
    }
    return value;
}

}  // namespace

int _wtoi(const wchar_t* text) { return leadingInteger<int>(text); }
long _wtol(const wchar_t* text) { return leadingInteger<long>(text); }
long long _wtoi64(const wchar_t* text) { return leadingInteger<long long>(text); }

double _wtof(const wchar_t* text) {
    if (!text) return 0.0;
    const wchar_t* p = skipSpace(text);
    std::string number;
    if (*p == L'-' || *p == L'+') number.push_back(static_cast<char>(*p++));
    size_t digits = 0;
    for (; isDigit(*p); ++p, ++digits) number.push_back(static_cast<char>(*p));
    if (*p == L'.') {
        number.push_back('.');
        for (++p; isDigit(*p); ++p, ++digits) number.push_back(static_cast<char>(*p));
    }
    // Digits on either side of the point suffice: "5." and ".5" are numbers, "." and "-" give 0.
    if (digits == 0) return 0.0;
    if (*p == L'e' || *p == L'E') {
        // q looks past the sign before anything is copied, so an exponent without digits is
        // dropped: "1e+" reads as 1.
        const wchar_t* q = p + 1;
        if (*q == L'-' || *q == L'+') ++q;
        if (isDigit(*q)) {
            number.push_back('e');
            for (++p; p < q; ++p) number.push_back(static_cast<char>(*p));  // the sign
            for (; isDigit(*p); ++p) number.push_back(static_cast<char>(*p));
        }
    }
    // The decimal point is '.' whatever the process locale says.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    return ::strtod_l(number.c_str(), nullptr, c);
}

wchar_t* _itow(int value, wchar_t* buffer, int radix) {
    if (!buffer) return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = 0;
        return buffer;
    }
    const bool negative = radix == 10 && value < 0;
    // Negating as unsigned also works for the most negative int, which has no positive int
    // counterpart. In radixes other than 10 the bit pattern is written, so -1 in radix 16 gives
    // "ffffffff".
    unsigned int rest = negative ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    wchar_t reversed[40];
    int n = 0;
    // The body runs at least once, so that 0 gives "0".
    do {
        const unsigned int digit = rest % radix;
        reversed[n++] = static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'a' + digit - 10);
        rest /= radix;
    } while (rest != 0);
    wchar_t* out = buffer;
    if (negative) *out++ = L'-';
    while (n > 0) *out++ = reversed[--n];
    *out = 0;
    return buffer;
}
