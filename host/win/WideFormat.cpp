/*
 * Expands a wide printf format by parsing each directive and handing the value to C's snprintf or
 * to the text padding code. formatWide walks the format, fills a Directive with flags, width,
 * precision and length, and picks an append function by the conversion character. The append
 * functions for numbers take the va_list by reference and read their own argument, so the order of
 * reads must follow the format exactly. Output collects in one wide string.
 */
#include "win/WideFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/Utf.h"

namespace zk::win {

namespace {

enum class Length { None, HH, H, L, LL, J, Z, T, BigL, Wide, Size, I32 };

struct Directive {
    std::string flags;
    int width = 0;
    int precision = -1;  // none
    Length length = Length::None;
};

// Advances p past the digits and gives 0 when there are none, so "%.f" has precision 0. Clamping
// at every step keeps n from overflowing however long the number is.
int readNumber(const wchar_t*& p) {
    long long n = 0;
    while (*p >= L'0' && *p <= L'9') {
        n = n * 10 + (*p++ - L'0');
        if (n > 0x7FFFFFFF) n = 0x7FFFFFFF;
    }
    return static_cast<int>(n);
}

Length readLength(const wchar_t*& p) {
    switch (*p) {
        case L'h': ++p; if (*p == L'h') { ++p; return Length::HH; } return Length::H;
        case L'l': ++p; if (*p == L'l') { ++p; return Length::LL; } return Length::L;
        case L'j': ++p; return Length::J;
        case L'z': ++p; return Length::Z;
        case L't': ++p; return Length::T;
        case L'L': ++p; return Length::BigL;
        case L'w': ++p; return Length::Wide;
        case L'I':
            // The longer prefixes are tried before the plain I. p[2] is read only once p[1] has
            // matched, so the look-ahead stays within the terminated format.
            if (p[1] == L'6' && p[2] == L'4') { p += 3; return Length::LL; }
            if (p[1] == L'3' && p[2] == L'2') { p += 3; return Length::I32; }
            ++p;
            return Length::Size;
        default: return Length::None;
    }
}

// Formats one value with C's snprintf; pattern is "%<flags>*.*<length><conversion>".
template <class T>
void appendPrintf(std::wstring& out, const std::string& pattern, const Directive& s, T value) {
    char small[128];
    // snprintf returns the full length without the terminator, even when it had to cut the text. A
    // result of 127 still fits small; 128 needs the second pass with a buffer of 129.
    const int n = std::snprintf(small, sizeof small, pattern.c_str(), s.width, s.precision, value);
    if (n < 0) return;
    if (static_cast<std::size_t>(n) < sizeof small) {
        out.append(small, small + n);
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), pattern.c_str(), s.width, s.precision, value);
    out.append(big.begin(), big.begin() + n);
}

void appendPadded(std::wstring& out, std::wstring_view text, const Directive& s) {
    // Compared before subtracting, because the unsigned difference would wrap for text longer than
    // the width. Width 5 and "abc" give 2 spaces. The width is not negative here: formatWide turns
    // a negative one into the '-' flag.
    const std::size_t pad = static_cast<std::size_t>(s.width) > text.size() ? s.width - text.size() : 0;
    const bool left = s.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, L' ');
    out.append(text);
    if (left) out.append(pad, L' ');
}

void appendWideString(std::wstring& out, const wchar_t* text, const Directive& s) {
    if (!text) text = L"(null)";
    // With a precision the search for the terminator stops there, so a text of at least that many
    // characters need not be terminated.
    const std::size_t length = s.precision >= 0 ? ::wcsnlen(text, s.precision) : std::wcslen(text);
    appendPadded(out, std::wstring_view(text, length), s);
}

void appendNarrowString(std::wstring& out, const char* text, const Directive& s) {
    if (!text) return appendWideString(out, nullptr, s);
    const std::size_t bytes = s.precision >= 0 ? strnlen(text, s.precision) : std::strlen(text);
    std::wstring wide = utf8ToWide(std::string_view(text, bytes));
    if (s.precision >= 0 && wide.size() > static_cast<std::size_t>(s.precision)) wide.resize(s.precision);
    appendPadded(out, wide, s);
}

// Lengths without a C counterpart here give no prefix; the integer functions then read a plain int
// or unsigned int, which matches the pattern.
std::string lengthText(Length length) {
    switch (length) {
        case Length::HH: return "hh";
        case Length::H: return "h";
        case Length::L: return "l";
        case Length::LL: return "ll";
        case Length::J: return "j";
        case Length::Z: case Length::Size: return "z";
        case Length::T: return "t";
        default: return "";
    }
}

void appendSigned(std::wstring& out, std::string pattern, const Directive& s, va_list& args) {
    pattern += lengthText(s.length) + 'd';
    // The type given to va_arg must agree with the length put into the pattern above. Arguments
    // for hh and h arrive promoted to int, so they take the default branch and snprintf narrows
    // them: %hhd of 300 prints 44.
    switch (s.length) {
        case Length::L: return appendPrintf(out, pattern, s, va_arg(args, long));
        case Length::LL: return appendPrintf(out, pattern, s, va_arg(args, long long));
        case Length::J: return appendPrintf(out, pattern, s, va_arg(args, intmax_t));
        case Length::Z: case Length::Size: return appendPrintf(out, pattern, s, va_arg(args, std::ptrdiff_t));
        case Length::T: return appendPrintf(out, pattern, s, va_arg(args, std::ptrdiff_t));
        default: return appendPrintf(out, pattern, s, va_arg(args, int));
    }
}

