/*
 * Checks system variables by name and zooming to a window given in user coordinates. Values are
 * written through the wrapper and read back through it or from the database. The zoom test saves
 * the view first, so that it can restore it at the end.
 */
#include "ArxBase/ArxSystemVar.h"
#include "ArxBase/ArxView.h"
#include "SupportFixture.h"
#include "db/AcDbSymbolTables.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"

namespace {

using ArxSystemVarTest = SupportTest;
using ArxViewTest = SupportTest;

TEST_F(ArxSystemVarTest, IntegerVariablesReadAndWritten) {
    int value = -1;
    ASSERT_EQ(ArxSystemVar::Arx_setSysVar(L"OSMODE", 0), 1);
    ASSERT_EQ(ArxSystemVar::Arx_getSysVar(L"osmode", value), 1);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(ArxSystemVar::Arx_setSysVar(L"USERI3", 7), 1);
    EXPECT_EQ(m_db->useri3(), 7);
    // The -1 shows that a failed read leaves the caller's value alone.
    value = -1;
    EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"NOSUCHVAR", value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(ArxSystemVar::Arx_getSysVar(L"CLAYER", value), 0);  // a text variable
    EXPECT_EQ(ArxSystemVar::Arx_setSysVar(L"NOSUCHVAR", 1), 0);
}

TEST_F(ArxViewTest, ZoomToAWindowAboutAUcsPointAndBack) {
    AcDbViewTableRecord saved;
    ASSERT_EQ(ArxView::Arx_getCurView(saved), 1);
    EXPECT_NEAR(saved.centerPoint().x, 50, 1e-9);
    EXPECT_NEAR(saved.height(), 100, 1e-9);

    AcGeMatrix3d ucs;
    ucs.setToTranslation(AcGeVector3d(100, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    // The screen ratio is 1280 / 800 = 1.6, so a height of 25 shows 40 across, enough for 30. The
    // UCS origin at x = 100 turns (10, 20) into (110, 20).
    ASSERT_EQ(ArxView::Arx_ZoomViewOfWH({10, 20, 0}, -30.0, 25.0), 1);
    // 30 wide fits into 25 high on the 1280 x 800 screen; signs do not count.
    EXPECT_NEAR(zk::ed::currentView().height, 25.0, 1e-9);
    AcDbViewTableRecord now;
    ArxView::Arx_getCurView(now);
    EXPECT_NEAR(now.target().x + now.centerPoint().x, 110, 1e-9);  // centred on the WCS point (110, 20)
    EXPECT_NEAR(now.target().y + now.centerPoint().y, 20, 1e-9);

    ASSERT_EQ(acedSetCurrentView(&saved, nullptr), Acad::eOk);
    EXPECT_NEAR(zk::ed::currentView().height, 100, 1e-9);
}

}  // namespace
