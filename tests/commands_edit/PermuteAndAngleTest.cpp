// The text rules of PERMUTEDIM and the reference direction of ADJUSTANGLE.
#include <gtest/gtest.h>

#include "module/commands/AdjustAngle.h"
#include "module/commands/PermuteAnnotation.h"

namespace {

TEST(PermuteText, LettersOfEachPairAreExchangedOnce) {
    const struct {
        const wchar_t* text;
        const wchar_t* moved;
    } cases[] = {
        {L"X=100.00", L"Y=100.00"},
        {L"Y=200.00", L"X=200.00"},
        {L"Y=1.00 B=2.00", L"X=1.00 A=2.00"},
        {L"X=3.00 A=4.00", L"Y=3.00 B=4.00"},
        {L"A=5.00", L"B=5.00"},
        {L"512.34", L"512.34"},           // no letters: the text only changes line
        {L"X=1 Y=2", L"Y=1 Y=2"},         // X present: only X becomes Y
        {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(exchangedLetters(c.text), CString(c.moved)) << CString(c.text).GetString();
}

TEST(ReferenceDirection, ReadsFromTheLeftEndAndFoldsAtTheModulesHalfTurn) {
    const struct {
        AcGePoint3d from, to;
        double angle;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 0.0},
        {{10, 0, 0}, {0, 0, 0}, 0.0},                        // drawn right to left: the same
        {{0, 0, 0}, {10, 10, 0}, 0.78539816339},
        {{10, 10, 0}, {0, 0, 0}, 0.78539816339},
        {{0, 0, 0}, {10, -10, 0}, 7 * 0.78539816339 - 3.1415926},  // down to the right: up to the left
        {{0, 0, 0}, {0, 10, 0}, 1.57079632679},
        {{0, 10, 0}, {0, 0, 0}, 3 * 1.57079632679 - 3.1415926},    // straight down, x equal: not swapped
    };
    for (const auto& c : cases) EXPECT_NEAR(referenceDirection(c.from, c.to), c.angle, 1e-9);
}

}  // namespace
