// Choosing by section shows the meter "正在提取..." over the candidate lines, and takes off it
// afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/entities/AcDbPolyline.h"
#include "ed/ProgressSink.h"
#include "module/commands/RegionLineAnnotation.h"
#include "module/frame/SuiteVocabulary.h"
#include "module_entities_coordinate/CoordinateFixture.h"

namespace {

// Records the progress calls made while region lines are chosen by section, as one list of
// strings, so that a single comparison checks their values, number and order. The test draws a
// section outline and three lines marked through extended data, installs the recorder in the
// editor, and runs the selection from a script.
class RecordedProgress : public zk::ed::ProgressSink {
public:
    void start(std::wstring_view label, int minPos, int maxPos) override {
        events.push_back(std::wstring(label) + L" " + std::to_wstring(minPos) + L".." + std::to_wstring(maxPos));
    }
    void setPosition(int pos) override { events.push_back(std::to_wstring(pos)); }
    void finish() override { events.push_back(L"done"); }
    std::vector<std::wstring> events;
};

class SectionProgress : public CoordinateTest {
protected:
    AcDbObjectId outline(std::initializer_list<AcGePoint2d> points, const wchar_t* app, const wchar_t* field,
                         bool closed) {
        // The application name has to be registered in the drawing before extended data under it
        // can be attached.
        m_db->ensureRegApp(app);
        auto* pl = new AcDbPolyline(static_cast<unsigned>(points.size()));
        unsigned i = 0;
        for (const AcGePoint2d& p : points) pl->addVertexAt(i++, p);
        pl->setClosed(closed);
        resbuf* xdata = acutBuildList(1001, app, 1000, field, 1000, L"1", 0);
        pl->setXData(xdata);
        // The entity keeps its own copy of the extended data, so the chain built here is released
        // by its maker.
        acutRelRb(xdata);
        return append(pl);
    }
};

TEST_F(SectionProgress, MeterOverTheCandidates) {
    outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, KPXSoft_XdName::Field, L"标段编号", true);
    const AcDbObjectId in = outline({{10, 10}, {20, 10}}, KPXSoft_XdName::RegionL, KPXRegionL::RegionLType, false);
    // Past the corner: its box meets the section's, the line stays outside the outline.
    outline({{95, 115}, {115, 95}}, KPXSoft_XdName::RegionL, KPXRegionL::RegionLType, false);
    // Far from the section, so it is no candidate: the meter's maximum is 2, for the inner line
    // and the one past the corner.
    outline({{500, 500}, {510, 500}}, KPXSoft_XdName::RegionL, KPXRegionL::RegionLType, false);

    RecordedProgress progress;
    zk::ed::Editor::instance().setProgressSink(&progress);
    script("1\n50,50\n");
    AcDbObjectIdArray ids;
    EXPECT_EQ(selectRegionLines(ids), 1);
    // The editor holds a bare pointer to a local object, so it is cleared before the ASSERT below,
    // which can leave the test early.
    zk::ed::Editor::instance().setProgressSink(nullptr);

    ASSERT_EQ(ids.length(), 1);
    EXPECT_EQ(ids[0], in);
    // Positions count from 0, so two candidates report 0 and 1 and the maximum of 2 is never
    // reported.
    EXPECT_EQ(progress.events, (std::vector<std::wstring>{L"正在提取... 0..2", L"0", L"1", L"done"}));
}

}  // namespace
