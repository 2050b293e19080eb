/*
 * Checks the start values of AnnotationSettings, the reading and writing of its coordinate system
 * and unit in the registry, and the per-document records of AsdkDataManager. The read and write
 * functions are handed just the settings record, so the registry is shared state behind them. The
 * tests that use it therefore make their RegistryFile before they set or read a value.
 */
#include <gtest/gtest.h>
#include "ParamName.h"

#include <optional>

#include "ap/AcApDocManager.h"
#include "module/frame/DataManager.h"
#include "module/frame/SettingsRegistry.h"
#include "module_frame/RegistryFile.h"

namespace {

TEST(AnnotationSettings, DefaultsOfANewRecord) {
    const AnnotationSettings s;
    EXPECT_EQ(s.decimalPlaces, 2);
    EXPECT_EQ(s.colorIndex, 7);
    EXPECT_EQ(s.lineWeight, 25);
    EXPECT_EQ(s.textHeight, 4.0);
    EXPECT_EQ(s.separator, L"=");
    EXPECT_EQ(s.dragBasePoint, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(s.coordSystem, kSurveyCoordinates);
    EXPECT_EQ(s.coordUnit, kMetreUnit);
    EXPECT_EQ(s.plineStartDistance, 0.0);
    EXPECT_EQ(s.plineInterval, 50.0);
    EXPECT_EQ(s.leaderAngle, 60.0);
    EXPECT_EQ(s.leaderDistance, 20.0);
    EXPECT_EQ(s.plineMode, 1);
}

struct RegistryCase {
    std::optional<std::wstring> ucs, unit;  // nullopt: the value is missing
    int coordSystem, coordUnit;
};

class CoordinateSettingsRead : public ::testing::TestWithParam<RegistryCase> {};

TEST_P(CoordinateSettingsRead, ValuesAreTheLeadingNumberOrZero) {
    zk::test::RegistryFile registry;
    const RegistryCase& c = GetParam();
    if (c.ucs) registry.store().setValue(kSuiteRegistryKey, L"CoordUCS", *c.ucs);
    if (c.unit) registry.store().setValue(kSuiteRegistryKey, L"CoordUNIT", *c.unit);
    AnnotationSettings s;
    // 9 is a result no case expects, so a zero afterwards shows that a missing value is
    // overwritten and not left as it was.
    s.coordSystem = 9;
    s.coordUnit = 9;
    readCoordinateSettings(s);
    EXPECT_EQ(s.coordSystem, c.coordSystem);
    EXPECT_EQ(s.coordUnit, c.coordUnit);
}

// Leading blanks are skipped and reading stops at the first character that does not fit: " 1mm"
// gives 1 and "1.9" gives 1, not 2. Texts without a leading number, like "abc" or the empty one,
// give 0 just as a missing value does.
INSTANTIATE_TEST_SUITE_P(Cases, CoordinateSettingsRead,
                         ::testing::Values(RegistryCase{std::nullopt, std::nullopt, 0, 0},
                                           RegistryCase{L"1", L"1", 1, 1},
                                           RegistryCase{L"2", std::nullopt, 2, 0},
                                           RegistryCase{L"abc", L"", 0, 0},
                                           RegistryCase{L" 1mm", L"1.9", 1, 1}),
                         [](const testing::TestParamInfo<RegistryCase>& info) {
                             // A missing value gets a word of its own, which keeps it apart from
                             // an empty text in the case name.
                             return zk::test::paramName(info.param.ucs.value_or(L"missing") + L" " +
                                                        info.param.unit.value_or(L"missing"));
                         });

TEST(CoordinateSettingsWrite, WritesDecimalTextsThatReadBack) {
    zk::test::RegistryFile registry;
    AnnotationSettings s;
    s.coordSystem = 2;
    s.coordUnit = 1;
    writeCoordinateSettings(s);
    std::wstring ucs, unit;
    // The key is spelled out here instead of taken from the constant, so changing the constant's
    // path alone fails the test.
    ASSERT_TRUE(registry.store().getValue(L"software\\marblekit\\tirel\\v9", L"CoordUCS", ucs));
    ASSERT_TRUE(registry.store().getValue(kSuiteRegistryKey, L"CoordUNIT", unit));
    EXPECT_EQ(ucs, L"2");
    EXPECT_EQ(unit, L"1");
    AnnotationSettings back;
    readCoordinateSettings(back);
    // 2 and 1 both differ from the 0 that a missing value reads as, so a write that was lost
    // cannot pass.
    EXPECT_EQ(back.coordSystem, 2);
    EXPECT_EQ(back.coordUnit, 1);
}

TEST(DataManager, DropsTheRecordOfAClosingDocument) {
    AsdkDataManager<int> manager;
    AcApDocument* doc = nullptr;
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    // Assigning through docData makes the record for the document.
    manager.docData(doc) = 5;
    ASSERT_TRUE(manager.hasDocData(doc));
    ASSERT_EQ(acDocManager->closeDocument(doc), Acad::eOk);
    // Nothing here tells the manager about the closing, so it must learn of it from the document
    // manager. The pointer serves only as the key to look up.
    EXPECT_FALSE(manager.hasDocData(doc));
}

}  // namespace