void appendUnsigned(std::wstring& out, std::string pattern, char conversion, const Directive& s, va_list& args) {
    pattern += lengthText(s.length) + conversion;
    switch (s.length) {
        case Length::L: return appendPrintf(out, pattern, s, va_arg(args, unsigned long));
        case Length::LL: return appendPrintf(out, pattern, s, va_arg(args, unsigned long long));
        case Length::J: return appendPrintf(out, pattern, s, va_arg(args, uintmax_t));
        case Length::Z: case Length::Size: return appendPrintf(out, pattern, s, va_arg(args, std::size_t));
        case Length::T: return appendPrintf(out, pattern, s, va_arg(args, std::make_unsigned_t<std::ptrdiff_t>));
        default: return appendPrintf(out, pattern, s, va_arg(args, unsigned int));
    }
}

void appendFloat(std::wstring& out, std::string pattern, char conversion, const Directive& s, va_list& args) {
    // A float is promoted to double when passed through "...", so only L needs another type; other
    // lengths are left out of the pattern.
    if (s.length == Length::BigL) {
        return appendPrintf(out, pattern + 'L' + conversion, s, va_arg(args, long double));
    }
    appendPrintf(out, pattern + conversion, s, va_arg(args, double));
}

bool isWideLength(Length length) { return length == Length::L || length == Length::Wide; }

}  // namespace

std::wstring formatWide(const wchar_t* format, va_list ap) {
    std::wstring out;
    if (!format) return out;
    va_list args;
    // Reading from a copy leaves the caller's ap where it was. The loop is left only by its
    // condition or by break, so the matching va_end is reached.
    va_copy(args, ap);
    const wchar_t* p = format;
    while (*p) {
        if (*p != L'%') {
            out.push_back(*p++);
            continue;
        }
        // Remembers the '%' so that an incomplete or unknown directive can be copied to the output
        // as written.
        const wchar_t* start = p++;
        Directive s;
        while (*p && std::wcschr(L"-+ #0", *p)) s.flags.push_back(static_cast<char>(*p++));
        if (*p == L'*') {
            ++p;
            s.width = va_arg(args, int);
            // A negative width from '*' means left alignment: -5 becomes '-' and 5. INT32_MIN
            // cannot be negated in an int, so the largest int stands in.
            if (s.width < 0) {
                s.flags.push_back('-');
                s.width = s.width == INT32_MIN ? 0x7FFFFFFF : -s.width;
            }
        } else {
            s.width = readNumber(p);
        }
        if (*p == L'.') {
            ++p;
            if (*p == L'*') {
                ++p;
                s.precision = va_arg(args, int);
                if (s.precision < 0) s.precision = -1;
            } else {
                s.precision = readNumber(p);
            }
        }
        s.length = readLength(p);
        // The format ended inside a directive, as in "50%"; what was read of it is output as text.
        if (!*p) {
            out.append(start, p);
            break;
        }
        const wchar_t conversion = *p++;
        // One pattern serves every case, since C treats a negative precision as absent: "%-8.3f"
        // becomes "%-*.*f" with 8 and 3, and "%d" becomes "%*.*d" with 0 and -1.
        const std::string pattern = "%" + s.flags + "*.*";
        switch (conversion) {
            case L'd': case L'i':
                appendSigned(out, pattern, s, args);
                break;
            case L'u': case L'o': case L'x': case L'X':
                appendUnsigned(out, pattern, static_cast<char>(conversion), s, args);
                break;
            case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
                appendFloat(out, pattern, static_cast<char>(conversion), s, args);
                break;
            case L'c': case L'C': {
                // The length decides before the letter's case: h is narrow and l or w is wide for
                // both letters. Without them, %c is wide and %C narrow.
                const bool narrow = s.length == Length::H || (conversion == L'C' && !isWideLength(s.length));
                const wchar_t c = narrow ? static_cast<unsigned char>(va_arg(args, int))
                                         : static_cast<wchar_t>(va_arg(args, wint_t));
                // The explicit length of 1 lets a 0 character be output too.
                appendPadded(out, std::wstring_view(&c, 1), s);
                break;
            }
            case L's': case L'S': {
                const bool narrow = s.length == Length::H || (conversion == L'S' && !isWideLength(s.length));
                if (narrow) {
                    appendNarrowString(out, va_arg(args, const char*), s);
                } else {
                    appendWideString(out, va_arg(args, const wchar_t*), s);
                }
                break;
            }
            case L'p': {
                // A fresh Directive drops the flags, width and precision of the format. Its
                // precision of -1 matters, as a given precision would switch off zero padding.
                Directive hex;
                hex.flags = "0";
                hex.width = 2 * sizeof(void*);
                appendPrintf(out, "%0*.*llX", hex, static_cast<unsigned long long>(
                                                       reinterpret_cast<std::uintptr_t>(va_arg(args, void*))));
                break;
            }
            case L'n':
                // The pointer must still be taken from the list, or the directives after it would
                // read the wrong arguments.
                static_cast<void>(va_arg(args, void*));
                break;
            case L'%':
                out.push_back(L'%');
                break;
            default:
                out.append(start, p);
        }
    }
    va_end(args);
    return out;
}

}  // namespace zk::win
