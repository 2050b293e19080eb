// What the parameter dialog shows of the settings and how it reads its boxes back.
#include <gtest/gtest.h>

#include "module/frame/SettingsRegistry.h"
#include "module/ui/DimSetValues.h"
#include "module_frame/ModuleTestSupport.h"
#include "module_frame/RegistryFile.h"

namespace {

// The second argument tells whether the drawing is scaled. With 1, a height of 4 is shown as 1500
// while 250 is shown as it is; with 0, even small heights are shown unchanged. Whole numbers
// appear without decimals.
TEST(DimSetValues, TheHeightBoxShows1500ForSmallHeightsOfScaledDrawings) {
    EXPECT_EQ(heightText(shownTextHeight(4.0, 1)), CString(L"1500"));
    EXPECT_EQ(heightText(shownTextHeight(250.0, 1)), CString(L"250"));
    EXPECT_EQ(heightText(shownTextHeight(4.0, 0)), CString(L"4"));
    EXPECT_EQ(heightText(shownTextHeight(2.5, 0)), CString(L"2.5"));
}

// The number at the start of the text counts, after leading blanks, so "2.5mm" gives 2.5. Zero,
// negative values and texts without a number give 4, and so do numbers that are too large: 1e6 is
// still accepted, 1e7 is not, and 1e400 does not even fit a double.
TEST(DimSetValues, TypedHeightsFallBackTo4) {
    const struct {
        const wchar_t* typed;
        double height;
    } cases[] = {
        {L"3.5", 3.5}, {L" 1500", 1500.0}, {L"2.5mm", 2.5}, {L"0", 4.0}, {L"-3", 4.0}, {L"abc", 4.0},
        {L"", 4.0},    {L"1e400", 4.0},    {L"1e7", 4.0},   {L"1e6", 1.0e6},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(typedTextHeight(c.typed), c.height) << CString(c.typed).GetString();
}

// The first character that is not blank is taken, so "=>" gives "=" and " ~ " gives "~". A digit,
// point, minus or X would run into the number or axis letter beside it and is replaced by "=". The
// full-width space counts as blank too.
TEST(DimSetValues, TheSeparatorIsOneCharacterThatKeepsTextsReadable) {
    const struct {
        const wchar_t* typed;
        const wchar_t* separator;
    } cases[] = {
        {L"=", L"="},  {L":", L":"}, {L"：", L"："}, {L" ~ ", L"~"}, {L"=>", L"="},  {L"", L"="},
        {L"   ", L"="}, {L"　", L"="}, {L"5", L"="},  {L".", L"="},  {L"-", L"="},  {L"X", L"="},
    };
    for (const auto& c : cases) EXPECT_EQ(typedSeparator(c.typed), CString(c.separator)) << CString(c.typed).GetString();
}

class DimSetChoices : public zk::test::ModuleTest {
protected:
    zk::test::RegistryFile registry;
};

TEST_F(DimSetChoices, OkStoresEverythingAndTheConventionInTheRegistry) {
    DimSetChoice choice;
    choice.textHeight = 2.5;
    choice.separator = L":";
    choice.coordSystem = kNoAxisLetters;
    choice.coordUnit = kMillimetreUnit;
    choice.decimalPlaces = 3;
    choice.colorIndex = 1;
    choice.lineWeight = 35;
    AnnotationSettings& settings = annotationSettings();
    applyChoice(choice, settings);
    EXPECT_EQ(settings.textHeight, 2.5);
    EXPECT_EQ(settings.separator, CString(L":"));
    // Comparing with plain numbers also pins the values of the constants: no axis letters is 2 and
    // millimetres is 1.
    EXPECT_EQ((std::tuple{settings.coordSystem, settings.coordUnit, settings.decimalPlaces, settings.colorIndex,
                          settings.lineWeight}),
              (std::tuple{2, 1, 3, 1, 35}));
    // A separate object is filled, so the values come from the registry and not from the settings
    // just changed.
    AnnotationSettings read;
    readCoordinateSettings(read);
    EXPECT_EQ((std::pair{read.coordSystem, read.coordUnit}), (std::pair{2, 1}));
}

TEST_F(DimSetChoices, ApplyLeavesSeparatorAndDecimalsAndNoSelectionKeepsTheDecimals) {
    AnnotationSettings& settings = annotationSettings();
    settings.decimalPlaces = 4;
    DimSetChoice choice;
    choice.separator = L":";
    choice.decimalPlaces = 1;
    // Unlike applyChoice, this call must pass over the separator and the decimals, though both are
    // set in the choice.
    applyChoiceWithoutTexts(choice, settings);
    EXPECT_EQ(settings.separator, CString(L"="));
    EXPECT_EQ(settings.decimalPlaces, 4);
    // -1 stands for no selection in the list and must not be stored as a number of decimals.
    choice.decimalPlaces = -1;
    applyChoice(choice, settings);
    EXPECT_EQ(settings.decimalPlaces, 4);
    // 9 is outside the accepted range, and the correction gives 2, not the nearest limit.
    settings.decimalPlaces = 9;
    fixDecimalPlaces(settings);
    EXPECT_EQ(settings.decimalPlaces, 2);
}

}  // namespace
