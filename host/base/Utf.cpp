#include "base/Utf.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>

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
    for (wchar_t w : s) {
        // Most texts of a drawing are ASCII: those characters are their own byte.
        if (static_cast<std::uint32_t>(w) < 0x80) {
            *to++ = static_cast<char>(w);
        } else {
            to += encodeUtf8(static_cast<char32_t>(w), to);
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

namespace {

// The code point at bytes[i] (i < n), i moved past it; U+FFFD and one byte for bytes that are
// not valid UTF-8 there; valid is then false.
inline char32_t nextCodePoint(const uint8_t* bytes, std::size_t& i, std::size_t n, bool& valid) {
    if (bytes[i] < 0x80) {
        valid = true;
        return bytes[i++];
    }
    const std::size_t start = i;
    // At most the four bytes of the longest sequence are looked at.
    const auto length = static_cast<int32_t>(n - start < U8_MAX_LENGTH ? n - start : U8_MAX_LENGTH);
    int32_t k = 0;
    UChar32 c;
    U8_NEXT(bytes + start, k, length, c);
    valid = c >= 0;
    i = start + (valid ? static_cast<std::size_t>(k) : 1);
    return valid ? static_cast<char32_t>(c) : U'\uFFFD';
}

// The length of the ASCII run at the start of the bytes, eight at a time.
inline std::size_t asciiPrefix(const uint8_t* bytes, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if (word & 0x8080808080808080ull) break;
    }
    while (i < n && bytes[i] < 0x80) ++i;
    return i;
}

}  // namespace

std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    std::size_t i = 0;
    bool valid;
    const char32_t c = nextCodePoint(reinterpret_cast<const uint8_t*>(s.data()), i, s.size(), valid);
    if (!valid) return 0;
    cp = c;
    return i;
}

bool isValidUtf8(std::string_view s) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = asciiPrefix(bytes, n);
    while (i < n) {
        bool valid;
        nextCodePoint(bytes, i, n, valid);
        if (!valid) return false;
    }
    return true;
}

std::wstring utf8ToWide(std::string_view s) {
    std::wstring out(s.size(), L'\0');  // never more characters than bytes
    wchar_t* to = out.data();
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        bool valid;
        *to++ = static_cast<wchar_t>(nextCodePoint(bytes, i, n, valid));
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
