// The text changes of the commands that change annotations, on cases the drawings of the
// end-to-end tests do not reach: odd layouts, lines of different lengths, other separators.
#include <gtest/gtest.h>

#include <array>

#include "base/Utf.h"

#include "module/commands/AnnotationTextLine.h"
#include "module/commands/CombineSplitSwitch.h"
#include "module/commands/MoveAnnotation.h"
#include "module/commands/SeparatorMarks.h"

namespace {

using Change = void (*)(AnnotationFields&, const LetterValues&, const AnnotationSettings&);

void combine(AnnotationFields& f, const LetterValues& v, const AnnotationSettings& s) { combineLines(f, v, s); }
void split(AnnotationFields& f, const LetterValues&, const AnnotationSettings&) { splitLines(f); }
void switchKind(AnnotationFields& f, const LetterValues& v, const AnnotationSettings& s) { switchLines(f, v, s); }
void rewrite(AnnotationFields& f, const LetterValues& v, const AnnotationSettings& s) { rewriteValues(f, v, s); }

struct TextCase {
    const char* what;
    Change change;
    const wchar_t* lower;
    const wchar_t* upper;
    const wchar_t* wantLower;
    const wchar_t* wantUpper;
    double wantLength;  // of a text line 20 long before
    const wchar_t* separator = L"=";
};

// Values told apart by their letter: X 1, Y 2, A 3, B 4.
constexpr LetterValues kValues{1.0, 2.0, 3.0, 4.0};

class AnnotationTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(AnnotationTexts, ChangeTextsAndTextLine) {
    const TextCase& c = GetParam();
    SCOPED_TRACE(c.what);
    AnnotationSettings settings;
    settings.separator = c.separator;
    AnnotationFields fields{{0, 0, 0}, {10, 10, 0}, {10, 30, 0}, c.lower, c.upper};
    c.change(fields, kValues, settings);
    EXPECT_EQ(fields.lower, c.wantLower);
    EXPECT_EQ(fields.upper, c.wantUpper);
    EXPECT_NEAR(textLineLength(fields.knee, fields.end), c.wantLength, 1e-9);
    // The text line keeps its knee and its direction.
    EXPECT_TRUE(fields.knee.isEqualTo({10, 10, 0}));
    EXPECT_NEAR(fields.end.x, 10.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationTexts,
    ::testing::Values(
        TextCase{"combine aligns the second values of lines of different lengths", combine, L"Y=2.00",
                 L"X=10.00", L"Y=2.00  B=4.00", L"X=10.00 A=3.00", 40 + 20 / 6.0},
        TextCase{"combine takes each line's own separator style", combine, L"Y 2.00", L"X=1.00",
                 L"Y 2.00 B 4.00", L"X=1.00 A=3.00", 40 + 20 / 6.0},
        TextCase{"combine a side note of an X value", combine, L"", L"X=1.00", L"", L"X=1.00 A=3.00",
                 40 + 20 / 6.0},
        TextCase{"combine a side note of an A value", combine, L"", L"A=3.00", L"", L"A=3.00 X=1.00",
                 40 + 20 / 6.0},
        TextCase{"a separator that reads as a format keeps the number", combine, L"", L"Y%2.00", L"",
                 L"Y%2.00 B%4.00", 40 + 20 / 6.0, L"%"},
        TextCase{"split a combined side note of X and A", split, L"", L"X=1.00 A=3.00", L"", L"X=1.00",
                 20 * 6 / 13.0},
        TextCase{"split an upper line alone leaves the text line", split, L"Y=2.00", L"X=1.00   A=3.00", L"Y=2.00",
                 L"X=1.00", 20},
        TextCase{"switch with an empty upper text keeps a finite line", switchKind, L"Y=2.00", L"", L"B=4.00",
                 L"A 3.00", 20},
        TextCase{"switch a side note of an A value", switchKind, L"", L"A=3.00", L"", L"X=1.00", 20},
        TextCase{"switch to longer values lengthens the line by the longer ratio", switchKind, L"B=4",
                 L"A=3", L"Y=2.00", L"X=1.00", 20 * 6 / 3.0},
        TextCase{"move keeps hidden marks", rewrite, L"Y 9.00", L"X 9.00", L"Y 2.00", L"X 1.00", 20},
        TextCase{"move keeps the order of combined values", rewrite, L"B=9.00 Y=9.00", L"A=9.00 X=9.00",
                 L"B=4.00 Y=2.00", L"A=3.00 X=1.00", 20},
        TextCase{"move rewrites an X value below an empty upper text", rewrite, L"X=19.00", L"", L"X=1.00",
                 L"", 20 * 6 / 7.0},
        TextCase{"move leaves a line without letters", rewrite, L"345.68", L"512.34", L"345.68", L"512.34", 20}),
    [](const auto& info) { return std::to_string(info.index); });

struct MarkCase {
    const wchar_t* text;
    const wchar_t* separator;
    const wchar_t* shown;
    const wchar_t* hidden;
};

TEST(SeparatorMarks, ShowAndHide) {
    const MarkCase cases[] = {
        {L"Y 123.45 B 678.90", L"=", L"Y=123.45 B=678.90", L"Y 123.45 B 678.90"},
        {L"Y=123.45", L"=", L"Y=123.45", L"Y 123.45"},
        {L"X 1.00", L"#", L"X#1.00", L"X 1.00"},
        {L"X1.00", L"=", L"X1.00", L"X1.00"},
        {L"", L"=", L"", L""},
        // An empty separator puts nothing in and takes nothing out.
        {L"X 1.00", L"", L"X 1.00", L"X 1.00"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(zk::wideToUtf8(c.text) + " / " + zk::wideToUtf8(c.separator));
        EXPECT_EQ(separatorsShown(c.text, c.separator), c.shown);
        EXPECT_EQ(separatorsHidden(c.text, c.separator), c.hidden);
    }
}

TEST(TextLine, FitKeepsDirectionAndHeight) {
    AcGePoint3d end(3, 4, 7);
    fitTextLine({0, 0, 0}, end, 10);
    EXPECT_TRUE(end.isEqualTo({6, 8, 7}));
    AcGePoint3d zeroLength(1, 1, 5);
    fitTextLine({1, 1, 0}, zeroLength, 10);
    EXPECT_TRUE(zeroLength.isEqualTo({1, 1, 5}));
}

TEST(LetterValues, PairLettersWithCoordinatesByConvention) {
    const AcGePoint3d world(10, 20, 0), ucs(1, 2, 0);
    const LetterValues survey = letterValues(world, ucs, 100, 200, kSurveyCoordinates);
    EXPECT_EQ((std::array{survey.of(L'X'), survey.of(L'Y'), survey.of(L'A'), survey.of(L'B')}),
              (std::array{220.0, 110.0, 2.0, 1.0}));
    for (int system : {kQuadrantCoordinates, kNoAxisLetters}) {
        const LetterValues quadrant = letterValues(world, ucs, 100, 200, system);
        EXPECT_EQ((std::array{quadrant.of(L'X'), quadrant.of(L'Y'), quadrant.of(L'A'), quadrant.of(L'B')}),
                  (std::array{110.0, 220.0, 1.0, 2.0}));
    }
}

}  // namespace
