// Printing into the transcript, the progress meter, system variables, UCS and view.
#include <cmath>
#include "EditorFixture.h"
#include "db/AcDbSymbolTables.h"
#include "ed/AcedSelection.h"
#include "ed/AcedStatusBar.h"
#include "ed/AcedSysVars.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/AcutPrintf.h"

namespace {

using PrintVarsTest = EditorTest;

// Covers what a command exchanges with the editor outside its prompts: printed text, progress
// reports, system variables, coordinate conversions and the view. The calls act on the shared
// editor and the fixture's drawing, and the tests read the effect back from there or through a
// second call. Four small helpers wrap the result buffers for variables, so that the variable test
// reads as a list of sets and gets.
TEST_F(PrintVarsTest, PrintfFollowsThePlatformsWideFormat) {
    const CString name(L"坐标标注");
    acutPrintf(L"\n%s|%d|%.3f|%G|%G|%s", L"宽", 42, 2.0 / 3.0, 4.0, 2.5, name);
    EXPECT_EQ(transcript(), L"\n宽|42|0.667|4|2.5|坐标标注");
    EXPECT_EQ(acutPrintf(L"100%%"), 4);
}

// Logs each call as text ending in a semicolon, so one string comparison checks order and values
// together.
class RecordingProgress : public zk::ed::ProgressSink {
public:
    void start(std::wstring_view label, int lo, int hi) override { log += L"start " + std::wstring(label) + L";"; }
    void setPosition(int pos) override { log += std::to_wstring(pos) + L";"; }
    void finish() override { log += L"finish;"; }
    std::wstring log;
};

TEST_F(PrintVarsTest, ProgressMeterGoesToItsSinkOnly) {
    RecordingProgress progress;
    zk::ed::Editor::instance().setProgressSink(&progress);
    EXPECT_EQ(acedSetStatusBarProgressMeterPos(1), -1);  // no meter yet
    EXPECT_EQ(acedSetStatusBarProgressMeter(L"正在提取...", 0, 10), 0);
    acedSetStatusBarProgressMeterPos(3);
    acedSetStatusBarProgressMeterPos(99);
    acedRestoreStatusBar();
    acedRestoreStatusBar();
    // Position 99 is held to the meter's upper limit of 10, and the second restore finds no meter,
    // so finish appears once.
    EXPECT_EQ(progress.log, L"start 正在提取...;3;10;finish;");
    // A range whose low end lies above its high end is refused.
    EXPECT_EQ(acedSetStatusBarProgressMeter(L"", 5, 1), -1);
    EXPECT_TRUE(transcript().empty());
}

// Uses EXPECT because the fatal ASSERT macros work only in functions returning void; after a
// failure the test goes on with whatever the buffer holds.
int getShort(const wchar_t* name) {
    resbuf rb;
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM) << name;
    EXPECT_EQ(rb.restype, RTSHORT) << name;
    return rb.resval.rint;
}

std::wstring getString(const wchar_t* name) {
    resbuf rb;
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM) << name;
    EXPECT_EQ(rb.restype, RTSTR) << name;
    // The string handed out belongs to the caller, so it is copied before being released.
    std::wstring s = rb.resval.rstring;
    acutDelString(rb.resval.rstring);
    return s;
}

int setShort(const wchar_t* name, int v) {
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(v);
    return acedSetVar(name, &rb);
}

int setString(const wchar_t* name, const wchar_t* v) {
    resbuf* rb = acutBuildList(RTSTR, v, 0);
    // The result is held in a local so that the list can be released before returning.
    const int rc = acedSetVar(name, rb);
    acutRelRb(rb);
    return rc;
}

TEST_F(PrintVarsTest, SystemVariablesReadAndWrite) {
    EXPECT_EQ(getShort(L"useri3"), 0);
    EXPECT_EQ(setShort(L"USERI3", 7), RTNORM);
    // Reading the database directly shows that the variable lives in the drawing and not in a copy
    // kept by the editor.
    EXPECT_EQ(m_db->useri3(), 7);
    EXPECT_EQ(getShort(L"USERI3"), 7);
    EXPECT_EQ(getShort(L"CMDECHO"), 1);
    EXPECT_EQ(setShort(L"CMDECHO", 0), RTNORM);
    EXPECT_EQ(zk::ed::Editor::instance().cmdEcho(), 0);
    EXPECT_EQ(setShort(L"CMDECHO", 5), RTERROR);
    EXPECT_EQ(getShort(L"SPLINESEGS"), 8);
    EXPECT_EQ(setShort(L"SPLINETYPE", 5), RTNORM);
    EXPECT_EQ(getShort(L"SPLINETYPE"), 5);

    addLayer(L"坐标标注");
    EXPECT_EQ(getString(L"CLAYER"), L"0");
    EXPECT_EQ(setString(L"CLAYER", L"坐标标注"), RTNORM);
    EXPECT_EQ(getString(L"CLAYER"), L"坐标标注");
    // The current layer must name an existing layer, and this one was never added.
    EXPECT_EQ(setString(L"CLAYER", L"没有"), RTERROR);
    EXPECT_EQ(setString(L"CECOLOR", L"1"), RTNORM);
    EXPECT_EQ(m_db->cecolorIndex(), 1);
    EXPECT_EQ(setString(L"CECOLOR", L"bylayer"), RTNORM);
    EXPECT_EQ(getString(L"CECOLOR"), L"BYLAYER");
    // A colour index ends at 255, so 300 is refused; names such as bylayer are taken in any case
    // and read back in capitals.
    EXPECT_EQ(setString(L"CECOLOR", L"300"), RTERROR);
    EXPECT_EQ(setShort(L"CELWEIGHT", 30), RTNORM);
    // Line weights come from a fixed list in hundredths of a millimetre, which has 30 but not 31.
    EXPECT_EQ(setShort(L"CELWEIGHT", 31), RTERROR);

    EXPECT_EQ(getString(L"DWGNAME"), L"Drawing1.dwg");
    m_db->setFilename(L"/tmp/地块/plan.dxf");
    EXPECT_EQ(getString(L"DWGNAME"), L"plan.dxf");
    EXPECT_EQ(getString(L"DWGPREFIX"), L"/tmp/地块/");
    EXPECT_EQ(setString(L"DWGNAME", L"x.dwg"), RTERROR);  // read-only

    resbuf rb;
    EXPECT_EQ(acedGetVar(L"NOSUCHVAR", &rb), RTERROR);
    EXPECT_EQ(acedGetVar(L"VIEWSIZE", &rb), RTNORM);
    // The variable's type decides which union member holds the value: a real here, a point for
    // VIEWCTR.
    EXPECT_EQ(rb.resval.rreal, 100.0);
    EXPECT_EQ(acedGetVar(L"VIEWCTR", &rb), RTNORM);
    EXPECT_TRUE(asPnt3d(rb.resval.rpoint).isEqualTo({50, 50, 0}));
}

