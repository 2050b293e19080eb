// Conversions between UTF-8 (files, terminals) and the wide strings of the platform API.
#pragma once
#include <string>
#include <string_view>

namespace zk {

// Invalid UTF-8 sequences become U+FFFD; wide characters are UTF-32 code points.
std::wstring utf8ToWide(std::string_view s);
std::string wideToUtf8(std::wstring_view s);

// Appends the UTF-8 form of one code point (invalid ones as U+FFFD).
void appendUtf8(std::string& out, char32_t cp);
// Appends the UTF-8 form of the wide string.
void appendUtf8(std::string& out, std::wstring_view s);

}  // namespace zk
