/*
 * Turns group code and value pairs into ASCII DXF text, appended to a growing buffer. The write
 * methods put down the code's line first, from a table made once, then the value and a newline.
 * Numbers and hexadecimal are formed in place: room() gives the space and commit() takes the
 * pointer past the last byte used. Growing moves the buffer, so a pointer from room() must be done
 * with before more room is asked for.
 */
#include "dxf/GroupText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "base/HexText.h"
#include "dxf/GroupReader.h"

namespace zk::dxf {

// Doubling keeps the copying cheap over many appends; the second term wins for a small buffer or a
// large n. An empty buffer asked for 8 bytes gets 4104.
void TextBuffer::grow(std::size_t n) {
    const std::size_t capacity = std::max(capacity_ * 2, size_ + n + 4096);
    auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bigger.get(), data_.get(), size_);
    data_ = std::move(bigger);
    capacity_ = capacity;
}

namespace {

// Every code line as written ("  0\n", " 10\n", "1001\n"), made once.
struct CodeLine {
    char text[7];
    unsigned char size;
};
const std::array<CodeLine, kMaxGroupCode - kMinGroupCode + 1> kCodeLines = [] {
    std::array<CodeLine, kMaxGroupCode - kMinGroupCode + 1> lines{};
    for (int code = kMinGroupCode; code <= kMaxGroupCode; ++code) {
        CodeLine& l = lines[code - kMinGroupCode];
        char digits[8];
        char* end = std::to_chars(digits, digits + sizeof digits, code).ptr;
        std::size_t len = static_cast<std::size_t>(end - digits);
        // Code 10 has two digits, so one blank goes before it and size is 4 with the newline.
        std::size_t pad = len < 3 ? 3 - len : 0;
        std::memset(l.text, ' ', pad);
        std::memcpy(l.text + pad, digits, len);
        l.text[pad + len] = '\n';
        l.size = static_cast<unsigned char>(pad + len + 1);
    }
    return lines;
}();

}  // namespace

// The index is not checked here: code must lie between kMinGroupCode and kMaxGroupCode.
void GroupText::writeCode(int code) {
    const CodeLine& l = kCodeLines[code - kMinGroupCode];
    char* p = room(8);
    // Copies the whole array, a fixed size, whatever the length; commit() then counts just the
    // used bytes.
    std::memcpy(p, l.text, sizeof l.text);
    commit(p + l.size);
}

// The first byte at or after i that needs the caret notation (a control character or a
// caret), or the end. Eight bytes at a time; the bytes of UTF-8 sequences never need it.
static std::size_t nextCaret(std::string_view s, std::size_t i) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        const std::uint64_t caret = w ^ (ones * '^');
        // A byte below 0x20 borrows into its high bit, and ~w rules out bytes from 0x80 up. The
        // XOR above turns a caret into zero, which the second half finds the same way. The byte
        // loop below then finds the place.
        if (((w - ones * 0x20) & ~w & highs) | ((caret - ones) & ~caret & highs)) break;
    }
    for (; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == '^') return i;
    }
    return s.size();
}

void GroupText::write(int code, std::string_view utf8) {
    writeCode(code);
    // run is the start of the bytes not yet appended. "a\nb^" gives "a", "^J" (0x0A + 0x40 is
    // 'J'), "b" and "^ ".
    std::size_t run = 0;
    for (std::size_t i = nextCaret(utf8, 0); i < utf8.size(); i = nextCaret(utf8, i + 1)) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        append(utf8.substr(run, i - run));
        char caret[2] = {'^', c == '^' ? ' ' : static_cast<char>(c + 0x40)};
        append(std::string_view(caret, 2));
        run = i + 1;
    }
    append(utf8.substr(run));
    append("\n");
}

void GroupText::writeDouble(int code, double value) {
    writeCode(code);
    char* p = room(40);
    char* end = std::to_chars(p, p + 40, value).ptr;
    bool real = false;
    for (const char* q = p; q != end && !real; ++q) real = *q == '.' || *q == 'e';
    // The value 5 comes out as "5" and becomes "5.0"; "1e+20" stays as it is.
    if (!real) {
        std::memcpy(end, ".0", 2);
        end += 2;
    }
    *end++ = '\n';
    commit(end);
}

void GroupText::writeInt(int code, std::int64_t value) {
    writeCode(code);
    char* p = room(24);
    char* end = std::to_chars(p, p + 24, value).ptr;
    *end++ = '\n';
    commit(end);
}

void GroupText::writeHandle(int code, std::uint64_t handle) {
    writeCode(code);
    char digits[16];
    int n = 0;
    // Digits come lowest first and are reversed below: 0x1F gives F, 1 and is written "1F".
    // Testing at the end makes handle 0 write "0".
    do {
        digits[n++] = "0123456789ABCDEF"[handle & 15];
        handle >>= 4;
    } while (handle != 0);
    char* p = room(24);
    for (int i = 0; i < n; ++i) p[i] = digits[n - 1 - i];
    p[n] = '\n';
    commit(p + n + 1);
}

void GroupText::writeHex(int code, const std::uint8_t* data, std::size_t size) {
    writeCode(code);
    // Two digits a byte and the newline; the qualifier is needed because the method hides the
    // function of the same name.
    char* end = zk::writeHex(data, size, room(2 * size + 1));
    *end++ = '\n';
    commit(end);
}


}  // namespace zk::dxf
