/*
 * Checks measureTextWidth against a real drawing: the width must follow the text and the requested
 * height, and the drawing must hold no extra entity afterwards. The fixture supplies the working
 * drawing, a style made by ensureTextStyle and a count of model space.
 */
#include <gtest/gtest.h>

#include "db/AcDbBlockTable.h"
#include "db/AcDbEntity.h"
#include "module/frame/TextMeasure.h"
#include "module/frame/TextStyles.h"
#include "module_frame/ModuleTestSupport.h"

namespace {

class TextMeasure : public zk::test::ModuleTest {
protected:
    // Entities of model space that are not erased.
    int liveEntities() {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
        int n = 0;
        AcDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        // The iterator passes over erased entities by default, so a text that was added and then
        // erased is not counted.
        for (; !it->done(); it->step()) ++n;
        delete it;
        space->close();
        return n;
    }
    AcDbObjectId styleId() {
        AcDbObjectId id;
        EXPECT_EQ(ensureTextStyle(L"坐标标注", id), 1);
        return id;
    }
};

TEST_F(TextMeasure, WidthGrowsWithTextAndHeightAndTheTextIsErased) {
    const AcDbObjectId style = styleId();
    double shortWidth = 0, longWidth = 0, tallWidth = 0;
    EXPECT_EQ(measureTextWidth(L"X=512.34", 4.0, style, shortWidth), 1);
    EXPECT_EQ(measureTextWidth(L"X=512341.00", 4.0, style, longWidth), 1);
    EXPECT_EQ(measureTextWidth(L"X=512.34", 8.0, style, tallWidth), 1);
    EXPECT_GT(shortWidth, 0.0);
    EXPECT_GT(longWidth, shortWidth);
    // Twice the height gives twice the width, although the style has a fixed height of its own:
    // the height argument decides.
    EXPECT_NEAR(tallWidth, 2.0 * shortWidth, 1e-6 * tallWidth);
    EXPECT_EQ(liveEntities(), 0);
}

TEST_F(TextMeasure, WithoutDrawingTheWidthIsTen) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    double width = 0;
    EXPECT_EQ(measureTextWidth(L"X=512.34", 4.0, AcDbObjectId::kNull, width), 0);
    // The fallback replaces the 0 set above, so a caller gets a usable width even when the result
    // is 0.
    EXPECT_EQ(width, 10.0);
}

}  // namespace
