// Conversions between UTF-8 (files, terminals) and the wide strings of the platform API.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace zk {

// Invalid UTF-8 bytes become U+FFFD, one for each byte; wide characters are UTF-32 code points.
std::wstring utf8ToWide(std::string_view s);
std::string wideToUtf8(std::wstring_view s);

// Whether the bytes are well-formed UTF-8: no overlong forms, surrogates or code points past
// U+10FFFF, no sequence cut short.
bool isValidUtf8(std::string_view s);

// The code point of the UTF-8 sequence at the start of s, and its length in bytes; 0 when the
// bytes there are not valid UTF-8 (cp is then left alone).
std::size_t decodeUtf8(std::string_view s, char32_t& cp);

// Appends the UTF-8 form of one code point (invalid ones as U+FFFD).
void appendUtf8(std::string& out, char32_t cp);
// Appends the UTF-8 form of the wide string.
void appendUtf8(std::string& out, std::wstring_view s);

}  // namespace zk
