/*
 * Turns the text of a group into a number, handle or string, and words the error when it does not
 * fit. The numeric methods use the number the scanner has already parsed, if it is of their kind,
 * and otherwise parse the text strictly, throwing DxfError with the group's line. checkedValue()
 * runs the same parses to validate a value that is passed on as text. needsDecoding() and
 * quotedValue() look at raw bytes and serve the scanner as well.
 */
#include "dxf/Group.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/Blanks.h"
#include "base/Utf.h"
#include "dxf/DxfError.h"

namespace zk::dxf {
namespace {

[[noreturn]] void notA(const Group& g, const char* kind) {
    throw DxfError(g.line, "group code " + std::to_string(g.code) + ": expected " + kind + ", found " +
                               quotedValue(g.value));
}

// The number text with blanks and one leading '+' removed ("+-1" stays invalid).
std::string_view numberText(std::string_view s) {
    s = trimBlanks(s);
    // std::from_chars accepts no '+', so "+5" is cut to "5"; a lone "+" is left and fails the
    // parse.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T>
bool parseAll(std::string_view s, T& value, int base = 10) {
    const char* end = s.data() + s.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = std::from_chars(s.data(), end, value);
    else r = std::from_chars(s.data(), end, value, base);
    // The whole text must be used up: "12x" stops at the 'x' and fails.
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

// Eight bytes at a time: names and markers are mostly longer than that.
bool needsDecoding(std::string_view s) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    // A byte equal to the character sought is 0 after the XOR, and subtracting 1 sets its high
    // bit. The borrow may also mark the byte above a true zero, but with no zero byte at all the
    // result is 0, which is enough for a yes or no.
    auto zeroBytes = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    const char* p = s.data();
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if ((w & highs) | zeroBytes(w ^ (ones * '^')) | zeroBytes(w ^ (ones * '\\'))) return true;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80 || p[i] == '^' || p[i] == '\\') return true;
    return false;
}

std::string quotedValue(std::string_view s) {
    if (s.empty()) return "an empty line";
    static const char kHex[] = "0123456789ABCDEF";
    std::string q = "'";
    // The limit counts characters, not bytes; an invalid byte counts as one.
    for (int shown = 0; !s.empty() && shown < 40; ++shown) {
        char32_t cp = 0;
        const std::size_t len = zk::decodeUtf8(s, cp);
        if (len != 0 && cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0)) {
            q.append(s.substr(0, len));
        } else {
            // Not valid UTF-8, or a control character: each byte as \xNN.
            for (unsigned char b : s.substr(0, len == 0 ? 1 : len)) {
                // 0x1B gives \x1B, and U+0085, two bytes in UTF-8, gives \xC2\x85.
                q += "\\x";
                q += kHex[b >> 4];
                q += kHex[b & 0xF];
            }
        }
        // At least one byte goes on each turn, so invalid input cannot stall the loop.
        s.remove_prefix(len == 0 ? 1 : len);
    }
    if (!s.empty()) q += "...";
    return q + "'";
}

double Group::asDouble() const {
    if (number.kind == zk::db::DxfNumber::Kind::Real) return number.real;
    double v = 0;
    // from_chars also reads "inf" and "nan", hence the test for a finite value.
    if (!parseAll(numberText(value), v) || !std::isfinite(v)) notA(*this, "a number");
    return v;
}

std::int64_t Group::asInt() const {
    std::int64_t v = 0;
    if (number.kind == zk::db::DxfNumber::Kind::Integer) {
        v = number.integer;
    } else {
        std::string_view s = numberText(value);
        if (!parseAll(s, v)) {
            // Some writers put integers as "1.0".
            double d = 0;
            // The bound lies just under 2^63 (about 9.223e18), so the cast below cannot overflow,
            // and infinity is refused too. "1.0" gives 1, while "1.5" is an error.
            if (!parseAll(s, d) || d != std::trunc(d) || !(std::fabs(d) < 9.2e18)) notA(*this, "an integer");
            v = static_cast<std::int64_t>(d);
        }
    }
    std::int64_t lo = std::numeric_limits<std::int64_t>::min(), hi = std::numeric_limits<std::int64_t>::max();
    switch (groupType(code)) {
        case GroupType::Int16:
        case GroupType::Bool:
            lo = std::numeric_limits<std::int16_t>::min();
            // The range joins signed and unsigned: 40000 passes and comes back as 40000, not
            // wrapped to a negative number, while 65536 throws.
            hi = std::numeric_limits<std::uint16_t>::max();
            break;
        case GroupType::Int32:
            lo = std::numeric_limits<std::int32_t>::min();
            hi = std::numeric_limits<std::uint32_t>::max();
            break;
        default:
            break;
    }
    if (v < lo || v > hi)
        throw DxfError(line, "group code " + std::to_string(code) + ": the integer " + std::to_string(v) +
                                 " is out of range");
    return v;
}

bool Group::asBool() const { return asInt() != 0; }

std::uint64_t Group::asHandle() const {
    if (number.kind == zk::db::DxfNumber::Kind::Handle) return number.handle;
    std::string_view s = trimBlanks(value);
    std::uint64_t h = 0;
    // Sixteen hex digits fill the 64 bits; longer text is refused even when it starts with zeros.
    if (s.size() > 16 || !parseAll(s, h, 16)) notA(*this, "a hexadecimal handle");
    return h;
}

// The result views either g.value or buffer, so it must not outlive them.
std::string_view checkedValue(const Group& g, std::string& buffer) {
    if (g.number.kind != zk::db::DxfNumber::Kind::None) return g.value;  // parsed by the reader already
    switch (groupType(g.code)) {
        case GroupType::String:
        case GroupType::Binary:
        case GroupType::Handle:  // other writers put names there (LibreCAD's dimension styles)
            return g.value;
        case GroupType::Double:
            // Called only for its throw; the text stays as written.
            g.asDouble();
            return g.value;
        default: {
            const std::int64_t v = g.asInt();
            std::int64_t plain = 0;
            // "  7" is kept as it is, while "+7" and "7.0" pass asInt() but not this plain parse,
            // and come back from buffer as "7".
            if (parseAll(trimBlanks(g.value), plain)) return g.value;
            buffer = std::to_string(v);
            return buffer;
        }
    }
}

std::string Group::asString() const {
    static const CodePage utf8 = CodePage::utf8();
    std::string out;
    (codePage ? *codePage : utf8).decodeText(value, out);
    return out;
}

}  // namespace zk::dxf
