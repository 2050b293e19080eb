#include "base/Utf.h"

namespace zk {

namespace {

// Writes the UTF-8 form of the code point (invalid ones as U+FFFD) at to; returns its length.
int encodeUtf8(char32_t cp, char* to) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        to[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        to[0] = static_cast<char>(0xC0 | (cp >> 6));
        to[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        to[0] = static_cast<char>(0xE0 | (cp >> 12));
        to[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        to[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    to[0] = static_cast<char>(0xF0 | (cp >> 18));
    to[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    to[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    to[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, static_cast<std::size_t>(encodeUtf8(cp, bytes)));
}

void appendUtf8(std::string& out, std::wstring_view s) {
    const std::size_t start = out.size();
    out.resize(start + 4 * s.size());
    char* to = out.data() + start;
    for (wchar_t w : s) to += encodeUtf8(static_cast<char32_t>(w), to);
    out.resize(static_cast<std::size_t>(to - out.data()));
}

std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    const unsigned char c = static_cast<unsigned char>(s[0]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    const std::size_t len = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (len == 0 || len > s.size()) return 0;
    char32_t v = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[k]);
        if ((cc & 0xC0) != 0x80) return 0;
        v = (v << 6) | (cc & 0x3F);
    }
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    cp = v;
    return len;
}

std::wstring utf8ToWide(std::string_view s) {
    std::wstring out(s.size(), L'\0');  // never more characters than bytes
    wchar_t* to = out.data();
    size_t i = 0;
    const size_t n = s.size();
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
    out.resize(static_cast<size_t>(to - out.data()));
    return out;
}

std::string wideToUtf8(std::wstring_view s) {
    std::string out;
    appendUtf8(out, s);
    return out;
}

}  // namespace zk
