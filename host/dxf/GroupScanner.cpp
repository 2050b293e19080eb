#include "dxf/GroupScanner.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/Blanks.h"
#include "dxf/DxfError.h"

namespace zk::dxf {
namespace {

using Kind = zk::db::DxfNumber::Kind;

// Offset of the first '\n' or NUL byte in p[0, n), or n. Eight bytes at a time, since
// most lines of a DXF file are a few bytes long and a library call per line costs more.
std::size_t findLineEnd(const char* p, std::size_t n) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto zeroBytes = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (std::uint64_t m = zeroBytes(w ^ (ones * '\n')) | zeroBytes(w)) return i + (std::countr_zero(m) >> 3);
    }
    for (; i < n; ++i)
        if (p[i] == '\n' || p[i] == '\0') return i;
    return n;
}

// A group code line: optional blanks, an integer of at most 5 characters, optional blanks.
bool parseCode(std::string_view line, int& code) {
    std::string_view s = trimBlanks(line);
    if (s.empty() || s.size() > 5) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    code = s[0] == '-' ? -v : v;
    return true;
}

// A handle as bare hex digits.
void readHandle(Group& g) {
    std::string_view v = g.value;
    if (v.empty() || v.size() > 16) return;
    std::uint64_t h = 0;
    for (char c : v) {
        unsigned d = static_cast<unsigned>(c - '0');
        if (d > 9) {
            d = static_cast<unsigned>((c | 0x20) - 'a');
            if (d > 5) return;
            d += 10;
        }
        h = h << 4 | d;
    }
    g.number.kind = Kind::Handle;
    g.number.handle = h;
}

// Numbers as most writers put them: reals without blanks or '+', integers right-aligned
// with blanks before them, handles as bare hex digits. Anything else is left to the slow
// and strict parse when the value is used. Strings are marked when they need no decoding.
void readNumber(Group& g) {
    std::string_view v = g.value;
    switch (groupType(g.code)) {
        case GroupType::Double: {
            if (v.empty() || v[0] == ' ' || v[0] == '+') return;
            double d = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), d);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(d)) return;
            g.number.kind = Kind::Real;
            g.number.real = d;
            return;
        }
        case GroupType::Int16:
        case GroupType::Int32:
        case GroupType::Int64:
        case GroupType::Bool: {
            std::size_t i = 0;
            while (i < v.size() && v[i] == ' ') ++i;
            const bool negative = i < v.size() && v[i] == '-';
            if (negative) ++i;
            const std::size_t first = i;
            std::int64_t n = 0;
            for (; i < v.size() && i - first < 18; ++i) {
                const unsigned d = static_cast<unsigned>(v[i] - '0');
                if (d > 9) return;
                n = n * 10 + d;
            }
            if (i == first || i != v.size()) return;
            g.number.kind = Kind::Integer;
            g.number.integer = negative ? -n : n;
            return;
        }
        case GroupType::Handle:
            return readHandle(g);
        case GroupType::String:
            g.plain = !needsDecoding(v);
            // An object's own handle: a string code by the reference's table, hex by use.
            if (g.code == 5) readHandle(g);
            return;
        default:
            return;
    }
}

// Where a scan is: the text, the next byte to look at and the lines passed.
struct Cursor {
    const char* text;
    std::size_t pos;
    std::size_t size;
    bool atEnd;
    long line;
    std::size_t maxLine;
};

enum class Line { Whole, NeedMore, End };

// The line at the cursor without its line end, the cursor moved past it. A last line
// without a line end counts when the text ends there.
Line takeLine(Cursor& c, std::string_view& line) {
    const char* p = c.text + c.pos;
    const std::size_t avail = c.size - c.pos;
    std::size_t len = findLineEnd(p, avail);
    const bool ended = len < avail;
    if (ended && p[len] == '\0')
        throw DxfError(c.line + 1, "NUL byte in the line: the file is damaged or not a DXF text file");
    if (len > c.maxLine)
        throw DxfError(c.line + 1, "the line is longer than " + std::to_string(c.maxLine) +
                                       " bytes: the file is damaged or not a DXF file");
    if (!ended) {
        if (!c.atEnd) return Line::NeedMore;
        if (avail == 0) return Line::End;
    }
    c.pos += ended ? len + 1 : len;
    ++c.line;
    if (len > 0 && p[len - 1] == '\r') --len;
    line = std::string_view(p, len);
    return Line::Whole;
}

constexpr int kNoCode = kMinGroupCode - 1;

// The code of a group whose code line is plainly written ("  0", " 10", "1001") and wholly
// at hand, the line consumed; kNoCode (nothing consumed) otherwise.
int quickCode(Cursor& c) {
    // With 16 bytes at hand, the at most 8 looked at need no bounds checks.
    if (c.size - c.pos < 16) return kNoCode;
    const char* p = c.text + c.pos;
    auto digit = [](char ch) { return static_cast<unsigned>(ch - '0') < 10; };
    // Codes right-aligned in three columns, as most writers put them: "  0", " 10", "100".
    if (p[3] == '\n' && digit(p[2])) {
        int v = p[2] - '0';
        if (digit(p[1])) {
            v += (p[1] - '0') * 10;
            if (digit(p[0])) v += (p[0] - '0') * 100;
            else if (p[0] != ' ') return kNoCode;
        } else if (p[1] != ' ' || p[0] != ' ') {
            return kNoCode;
        }
        c.pos += 4;
        ++c.line;
        return v;
    }
    int i = 0;
    while (i < 4 && p[i] == ' ') ++i;
    const bool negative = p[i] == '-';
    if (negative) ++i;
    const int first = i;
    int v = 0;
    while (i < first + 4 && digit(p[i])) v = v * 10 + (p[i++] - '0');
    if (i == first) return kNoCode;
    if (p[i] == '\r') ++i;
    if (p[i] != '\n') return kNoCode;
    const int code = negative ? -v : v;
    if (code < kMinGroupCode || code > kMaxGroupCode) return kNoCode;
    c.pos += static_cast<std::size_t>(i + 1);
    ++c.line;
    return code;
}

}  // namespace

std::size_t GroupScanner::scan(const char* text, std::size_t size, bool atEnd, std::vector<Group>& out,
                               std::size_t maxGroups) {
    Cursor c{text, 0, size, atEnd, lines_, maxLine_};
    std::size_t scanned = 0;
    for (std::size_t n = 0; n < maxGroups; ++n) {
        int code = quickCode(c);
        if (code == kNoCode) {
            std::string_view codeLine;
            if (takeLine(c, codeLine) != Line::Whole) break;
            if (!parseCode(codeLine, code))
                throw DxfError(c.line, "expected a group code, found " + quotedValue(codeLine));
            if (code < kMinGroupCode || code > kMaxGroupCode)
                throw DxfError(c.line, "group code " + std::to_string(code) + " is out of range");
        }
        const long codeLine = c.line;
        std::string_view value;
        const Line got = takeLine(c, value);
        if (got == Line::NeedMore) break;
        if (got == Line::End)
            throw DxfError(codeLine, "group code " + std::to_string(code) + " has no value: the file ends early");
        Group& g = out.emplace_back();
        g.code = code;
        g.value = value;
        g.line = c.line;
        if (numbers_) readNumber(g);
        scanned = c.pos;
        lines_ = c.line;
    }
    return scanned;
}

void GroupScanner::readNumbers(std::vector<Group>& groups) {
    for (Group& g : groups) readNumber(g);
}

}  // namespace zk::dxf