TEST_F(PrintVarsTest, UcsConversionsAndTrans) {
    // A quarter turn about Z with the origin at (10,0,0): the UCS X axis runs along world Y, so
    // (1,0,0) becomes (0,1,0) and then (10,1,0).
    AcGeMatrix3d ucs = AcGeMatrix3d::rotation(std::acos(-1.0) / 2, AcGeVector3d::kZAxis);
    ucs.setTranslation(AcGeVector3d(10, 0, 0));
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    // A UCS may not scale. The conversions below still give the earlier UCS's results, so the
    // refused call changed nothing.
    EXPECT_EQ(acedSetCurrentUCS(AcGeMatrix3d::scaling(2.0)), Acad::eInvalidInput);
    ads_point p = {1, 0, 0}, w, back;
    acdbUcs2Wcs(p, w, 0);
    EXPECT_TRUE(asPnt3d(w).isEqualTo({10, 1, 0}));
    acdbWcs2Ucs(w, back, 0);
    EXPECT_TRUE(asPnt3d(back).isEqualTo({1, 0, 0}));
    acdbUcs2Wcs(p, w, 1);  // a displacement turns, does not move
    EXPECT_TRUE(asPnt3d(w).isEqualTo({0, 1, 0}));

    resbuf world, user, bad;
    world.restype = user.restype = bad.restype = RTSHORT;
    // Code 0 stands for world and 1 for the current UCS; 9 names no coordinate system and is
    // refused.
    world.resval.rint = 0;
    user.resval.rint = 1;
    bad.resval.rint = 9;
    ads_point r;
    ASSERT_EQ(acedTrans(p, &user, &world, 0, r), RTNORM);
    EXPECT_TRUE(asPnt3d(r).isEqualTo({10, 1, 0}));
    EXPECT_EQ(acedTrans(p, &bad, &world, 0, r), RTERROR);
    resbuf rb;
    ASSERT_EQ(acedGetVar(L"UCSXDIR", &rb), RTNORM);
    EXPECT_TRUE(asPnt3d(rb.resval.rpoint).isEqualTo({0, 1, 0}));
}

TEST_F(PrintVarsTest, ViewRecordsZoomAndHighlight) {
    AcDbViewTableRecord view;
    view.setCenterPoint(AcGePoint2d(5, 5));
    view.setHeight(-10);
    view.setWidth(40);  // wider than the 16:10 screen: the height grows to fit it
    ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
    // The width of 40 needs a height of 40 / 1.6 = 25, more than the 10 asked for.
    EXPECT_DOUBLE_EQ(zk::ed::currentView().height, 25.0);
    zk::ed::zoomCenter(AcGePoint3d(1, 2, 0), 8.0);
    AcDbViewTableRecord now;
    zk::ed::getCurrentView(now);
    EXPECT_TRUE(now.centerPoint().isEqualTo(AcGePoint2d(1, 2)));
    EXPECT_DOUBLE_EQ(now.height(), 8.0);
    // The aperture is in drawing units and follows the zoom: here 3 * 8 / 800 = 0.03.
    EXPECT_DOUBLE_EQ(zk::ed::pickAperture(), 3 * 8.0 / 800);

    const AcDbObjectId id = addLine({0, 0, 0}, {1, 0, 0});
    ads_name e;
    acdbGetAdsName(e, id);
    EXPECT_EQ(acedRedraw(e, 3), RTNORM);
    EXPECT_EQ(acedRedraw(e, 3), RTNORM);
    // Highlighting the same entity twice keeps a single entry, so one call with mode 4 clears it.
    EXPECT_EQ(zk::ed::highlightedEntities().size(), 1u);
    EXPECT_EQ(acedRedraw(e, 4), RTNORM);
    EXPECT_TRUE(zk::ed::highlightedEntities().empty());
    EXPECT_EQ(acedRedraw(e, 7), RTERROR);
}

}  // namespace
