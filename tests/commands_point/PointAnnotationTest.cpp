// The look of a point annotation from the settings that a script cannot set (decimals,
// separator, colour, line weight, text height), and the side note's direction bounds.
#include <gtest/gtest.h>
#include "ParamName.h"

#include <cmath>
#include <vector>

#include "module_entities_coordinate/CoordinateFixture.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "module/commands/PointAnnotationTexts.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/CommandTable.h"
#include "module/frame/TextMeasure.h"

namespace {

// Runs the coordinate annotation commands from scripted picks and compares the annotations they
// leave in model space with the settings in force. The settings are written first, then the script
// is queued, and only then does the command run, since it reads both. Afterwards the fixture reads
// the results back from the database, the annotations as plain field records and the height from
// the shared text style. The last test needs no drawing and checks the direction chosen for a side
// note.
class PointAnnotation : public CoordinateTest {
protected:
    // The fields of the annotations in model space, in drawing order.
    std::vector<CoordinateFields> placed() {
        std::vector<CoordinateFields> found;
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, m_db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        for (AcDbObjectId id : ms->entityIds()) {
            AcDbCoordinate* annotation = nullptr;
            // The typed open fails for an entity of another class, so such entities are passed
            // over and do not count in the result.
            if (acdbOpenObject(annotation, id, AcDb::kForRead) != Acad::eOk) continue;
            found.push_back(fieldsOf(annotation));
            annotation->close();
        }
        ms->close();
        return found;
    }
    double styleHeight() {
        AcDbTextStyleTableRecord* style = nullptr;
        EXPECT_EQ(acdbOpenObject(style, annotationStyle(m_db.get()), AcDb::kForRead), Acad::eOk);
        // The height is copied out first because the pointer must not be used after close.
        const double height = style->textSize();
        style->close();
        return height;
    }
};

struct LookCase {
    int decimals;
    const wchar_t* separator;
    int color, lineWeight;
    double height;
    const char* upper;
    const char* lower;
};

class PointAnnotationLook : public PointAnnotation, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PointAnnotationLook, TakesTheSettings) {
    const LookCase& c = GetParam();
    AnnotationSettings& s = annotationSettings();
    s.decimalPlaces = c.decimals;
    s.separator = c.separator;
    s.colorIndex = c.color;
    s.lineWeight = c.lineWeight;
    s.textHeight = c.height;
    // The texts exchange the axes: X shows the drawing's y, 512.341, and Y its x, 345.678, so with
    // no decimals they read 512 and 346. The text line starts at the second point, 360,530.
    script("345.678,512.341\n360,530\n400,530\n");
    xyDim();

    const std::vector<CoordinateFields> found = placed();
    ASSERT_EQ(found.size(), 1u);
    const CoordinateFields& f = found[0];
    EXPECT_EQ(f.upper, c.upper);
    EXPECT_EQ(f.lower, c.lower);
    EXPECT_EQ(f.colorIndex, c.color);
    EXPECT_EQ(f.lineWeight, c.lineWeight);
    EXPECT_DOUBLE_EQ(f.textHeight, c.height);
    EXPECT_DOUBLE_EQ(f.textGap, c.height / 6.0);
    EXPECT_DOUBLE_EQ(styleHeight(), c.height);
    // The text line is as long as the longer text drawn at that height in the style.
    double width = 0.0;
    // Only the upper text is measured, so a new case needs an upper text at least as wide as its
    // lower one.
    ASSERT_EQ(measureTextWidth(CString(c.upper), c.height, annotationStyle(m_db.get()), width), 1);
    expectNear(f.end, AcGePoint3d(360 + width, 530, 0));
}

INSTANTIATE_TEST_SUITE_P(Settings, PointAnnotationLook,
                         ::testing::Values(LookCase{2, L"=", 7, 25, 4.0, "X=512.34", "Y=345.68"},
                                           LookCase{3, L":", 1, 50, 2.5, "X:512.341", "Y:345.678"},
                                           LookCase{0, L" ", 3, 0, 10.0, "X 512", "Y 346"},
                                           LookCase{6, L"=", 256, 211, 1.0, "X=512.341000", "Y=345.678000"}),
                         zk::test::NamedBy<&LookCase::upper>());

// Both runs share one text style, which ends with the height of the last run, 5.0. The first
// annotation must still hold its own 3.0, so the height is kept per annotation as well as in the
// style.
TEST_F(PointAnnotation, GivesTheStyleItsHeightEachRun) {
    annotationSettings().textHeight = 3.0;
    script("1,2\n3,4\n5,4\n");
    xyDim();
    annotationSettings().textHeight = 5.0;
    script("1,2\n3,4\n5,4\n");
    abDim();
    EXPECT_DOUBLE_EQ(styleHeight(), 5.0);
    const std::vector<CoordinateFields> found = placed();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_DOUBLE_EQ(found[0].textHeight, 3.0);
    EXPECT_DOUBLE_EQ(found[1].textHeight, 5.0);
}

// Side notes fix their direction from the dragged angle, bounds compared strictly.
TEST(SideNoteDirection, BoundsGoToTheRight) {
    struct Case {
        double angle, direction;
    };
    // The bounds are the odd multiples of 3.1415926 / 4. An angle exactly on one, such as
    // 2.35619445, belongs to neither neighbour and gets 0.0, while 2.3562 just past it gets
    // 3.1415926.
    for (const Case& c : {Case{0.0, 0.0}, Case{0.78539815, 0.0}, Case{0.7854, 1.5707963}, Case{2.35619445, 0.0},
                          Case{2.3562, 3.1415926}, Case{3.92699075, 0.0}, Case{3.927, 4.7123889},
                          Case{5.49778705, 0.0}, Case{5.4977, 4.7123889}, Case{6.2, 0.0}}) {
        // The comparison is exact, so the directions must be built from the seven-decimal
        // 3.1415926; a half turn of full precision would fail here.
        EXPECT_EQ(sideNoteDirection(c.angle), c.direction) << c.angle;
    }
}

}  // namespace
