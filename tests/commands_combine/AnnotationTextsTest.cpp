// The text changes of the commands that change annotations, on cases the drawings of the
// end-to-end tests do not reach: odd layouts, lines of different lengths, other separators.
#include <gtest/gtest.h>
#include "ParamName.h"

#include <array>

#include "base/Utf.h"

#include "module/commands/AnnotationTextLine.h"
#include "module/commands/CombineSplitSwitch.h"
#include "module/commands/MoveAnnotation.h"
#include "module/commands/SeparatorMarks.h"

namespace {

using Change = void (*)(AnnotationFields&, const LetterValues&, const AnnotationSettings&);

// These wrappers give the four changes one signature, so that the table can hold them as function
// pointers. Splitting only removes text and therefore ignores the values and settings.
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
    // Written as old length times the ratio of text lengths, so the reason for each number stays
    // visible.
    double wantLength;  // of a text line 20 long before
    const wchar_t* separator = L"=";
    // Values told apart by their letter: X 1, Y 2, A 3, B 4; without letters 5 above, 6 below.
    LetterValues values{1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
};

class AnnotationTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(AnnotationTexts, ChangeTextsAndTextLine) {
    const TextCase& c = GetParam();
    SCOPED_TRACE(c.what);
    AnnotationSettings settings;
    settings.separator = c.separator;
    AnnotationFields fields{{0, 0, 0}, {10, 10, 0}, {10, 30, 0}, c.lower, c.upper};
    c.change(fields, c.values, settings);
    EXPECT_EQ(fields.lower, c.wantLower);
    EXPECT_EQ(fields.upper, c.wantUpper);
    EXPECT_NEAR(textLineLength(fields.knee, fields.end), c.wantLength, 1e-9);
    // The text line keeps its knee and its direction.
    EXPECT_TRUE(fields.knee.isEqualTo({10, 10, 0}));
    // The line was vertical, so an unchanged x of the end means an unchanged direction.
    EXPECT_NEAR(fields.end.x, 10.0, 1e-12);
}

// The line scales with the character count of the longer text, new over old. In the first case the
// longer text grows from "X=10.00" (7) to "X=10.00 A=3.00" (14), so 20 becomes 40. The shorter
// lower text gets two spaces, which puts B in the same column as A. A text growing from 6 to 13
// characters gives 20 * 13 / 6, written as 40 + 20 / 6. Where the longer text keeps its length, as
// from "Y=2.00" to "B=4.00", the line stays at 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnotationTexts,
    ::testing::Values(
        TextCase{"combine aligns the second values of lines of different lengths, the line as the longer",
                 combine, L"Y=2.00", L"X=10.00", L"Y=2.00  B=4.00", L"X=10.00 A=3.00", 20 * 14 / 7.0},
        TextCase{"combine with longer values of the other kind lengthens the line to fit them", combine,
                 L"B=4.00", L"A=3.00", L"B=4.00 Y=2000000.00", L"A=3.00 X=1000000.00", 20 * 19 / 6.0, L"=",
                 {1e6, 2e6, 3.0, 4.0}},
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
        TextCase{"split an upper line alone shortens the line to the longer text left", split, L"Y=2.00",
                 L"X=1.00   A=3.00", L"Y=2.00", L"X=1.00", 20 * 6 / 15.0},
        TextCase{"split after combine with lines of different lengths brings the line back", split,
                 L"Y=2.00  B=4.00", L"X=10.00 A=3.00", L"Y=2.00", L"X=10.00", 20 * 7 / 14.0},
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
        TextCase{"move writes the new values of a label without letters", rewrite, L"345.68", L"512.34",
                 L"6.00", L"5.00", 20 * 4 / 6.0},
        TextCase{"move leaves texts that are no values", rewrite, L"界址点", L"J1", L"界址点", L"J1", 20},
        TextCase{"move to values of other lengths fits the line to the longer new text", rewrite,
                 L"B=3400005.00", L"A=500005.00", L"B=4.00", L"A=3.00", 20 * 6 / 12.0}),
    zk::test::NamedBy<&TextCase::what>());

// Both results start from the same text: shown is the text with marks put in, hidden the text with
// marks taken out. A text already in one of the two forms must come back unchanged from that
// direction.
struct MarkCase {
    const wchar_t* text;
    const wchar_t* separator;
    const wchar_t* shown;
    const wchar_t* hidden;
};

