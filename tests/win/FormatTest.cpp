/*
 * Checks printf-style wide formatting by comparing results with literal expected text. Two helpers
 * feed the table of cases: fmt goes through CString::Format, while viaVaList hands a va_list
 * straight to formatWide. A second test covers long results and formats held in a CString.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>

#include "win/CString.h"
#include "win/WideFormat.h"

namespace {

// Arguments keep their own types on the way to Format, so a case can pass a CString object
// directly to %s, as the one with name does.
template <class... Args>
std::wstring fmt(const wchar_t* format, const Args&... args) {
    CString s;
    s.Format(format, args...);
    return s.str();
}

// What a host's own variadic function does with its arguments.
std::wstring viaVaList(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    std::wstring out = zk::win::formatWide(format, args);
    va_end(args);
    return out;
}

}  // namespace

TEST(Format, PlatformWideFormatRules) {
    const CString name(L"坐标标注");
    // Short sizes wrap: 70000 under %hd gives 70000 - 65536 = 4464, and 300 under %hhu gives 300 -
    // 256 = 44. A negative * width left-aligns, so -3 pads 3 on the right. %n prints nothing but
    // still uses up its argument, so the following %d reads 2.
    const struct {
        std::wstring got;
        const wchar_t* expected;
    } cases[] = {
        {fmt(L"%d|%i|%u", -42, 7, 3000000000u), L"-42|7|3000000000"},
        {fmt(L"%x|%X|%o|%#x", 255, 255, 8, 255), L"ff|FF|10|0xff"},
        {fmt(L"%ld|%lld|%I64d|%I64u", -5L, -9000000000LL, 9000000000LL, 18000000000ULL),
         L"-5|-9000000000|9000000000|18000000000"},
        {fmt(L"%I32d|%Iu|%zu|%hd|%hhu", 12, size_t{34}, size_t{56}, 70000, 300), L"12|34|56|4464|44"},
        {fmt(L"%05d|%-5d|%+d|% d|%5.3d", 42, 42, 42, 42, 7), L"00042|42   |+42| 42|  007"},
        {fmt(L"%*d|%-*d|%*d", 5, 1, 3, 2, -3, 3), L"    1|2  |3  "},
        {fmt(L"%f|%.2f|%0.3f|%5.1f|%.*f", 3.14159, 3.14159, 512.341, 2.25, 1, 0.05), L"3.141590|3.14|512.341|  2.2|0.1"},
        {fmt(L"%e|%E|%.2e", 350.0, 0.00125, 123456.0), L"3.500000e+02|1.250000E-03|1.23e+05"},
        {fmt(L"%G|%G|%G|%g|%G|%G", 4.0, 2.5, 1500.0, 0.0001, 1e-5, 1234567.0), L"4|2.5|1500|0.0001|1E-05|1.23457E+06"},
        {fmt(L"%s=%s", L"X", name), L"X=坐标标注"},
        {fmt(L"[%s][%ls][%ws][%S][%hs]", L"w", L"l", L"ws", "narrow", "坐标"), L"[w][l][ws][narrow][坐标]"},
        {fmt(L"%c%c%C%lc|%hc", L'坐', L'x', 'y', L'z', 'h'), L"坐xyz|h"},
        {fmt(L"[%-10s][%10s][%.2s][%-4.1s]", L"left", L"right", L"abc", L"xyz"), L"[left      ][     right][ab][x   ]"},
        {fmt(L"[%3c][%-3c]", L'a', L'b'), L"[  a][b  ]"},
        {fmt(L"[%s][%S]", static_cast<const wchar_t*>(nullptr), static_cast<const char*>(nullptr)), L"[(null)][(null)]"},
        {fmt(L"100%% %d%%", 5), L"100% 5%"},
        {fmt(L"X%s%%0.%df", L"=", 3), L"X=%0.3f"},
        {fmt(L"%p", reinterpret_cast<void*>(std::uintptr_t{0x12AB})), L"00000000000012AB"},
        {fmt(L"%y|%", 1), L"%y|%"},
        {fmt(L"no arguments"), L"no arguments"},
        {fmt(L"%d%n|%d", 1, static_cast<int*>(nullptr), 2), L"1|2"},
        {fmt(L"%.3f", 1.0f), L"1.000"},
        {viaVaList(L"%s:%d:%S", L"wide", 9, "narrow"), L"wide:9:narrow"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(Format, ResultsOfAnyLengthAndFormatsFromCStrings) {
    EXPECT_EQ(fmt(L"%300d", 1).size(), 300u);
    // One digit, the point and 200 decimals make 202 characters.
    EXPECT_EQ(fmt(L"%.200f", 1.0).size(), 202u);
    const std::wstring longText(5000, L'坐');
    EXPECT_EQ(fmt(L"<%s>", longText.c_str()), L"<" + longText + L">");

    CString s(L"X%s%%0.%df");
    // This pass turns %s into =, %% into % and %d into 2, leaving X=%0.2f, which then serves as
    // the format for value.
    s.Format(s, L"=", 2);  // the format may be the string itself
    EXPECT_EQ(s, L"X=%0.2f");
    CString value;
    value.Format(s, 512.341);
    EXPECT_EQ(value, L"X=512.34");
    value.AppendFormat(L" Y=%.1f", 345.68);
    EXPECT_EQ(value, L"X=512.34 Y=345.7");
}
