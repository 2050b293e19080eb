#include <gtest/gtest.h>
#include "ParamName.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "module/frame/CoordinateText.h"

namespace {

// The point of the worked examples: x 345.678, y 512.341.
constexpr double kX = 345.678;
constexpr double kY = 512.341;

struct TextCase {
    wchar_t letter;
    double value;
    const wchar_t* separator;
    int decimals;
    int unit;
    const wchar_t* text;
};

class FormatCoordinateText : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormatCoordinateText, WritesLetterSeparatorAndValue) {
    const TextCase& c = GetParam();
    EXPECT_EQ(formatCoordinateText(c.letter, c.value, c.separator, c.decimals, c.unit), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatCoordinateText,
    ::testing::Values(
        // Survey coordinates: X goes with y, Y with x.
        TextCase{L'X', kY, L"=", 2, kMetreUnit, L"X=512.34"},
        TextCase{L'Y', kX, L"=", 2, kMetreUnit, L"Y=345.68"},
        TextCase{L'X', kY, L"=", 2, kMillimetreUnit, L"X=512341.00"},
        TextCase{L'Y', kX, L"=", 2, kMillimetreUnit, L"Y=345678.00"},
        TextCase{L'X', kY, L"=", 0, kMetreUnit, L"X=512"},
        // Quadrant coordinates: X with x, Y with y.
        TextCase{L'X', kX, L"=", 2, kMetreUnit, L"X=345.68"},
        TextCase{L'Y', kY, L"=", 2, kMetreUnit, L"Y=512.34"},
        TextCase{L'A', kY, L":", 3, kMetreUnit, L"A:512.341"},
        TextCase{L'B', -kX, L"=", 1, kMetreUnit, L"B=-345.7"},
        TextCase{L'X', kY, L"=", 6, kMetreUnit, L"X=512.341000"},
        // Without letter there is no separator either.
        TextCase{0, kY, L"=", 2, kMetreUnit, L"512.34"},
        TextCase{0, kX, L"=", 0, kMillimetreUnit, L"345678"},
        // The separator is text, never part of the number format.
        TextCase{L'X', kY, L"%", 2, kMetreUnit, L"X%512.34"},
        TextCase{L'Y', kX, L"%d", 2, kMetreUnit, L"Y%d345.68"},
        TextCase{L'X', kY, L"", 2, kMetreUnit, L"X512.34"},
        // Only unit 1 is millimetres.
        TextCase{L'X', kY, L"=", 2, 2, L"X=512.34"},
        // A value that rounds to zero has no minus sign; one that does not keeps it.
        TextCase{L'B', -0.004, L"=", 2, kMetreUnit, L"B=0.00"},
        TextCase{L'X', -0.0, L"=", 2, kMetreUnit, L"X=0.00"},
        TextCase{0, -0.0004, L"=", 0, kMillimetreUnit, L"0"},
        TextCase{L'Y', -0.006, L"=", 2, kMetreUnit, L"Y=-0.01"},
        TextCase{L'Y', -0.0004, L"=", 3, kMillimetreUnit, L"Y=-0.400"}),
    // Texts that differ only in their separator stay apart by their place in the table.
    [](const testing::TestParamInfo<TextCase>& info) {
        return std::to_string(info.index) + "_" + zk::test::paramName(info.param.text);
    });

// Numbers are written as C's "%.*f" writes them: the same rounding of halfway and long values.
TEST(FormatCoordinateNumber, WritesNumbersAsPrintfDoes) {
    const double values[] = {0.125,   0.375,    2.675,     1.005,          -1.005,   0.5,      1.5,
                             2.5,     999.995,  1e15 + 0.5, 3400012.345,   -0.0,     1e-7,     123456789.987654321,
                             1e300,   -1e300,   HUGE_VAL,  -HUGE_VAL,      std::nan("")};
    for (double value : values)
        for (int decimals : {0, 1, 2, 3, 6, 12, 40, -1}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%0.*f", decimals, value);
            std::wstring wide(expected, expected + std::char_traits<char>::length(expected));
            if (wide.size() > 1 && wide[0] == L'-' && wide.find_first_not_of(L"0.", 1) == std::wstring::npos)
                wide.erase(0, 1);  // a number that rounds to zero loses its minus
            EXPECT_EQ(std::wstring(formatCoordinateText(0, value, L"=", decimals, kMetreUnit).GetString()), wide)
                << value << " with " << decimals << " decimals";
        }
}

TEST(WritableCoordinate, RefusesValuesNotFiniteOrTooLargeInTheirUnit) {
    struct Case {
        double value;
        int unit;
        bool writable;
    };
    const Case cases[] = {
        {3400012.345, kMetreUnit, true},    {-500012.34, kMillimetreUnit, true},
        {0.0, kMetreUnit, true},            {1e308, kMetreUnit, false},
        {-1e308, kMetreUnit, false},        {1e13, kMetreUnit, true},
        {1e13, kMillimetreUnit, false},     {HUGE_VAL, kMetreUnit, false},
        {-HUGE_VAL, kMetreUnit, false},     {std::nan(""), kMetreUnit, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWritableCoordinate(c.value, c.unit), c.writable) << c.value << " in unit " << c.unit;
}

TEST(FormatCoordinateTextFromSettings, UsesSeparatorDecimalsAndUnitOfTheRecord) {
    AnnotationSettings s;
    s.separator = L"-";
    s.decimalPlaces = 1;
    s.coordUnit = kMillimetreUnit;
    EXPECT_EQ(formatCoordinateText(L'X', 0.12345, s), L"X-123.5");
}

}  // namespace