// A mark replaces only the single space between a letter and its number. In "Y 1.00   B 1.00" the
// three spaces before B follow a digit and stay. Text without a letter, or with the letter
// directly against the number, has no place for a mark and is unchanged both ways.
TEST(SeparatorMarks, ShowAndHide) {
    const MarkCase cases[] = {
        {L"Y 123.45 B 678.90", L"=", L"Y=123.45 B=678.90", L"Y 123.45 B 678.90"},
        // The aligning spaces of a combined line stay spaces: the line comes back as it was.
        {L"Y 1.00   B 1.00", L"=", L"Y=1.00   B=1.00", L"Y 1.00   B 1.00"},
        {L"A 3400012.34  X 12.34", L":", L"A:3400012.34  X:12.34", L"A 3400012.34  X 12.34"},
        {L"512.34", L"=", L"512.34", L"512.34"},
        {L"Y=123.45", L"=", L"Y=123.45", L"Y 123.45"},
        {L"X 1.00", L"#", L"X#1.00", L"X 1.00"},
        {L"X1.00", L"=", L"X1.00", L"X1.00"},
        {L"", L"=", L"", L""},
        // An empty separator puts nothing in and takes nothing out.
        {L"X 1.00", L"", L"X 1.00", L"X 1.00"},
    };
    for (const MarkCase& c : cases) {
        // Names the text and separator in a failure message, converted to UTF-8 because the trace
        // takes narrow text.
        SCOPED_TRACE(zk::wideToUtf8(c.text) + " / " + zk::wideToUtf8(c.separator));
        EXPECT_EQ(separatorsShown(c.text, c.separator), c.shown);
        EXPECT_EQ(separatorsHidden(c.text, c.separator), c.hidden);
    }
}

TEST(TextLine, FitKeepsDirectionAndHeight) {
    AcGePoint3d end(3, 4, 7);
    // Length is measured in plan: from (0, 0) to (3, 4) it is 5, so fitting to 10 doubles x and y
    // to (6, 8). The height 7 plays no part and is kept.
    fitTextLine({0, 0, 0}, end, 10);
    EXPECT_TRUE(end.isEqualTo({6, 8, 7}));
    AcGePoint3d zeroLength(1, 1, 5);
    // The two points differ only in height, so the line has no direction in plan to stretch along.
    // The end must stay where it is instead of becoming the result of a division by zero.
    fitTextLine({1, 1, 0}, zeroLength, 10);
    EXPECT_TRUE(zeroLength.isEqualTo({1, 1, 5}));
}

TEST(LetterValues, PairLettersWithCoordinatesByConvention) {
    const AcGePoint3d world(10, 20, 0), ucs(1, 2, 0);
    // The base numbers 100 and 200 are added to the world point (10, 20), giving 110 and 220. In
    // the survey convention X takes the second, 220, and Y the first, 110. A and B swap the user
    // coordinates (1, 2) in the same way to 2 and 1, without any base number.
    const LetterValues survey = letterValues(world, ucs, 100, 200, kSurveyCoordinates);
    // Arrays compare all four letters in one check, and the outer parentheses keep their commas
    // from splitting the macro's arguments.
    EXPECT_EQ((std::array{survey.of(L'X'), survey.of(L'Y'), survey.of(L'A'), survey.of(L'B')}),
              (std::array{220.0, 110.0, 2.0, 1.0}));
    // Here the letters follow the coordinate order: X is 110 and Y is 220. The setting without
    // axis letters pairs them the same way.
    for (int system : {kQuadrantCoordinates, kNoAxisLetters}) {
        const LetterValues quadrant = letterValues(world, ucs, 100, 200, system);
        EXPECT_EQ((std::array{quadrant.of(L'X'), quadrant.of(L'Y'), quadrant.of(L'A'), quadrant.of(L'B')}),
                  (std::array{110.0, 220.0, 1.0, 2.0}));
    }
    // Without letters, whatever the convention: the world y above, x below, base numbers added.
    for (int system : {kSurveyCoordinates, kQuadrantCoordinates, kNoAxisLetters}) {
        const LetterValues values = letterValues(world, ucs, 100, 200, system);
        EXPECT_EQ((std::array{values.plainUpper, values.plainLower}), (std::array{220.0, 110.0}));
    }
}

}  // namespace
