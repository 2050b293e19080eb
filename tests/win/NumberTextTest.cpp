/*
 * Checks the conversions between wide text and numbers: reading a leading integer or decimal from
 * text with trailing junk, and writing an integer in a given radix. Null or unreadable text is
 * expected to give zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "win/NumberText.h"
#include "win/WinTypes.h"

TEST(NumberText, WtoiReadsTheLeadingInteger) {
    // Reading stops at the first character that cannot continue the number, so "0x1F" gives 0 and
    // "- 3" fails at the space after the sign. Values out of range clamp to INT_MAX or INT_MIN
    // instead of wrapping.
    const struct {
        const wchar_t* text;
        int expected;
    } cases[] = {
        {L"12abc", 12}, {L"abc", 0}, {L"", 0}, {L"  -42", -42}, {L"\t+7 ", 7}, {L"　3", 3},
        {L"3.9", 3}, {L"- 3", 0}, {L"1e3", 1}, {L"0x1F", 0}, {L"2147483647", INT_MAX},
        {L"99999999999", INT_MAX}, {L"-2147483648", INT_MIN}, {L"-99999999999", INT_MIN}, {nullptr, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(_wtoi(c.text), c.expected) << (c.text ? c.text : L"(null)");
    EXPECT_EQ(_ttoi(_T("20")), 20);
    EXPECT_EQ(_wtol(L"-9000000000x"), -9000000000L);
    EXPECT_EQ(_wtoi64(L"99999999999999999999"), LLONG_MAX);
}

TEST(NumberText, WtofReadsTheLeadingDecimalNumber) {
    // An exponent without digits is dropped, so "1e+" reads as 1. Hex, inf and nan spellings count
    // as plain text, unlike in the standard strtod.
    const struct {
        const wchar_t* text;
        double expected;
    } cases[] = {
        {L" 3.5e2x", 350.0}, {L"4.0", 4.0}, {L"abc", 0.0}, {L"", 0.0}, {L"-.5", -0.5}, {L"+2.", 2.0},
        {L".", 0.0}, {L"1e", 1.0}, {L"1e+", 1.0}, {L"2E-3m", 0.002}, {L"512.341,345.678", 512.341},
        {L"0x10", 0.0}, {L"inf", 0.0}, {L"nan", 0.0}, {L"6876455.48", 6876455.48}, {nullptr, 0.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(_wtof(c.text), c.expected) << (c.text ? c.text : L"(null)");
    EXPECT_EQ(_wtof(L"1e999"), HUGE_VAL);
    EXPECT_DOUBLE_EQ(_ttof(_T("1500")), 1500.0);
}

TEST(NumberText, ItowWritesInAnyRadix) {
    // The longest possible result is 32 binary digits plus the terminator, so 40 is enough.
    wchar_t buffer[40];
    // Radix 10 writes a minus sign, but -1 in radix 16 shows its 32-bit pattern, ffffffff. Radix 1
    // is out of range and yields empty text.
    const struct {
        int value, radix;
        const wchar_t* expected;
    } cases[] = {
        {0, 10, L"0"}, {123, 10, L"123"}, {-123, 10, L"-123"}, {INT_MIN, 10, L"-2147483648"},
        {255, 16, L"ff"}, {-1, 16, L"ffffffff"}, {5, 2, L"101"}, {35, 36, L"z"}, {5, 1, L""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(_itow(c.value, buffer, c.radix), c.expected) << c.value << " radix " << c.radix;
    }
    EXPECT_STREQ(_itot(7, buffer, 10), L"7");
}
