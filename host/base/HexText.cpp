/*
 * Converts between bytes and hexadecimal text. Encoding copies both characters of a byte from a
 * table and gives upper case; decoding takes either case through hexDigit. The append functions
 * grow the output once, then fill it in place.
 */
#include "base/HexText.h"

#include <cstring>

namespace zk {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

namespace {

// The two digits of every byte value, so that a byte takes one look-up and one copy.
struct HexPairs {
    char pairs[256][2];
    constexpr HexPairs() : pairs() {
        constexpr char kDigits[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            // The high four bits come first: 0xAF gives 10 and 15, so "AF".
            pairs[b][0] = kDigits[b >> 4];
            pairs[b][1] = kDigits[b & 15];
        }
    }
};
constexpr HexPairs kHexPairs;

}  // namespace

// Needs room for 2 * size characters at out, adds no terminator and returns the position after the
// last one.
char* writeHex(const std::uint8_t* data, std::size_t size, char* out) {
    for (std::size_t i = 0; i < size; ++i) std::memcpy(out + 2 * i, kHexPairs.pairs[data[i]], 2);
    return out + 2 * size;
}

void appendHex(const std::uint8_t* data, std::size_t size, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + 2 * size);
    writeHex(data, size, out.data() + start);
}

bool appendHexBytes(std::string_view hex, std::vector<std::uint8_t>& out) {
    if (hex.size() % 2 != 0) return false;
    const std::size_t start = out.size();
    out.resize(start + hex.size() / 2);
    std::uint8_t* to = out.data() + start;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            // Drops the bytes decoded before the bad digit, so out keeps just its earlier content.
            out.resize(start);
            return false;
        }
        to[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return true;
}

}  // namespace zk
