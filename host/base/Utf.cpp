#include "base/Utf.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace zk {

namespace {

// Writes the UTF-8 form of the code point (invalid ones as U+FFFD) at to; returns its length.
int encodeUtf8(char32_t cp, char* to) {
    UChar32 c = static_cast<UChar32>(cp);
    if (c < 0 || c > 0x10FFFF || U_IS_SURROGATE(c)) c = 0xFFFD;
    int32_t len = 0;
    U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(to), len, c);
    return len;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    char bytes[U8_MAX_LENGTH];
    out.append(bytes, static_cast<std::size_t>(encodeUtf8(cp, bytes)));
}

void appendUtf8(std::string& out, std::wstring_view s) {
    const std::size_t start = out.size();
    out.resize(start + U8_MAX_LENGTH * s.size());
    char* to = out.data() + start;
    for (wchar_t w : s) to += encodeUtf8(static_cast<char32_t>(w), to);
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const int32_t length = static_cast<int32_t>(s.size() < 4 ? s.size() : 4);
    int32_t i = 0;
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return 0;
    cp = static_cast<char32_t>(c);
    return static_cast<std::size_t>(i);
}

bool isValidUtf8(std::string_view s) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t cp;
        const std::size_t len = decodeUtf8(s.substr(i), cp);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::wstring utf8ToWide(std::string_view s) {
    std::wstring out(s.size(), L'\0');  // never more characters than bytes
    wchar_t* to = out.data();
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            *to++ = c;
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(s.substr(i), cp);
        *to++ = len == 0 ? 0xFFFD : static_cast<wchar_t>(cp);
        i += len == 0 ? 1 : len;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::string wideToUtf8(std::wstring_view s) {
    std::string out;
    appendUtf8(out, s);
    return out;
}

}  // namespace zk
