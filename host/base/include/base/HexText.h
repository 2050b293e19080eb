// Binary data as hexadecimal text, the form DXF binary chunk groups (310 and others) hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

// The value of one hexadecimal digit (either case), or -1.
int hexDigit(char c);
// Appends the bytes as upper-case hexadecimal digits, two per byte.
void appendHex(const std::uint8_t* data, std::size_t size, std::string& out);
// The same into room for 2 * size characters at out; returns the end of what it wrote.
char* writeHex(const std::uint8_t* data, std::size_t size, char* out);
// Appends the bytes the digits stand for; false (and nothing appended) when the text is not
// an even number of hexadecimal digits.
bool appendHexBytes(std::string_view hex, std::vector<std::uint8_t>& out);

}  // namespace zk
