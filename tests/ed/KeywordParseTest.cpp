// Keyword matching and the reading of typed numbers and points.
#include <gtest/gtest.h>
#include <cmath>
#include "ed/InputParse.h"
#include "ed/KeywordList.h"

using zk::ed::KeywordList;

// Runs tables of typed text through the keyword matcher, the number and point readers and the
// number formatter. No editor is involved: the last point and the UCS go in as plain arguments. A
// refusal shows as -1 from the matcher and as an empty optional from the readers, so bad input is
// checked by result alone.
TEST(KeywordList, MatchesWholeCapitalsAndLongerStartsWithoutCase) {
    struct Case {
        const wchar_t* list;
        const wchar_t* answer;
        int expected;
    };
    // An answer must cover a keyword's capitals: "L" gives Line because LType needs at least "LT",
    // and "A" gives Add because ALL needs all three letters.
    const Case cases[] = {
        {L"Point Line", L"P", 0},       {L"Point Line", L"point", 0},   {L"Point Line", L"POI", 0},
        {L"Point Line", L"l", 1},       {L"Point Line", L"Lines", -1},  {L"Point Line", L"X", -1},
        {L"Line LType", L"L", 0},       {L"Line LType", L"lt", 1},      {L"Line LType", L"LTY", 1},
        {L"eXit Edit", L"x", 0},        {L"eXit Edit", L"EX", 0},       {L"eXit Edit", L"e", 1},
        {L"1 2 3 S ", L"3", 2},         {L"1 2 3 S ", L"s", 3},         {L"1 2 3 S ", L"12", -1},
        {L"Select ", L"sel", 0},        {L"ALL Add", L"A", 1},          {L"ALL Add", L"all", 0},
        {L"坐标 Point", L"坐标", 0},     {L"", L"P", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeywordList(c.list).match(c.answer), c.expected) << c.list << " / " << c.answer;
    }
}

TEST(KeywordList, GlobalNamesAnswerUnderscoreInput) {
    // Names after the lone underscore pair up by position with those before it, so Point belongs
    // to Punkt at index 0. Underscore input is compared with the global names, hence "_Linie"
    // fails.
    KeywordList kw(L"Punkt Linie _ Point Line");
    EXPECT_EQ(kw.match(L"P"), 0);
    EXPECT_EQ(kw.global(0), L"Point");
    EXPECT_EQ(kw.match(L"_Line"), 1);
    EXPECT_EQ(kw.match(L"_Linie"), -1);
}

TEST(InputParse, NumbersMustMakeUpTheWholeText) {
    EXPECT_EQ(zk::ed::parseReal(L" 2.5 "), 2.5);
    EXPECT_EQ(zk::ed::parseReal(L"-1e3"), -1000.0);
    EXPECT_EQ(zk::ed::parseReal(L"+.5"), 0.5);
    // 1e999 overflows a double, and the last entry is a full-width digit.
    for (const wchar_t* bad : {L"", L"1,2", L"2x", L"inf", L"nan", L"--1", L"1e999", L"１"})
        EXPECT_FALSE(zk::ed::parseReal(bad).has_value()) << bad;
    EXPECT_EQ(zk::ed::parseInteger(L"-32768"), -32768);
    EXPECT_FALSE(zk::ed::parseInteger(L"1.0").has_value());
}

TEST(InputParse, PointFormsInTheUcs) {
    const AcGePoint3d last(10, 20, 5);
    AcGeMatrix3d ucs = AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0));
    struct Case {
        const wchar_t* text;
        AcGePoint3d expected;
    };
    // Absolute input without z gets 0, while relative input keeps the last point's z of 5.
    // "@10<90" goes 10 units straight up from (10,20) to (10,30); "*100,0" is a world point, which
    // the UCS origin at x = 100 turns into (0,0).
    const Case cases[] = {
        {L"1,2", {1, 2, 0}},        {L"1, 2 ,3", {1, 2, 3}},     {L"@1,2", {11, 22, 5}},
        {L"@1,2,3", {11, 22, 8}},   {L"@", {10, 20, 5}},         {L"@10<90", {10, 30, 5}},
        {L"10<0", {10, 0, 0}},      {L"*100,0", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto p = zk::ed::parsePoint(c.text, last, ucs);
        ASSERT_TRUE(p.has_value()) << c.text;
        EXPECT_TRUE(p->isEqualTo(c.expected)) << c.text;
    }
    for (const wchar_t* bad : {L"1", L"1,2,3,4", L"a,b", L"@x", L"1,", L"<5"})
        EXPECT_FALSE(zk::ed::parsePoint(bad, last, ucs).has_value()) << bad;
}

namespace {

// Prompts show survey-sized numbers in full, and short numbers short.
TEST(InputParse, ShownNumbersAreFixedAndShort) {
    // A tiny negative value rounds to zero and must lose its sign too.
    const std::pair<double, const wchar_t*> cases[] = {
        {3400012.345, L"3400012.345"}, {3.4e6, L"3400000"},     {500012.34, L"500012.34"},
        {2.5, L"2.5"},                 {4.0, L"4"},             {0.0625, L"0.0625"},
        {1.0 / 3.0, L"0.333333"},      {-0.0000001, L"0"},      {-12.5, L"-12.5"},
        {0.1 + 0.2, L"0.3"},           {1e20, L"1e+20"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(zk::ed::formatShownNumber(value), text) << value;
    const double point[3] = {3400012.34, 500012.34, 0.0};
    EXPECT_EQ(zk::ed::formatShownPoint(point, 2), L"3400012.34,500012.34");
    EXPECT_EQ(zk::ed::formatShownPoint(point, 3), L"3400012.34,500012.34,0");
}

}  // namespace
