/*
 * Checks the red-line coordinate table below its dialog: the layout calculation, the stored text
 * height and rows per section, the texts made from points, and the text style. The layout tests
 * need no database or registry: gridCells builds the grid's flat list of texts, layoutOf lays it
 * out, and the results are compared with worked sizes. The settings tests run on the module
 * fixture with a registry file, and look at the stored text itself as well as at the returned
 * number, because reading a missing entry also writes it.
 */
#include <gtest/gtest.h>
#include "ParamName.h"

#include <string>
#include <vector>

#include "ArxBase/ArxRegedit.h"
#include "db/AcDbSymbolTables.h"
#include "module/frame/SettingsRegistry.h"
#include "module/frame/TextStyles.h"
#include "module/tables/RedLineLayout.h"
#include "module/tables/RedLinePoints.h"
#include "module/tables/RedLineSettings.h"
#include "module_frame/ModuleTestSupport.h"
#include "module_frame/RegistryFile.h"

namespace {

// The grid's texts for n points: the header row, then "r", "x", "y" per row.
CStringArray gridCells(int points) {
    // The result is one flat list, row after row with three texts to a row, so n points give 3 *
    // (n + 1) cells. The row number is built into the x and y texts so that a misplaced cell shows
    // up in a comparison.
    CStringArray cells;
    for (const wchar_t* h : {L"序号", L"X坐标", L"Y坐标"}) cells.Add(h);
    for (int r = 1; r <= points; ++r) {
        CString n;
        n.Format(L"%d", r);
        cells.Add(n);
        cells.Add(L"x" + n);
        cells.Add(L"y" + n);
    }
    return cells;
}

// At text height 4 these widths are multiplied by 8/15: 50 becomes 26.667 and 145 becomes 77.333.
const std::vector<int> kWidths = {50, 145, 145};

// Column count, widths and the grid row height of 22 stay fixed here, so a case differs only in
// its points, its section size and, if given, the text height.
RedLineLayout layoutOf(int points, int rowsPerSection, double height = 4.0) {
    return layoutRedLineTable(gridCells(points), 3, kWidths, 22, height, rowsPerSection);
}

TEST(RedLineLayout, SizesFollowTheGridAndTheTextHeight) {
    const RedLineLayout layout = layoutOf(3, 20);
    // The lengths are asserted, not just expected, because the lines after them index into the
    // arrays.
    ASSERT_EQ(layout.columnWidths.length(), 3);
    EXPECT_NEAR(layout.columnWidths[0], 26.667, 1e-3);
    EXPECT_NEAR(layout.columnWidths[1], 77.333, 1e-3);
    EXPECT_NEAR(layout.columnWidths[2], 77.333, 1e-3);
    EXPECT_NEAR(layout.totalWidth, 181.333, 1e-3);
    // The step from one section to the next is the table's width plus a gap of 15: 181.333 + 15 =
    // 196.333.
    EXPECT_NEAR(layout.sectionStep(), 196.333, 1e-3);
    ASSERT_EQ(layout.sections.size(), 1u);
    const AcGeDoubleArray& heights = layout.sections[0].rowHeights;
    ASSERT_EQ(heights.length(), 4);
    // Header and data rows scale differently from the same grid height of 22: the header takes 22
    // * 2/3 = 14.667, a data row 22 * 4/9 = 9.778.
    EXPECT_NEAR(heights[0], 14.667, 1e-3);
    for (int r = 1; r < 4; ++r) EXPECT_NEAR(heights[r], 9.778, 1e-3);
}

TEST(RedLineLayout, ColumnsCountByTheirSize) {
    // A negative width counts by its magnitude, so -50 gives the same 26.667 as 50 does.
    const RedLineLayout layout = layoutRedLineTable(gridCells(1), 3, {-50, 145, 145}, 22, 4.0, 20);
    EXPECT_NEAR(layout.columnWidths[0], 26.667, 1e-3);
}

struct SectionCase {
    int points, rowsPerSection;
    // The header is not counted here; a section with the entry 5 is expected to have six rows.
    std::vector<int> dataRows;  // per section
};

class RedLineSections : public ::testing::TestWithParam<SectionCase> {};

TEST_P(RedLineSections, EachSectionHoldsTheHeaderAndAsManyHeightsAsRows) {
    const SectionCase& c = GetParam();
    const RedLineLayout layout = layoutOf(c.points, c.rowsPerSection);
    ASSERT_EQ(layout.sections.size(), c.dataRows.size());
    // The running row number is not reset between sections, which is how a row lost or repeated at
    // a section border is noticed. It starts at 1, so for 45 points it ends at 46.
    int next = 1;
    for (size_t s = 0; s < c.dataRows.size(); ++s) {
        const RedLineSection& section = layout.sections[s];
        const int rows = c.dataRows[s] + 1;
        EXPECT_EQ(section.rowHeights.length(), rows) << "section " << s;
        // Cells are stored row by row in threes, so row r starts at index r * 3 and row 0 is the
        // repeated header.
        ASSERT_EQ(section.cells.GetSize(), rows * 3) << "section " << s;
        EXPECT_EQ(section.cells[0], L"序号");
        EXPECT_EQ(section.cells[2], L"Y坐标");
        for (int r = 1; r < rows; ++r, ++next) {
            CString n;
            n.Format(L"%d", next);
            EXPECT_EQ(section.cells[r * 3], n);
            EXPECT_EQ(section.cells[r * 3 + 1], L"x" + n);
        }
    }
    EXPECT_EQ(next, c.points + 1);  // every row drawn once, in order
}

// The cases sit around the section borders: 20 points fill one section without leaving an empty
// second one, 21 spill a single row into the next, and 0 points still give one section with just
// its header.
INSTANTIATE_TEST_SUITE_P(Cases, RedLineSections,
                         ::testing::Values(SectionCase{45, 20, {20, 20, 5}}, SectionCase{20, 20, {20}},
                                           SectionCase{21, 20, {20, 1}}, SectionCase{5, 2, {2, 2, 1}},
                                           SectionCase{3, 1, {1, 1, 1}}, SectionCase{0, 20, {0}}),
                         [](const testing::TestParamInfo<SectionCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so a case is named by its two numbers, such as
                             // 45_points_20_rows.
                             return std::to_string(info.param.points) + "_points_" +
                                    std::to_string(info.param.rowsPerSection) + "_rows";
                         });

class RedLineSettings : public zk::test::ModuleTest {
protected:
    // Goes to the registry entry directly and returns its text unparsed, so that "4.0" and "4" can
    // be told apart.
    CString stored(const wchar_t* name) {
        CString text;
        ArxRegedit::Arx_GetValueToReg(kSuiteRegistryKey, name, text);
        return text;
    }
    zk::test::RegistryFile registry;
};

TEST_F(RedLineSettings, MissingValuesAreWrittenWithTheirDefaults) {
    // The two reads must come before the stored texts are looked at, since it is the reading that
    // writes the missing entries.
    EXPECT_DOUBLE_EQ(readRedLineTextHeight(), 4.0);
    EXPECT_EQ(readRedLineRowsPerSection(), 20);
    EXPECT_EQ(stored(L"RedLCoordTH"), L"4.0");
    EXPECT_EQ(stored(L"RedLCoordRec"), L"20");
    ArxRegedit::Arx_SetValueToReg(L"SOFTWARE\\Marblekit\\Tirel\\V9", L"RedLCoordTH", L"2.5");
    EXPECT_DOUBLE_EQ(readRedLineTextHeight(), 2.5);  // the same key whatever its case
}

TEST_F(RedLineSettings, EntriesOutOfRangeTakeTheDefaultsAndAreStored) {
    struct Case {
        double entered;
        int rows;
        const wchar_t* text;
    };
    // Fractions are cut off, so 2.9 gives 2; zero and negative entries give the default 20; 1 is
    // the smallest entry kept; and 1e12, too large for an int, is held at 1000000000.
    for (const Case& c : {Case{2.9, 2, L"2"}, Case{0.0, 20, L"20"}, Case{-3.0, 20, L"20"}, Case{1.0, 1, L"1"},
                          Case{1e12, 1000000000, L"1000000000"}}) {
        EXPECT_EQ(takeRedLineRowsPerSection(c.entered), c.rows) << c.entered;
        EXPECT_EQ(stored(L"RedLCoordRec"), c.text);
    }
    EXPECT_DOUBLE_EQ(takeRedLineTextHeight(0.0), 4.0);
    // The default is stored as "4" when it replaces an entry, but as "4.0" when it is written for
    // a missing one.
    EXPECT_EQ(stored(L"RedLCoordTH"), L"4");
    EXPECT_DOUBLE_EQ(takeRedLineTextHeight(2.5), 2.5);
    EXPECT_EQ(stored(L"RedLCoordTH"), L"2.5");
}

TEST_F(RedLineSettings, RowsShowWhatAnXYLabelShows) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(345.678, 512.341, 0.0));
    AnnotationSettings settings;
    std::vector<RedLineRowTexts> rows = redLineRowTexts(points, settings);  // survey: X is the y value
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].x, L"512.341");
    EXPECT_EQ(rows[0].y, L"345.678");
    settings.coordSystem = kQuadrantCoordinates;
    settings.coordUnit = kMillimetreUnit;
    settings.decimalPlaces = 0;  // the table keeps three decimals
    rows = redLineRowTexts(points, settings);
    // Quadrant coordinates keep the point's own order, and millimetres multiply by 1000: 345.678
    // becomes 345678.000.
    EXPECT_EQ(rows[0].x, L"345678.000");
    EXPECT_EQ(rows[0].y, L"512341.000");
    // At three decimals -0.0000002 rounds to zero, where plain formatting would keep the minus
    // sign.
    points[0] = AcGePoint3d(-0.0000002, -1.5, 0.0);
    settings.coordUnit = kMetreUnit;
    rows = redLineRowTexts(points, settings);
    EXPECT_EQ(rows[0].x, L"0.000");  // no "-0.000"
    EXPECT_EQ(rows[0].y, L"-1.500");
}

TEST_F(RedLineSettings, FangSongStyleIsMadeOnceAndKeptAsFound) {
    AcDbObjectId first, second;
    ASSERT_EQ(ensureFangSongStyle(L"Tirel", first), 1);
    ASSERT_EQ(ensureFangSongStyle(L"Tirel", second), 1);
    EXPECT_EQ(first, second);
    AcDbTextStyleTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, first, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::wstring(rec->typefaceText()), L"仿宋_GB2312");
    EXPECT_DOUBLE_EQ(rec->xScale(), 1.0);
    // A text size of 0 in a style means that the height is not fixed there, so each text can carry
    // its own.
    EXPECT_DOUBLE_EQ(rec->textSize(), 0.0);
    rec->close();

    // Here the style exists beforehand with another typeface, so the call below has to find it and
    // leave it alone.
    updateTextStyle(L"坐标表", L"SIMHEI", 3.0);
    AcDbObjectId other;
    ASSERT_EQ(ensureFangSongStyle(L"坐标表", other), 1);
    ASSERT_EQ(acdbOpenObject(rec, other, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(std::wstring(rec->typefaceText()), L"SIMHEI");  // an existing style stays
    rec->close();
}

}  // namespace
