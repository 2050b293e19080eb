// One group code / value pair of an ASCII DXF file, and the kinds of value codes hold.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/DxfNumber.h"
#include "dxf/CodePage.h"

namespace zk::dxf {

// What the value of a group holds, by group code as the DXF reference assigns them.
// Codes in the gaps of the reference's table read as strings so that they are kept.
enum class GroupType { String, Double, Int16, Int32, Int64, Bool, Handle, Binary };

constexpr int kMinGroupCode = -5;
constexpr int kMaxGroupCode = 1071;

namespace detail {
inline constexpr auto kGroupTypes = [] {
    std::array<GroupType, kMaxGroupCode - kMinGroupCode + 1> types{};
    types.fill(GroupType::String);
    auto set = [&](int from, int to, GroupType type) {
        for (int code = from; code <= to; ++code) types[code - kMinGroupCode] = type;
    };
    set(10, 59, GroupType::Double);
    set(60, 79, GroupType::Int16);
    set(90, 99, GroupType::Int32);
    set(105, 105, GroupType::Handle);
    set(110, 149, GroupType::Double);
    set(160, 169, GroupType::Int64);
    set(170, 179, GroupType::Int16);
    set(210, 239, GroupType::Double);
    set(270, 289, GroupType::Int16);
    set(290, 299, GroupType::Bool);
    set(310, 319, GroupType::Binary);
    set(320, 369, GroupType::Handle);
    set(370, 389, GroupType::Int16);
    set(390, 399, GroupType::Handle);
    set(400, 409, GroupType::Int16);
    set(420, 429, GroupType::Int32);
    set(440, 459, GroupType::Int32);
    set(460, 469, GroupType::Double);
    set(480, 481, GroupType::Handle);
    set(1004, 1004, GroupType::Binary);
    set(1005, 1005, GroupType::Handle);
    set(1010, 1059, GroupType::Double);
    set(1060, 1070, GroupType::Int16);
    set(1071, 1071, GroupType::Int32);
    return types;
}();
}  // namespace detail

// Looked up for every group read, hence inline.
inline GroupType groupType(int code) {
    if (code < kMinGroupCode || code > kMaxGroupCode) return GroupType::String;
    return detail::kGroupTypes[code - kMinGroupCode];
}

// True when a string value needs decoding to UTF-8: bytes past ASCII, carets or escapes.
bool needsDecoding(std::string_view s);

struct Group {
    int code = 0;
    // A string value that needs no decoding, as the reader found when it scanned the group
    // (false where it did not look).
    bool plain = false;
    std::string_view value;  // the value line as written, without its line end
    long line = 0;           // 1-based line of the value
    const CodePage* codePage = nullptr;  // the reader's; null reads strings as UTF-8
    // The value as a number, when the reader parsed it already.
    zk::db::DxfNumber number;

    // These throw DxfError with the line when the value is not a number of the kind asked.
    // Blanks around numbers are allowed. Integers must fit the width of the code's type;
    // 16- and 32-bit values may also be written unsigned, as some writers store flags.
    double asDouble() const;  // finite numbers only
    std::int64_t asInt() const;
    bool asBool() const;             // any integer, nonzero is true
    std::uint64_t asHandle() const;  // 1 to 16 hex digits
    std::string asString() const;    // UTF-8, see CodePage::decodeText

    // Gives the group another value text, which must outlive the group's use.
    void setValue(std::string_view text) {
        value = text;
        number = {};
        plain = false;
    }
};

// The value of a group as it may be kept and written back. Numbers are checked: one that does
// not read as its code's kind throws DxfError with the line; an integer written another way
// ("+3", "1.0") comes back as plain digits, in buffer. Strings, handles and binary chunks as
// written.
std::string_view checkedValue(const Group& g, std::string& buffer);

// The value as a user can read it in a message: at most 40 characters, in quotes; valid UTF-8
// as it stands (Chinese text shows), control characters and bytes that are not UTF-8 as \xNN.
std::string quotedValue(std::string_view s);

}  // namespace zk::dxf
