// UTF-8 and wide strings: every length of sequence both ways, invalid input as U+FFFD, and
// appending to what a string already holds.
#include <gtest/gtest.h>

#include <string>

#include "base/Utf.h"

TEST(Utf, ConvertsEveryLengthOfSequenceBothWays) {
    const struct {
        std::wstring wide;
        std::string utf8;
    } cases[] = {
        {L"", ""},
        {L"X=3412800.25", "X=3412800.25"},
        {L"\u00e9", "\xc3\xa9"},
        {L"\x7f\u0080", "\x7f\xc2\x80"},  // the last ASCII character and the first beyond
        {L"坐标标注", "\xe5\x9d\x90\xe6\xa0\x87\xe6\xa0\x87\xe6\xb3\xa8"},
        {L"\U00020000", "\xf0\xa0\x80\x80"},
        {L"a\u00e9坐\U00020000z", "a\xc3\xa9\xe5\x9d\x90\xf0\xa0\x80\x80z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zk::wideToUtf8(c.wide), c.utf8);
        EXPECT_EQ(zk::utf8ToWide(c.utf8), c.wide);
    }
}

TEST(Utf, InvalidInputBecomesReplacementCharacters) {
    const struct {
        std::string utf8;
        std::wstring wide;
    } cases[] = {
        {"\xff", L"\uFFFD"},
        {"a\xc3", L"a\uFFFD"},                // cut short
        {"\xe5\x9d" "b", L"\uFFFD\uFFFDb"},  // cut short, then ASCII
        {"\xc0\xaf", L"\uFFFD\uFFFD"},        // overlong
        {"\xed\xa0\x80", L"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(zk::utf8ToWide(c.utf8), c.wide) << c.utf8;
    EXPECT_EQ(zk::wideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
    EXPECT_EQ(zk::wideToUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xef\xbf\xbd");
    EXPECT_EQ(zk::wideToUtf8(std::wstring(1, static_cast<wchar_t>(-1))), "\xef\xbf\xbd");  // never ASCII
}

TEST(Utf, AppendingKeepsWhatTheStringHeld) {
    std::string out = "层:";
    zk::appendUtf8(out, std::wstring_view(L"坐标"));
    zk::appendUtf8(out, U'A');
    EXPECT_EQ(out, "层:坐标A");
}

TEST(Utf, ValidatesStrictly) {
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"坐标 X=1.5", true},
        {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF, the last code point
        {"\xef\xbf\xbd", true},       // U+FFFD spelled out is valid
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"\xc0\xaf", false},          // overlong
        {"\xe0\x80\xaf", false},      // overlong in three bytes
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xe5\x9d", false},          // cut short at the end
        {"\xe5\x9d" "a", false},      // cut short before ASCII
        {"\x80", false},              // a lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(zk::isValidUtf8(c.bytes), c.valid) << c.bytes;
}
