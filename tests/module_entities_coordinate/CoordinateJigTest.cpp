// The placement jig in a script (a point line is one mouse move, then the drag ends) and the
// preview it shows.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "CoordinateFixture.h"
#include "db_entities/RecordingDraw.h"
#include "ed/AcedUcs.h"
#include "ed/PreviewSink.h"
#include "module/entities/AcDbDimDrag.h"
#include "module/entities/AcedCoordinateJig.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Keeps what the last preview frame drew.
class RecordingPreview : public zk::ed::PreviewSink {
public:
    void draw(AcGiDrawable* d, const AcGeMatrix3d&) override {
        frame = RecordingDraw();
        d->worldDraw(&frame);
        ++frames;
    }
    RecordingDraw frame;
    int frames = 0;
};

using Points = std::vector<AcGePoint3d>;

class CoordinateJig : public CoordinateTest {
protected:
    void SetUp() override {
        CoordinateTest::SetUp();
        zk::ed::Editor::instance().setPreviewSink(&preview);
    }
    // Drags from the knee (0,0) with the note at (-5,-5), text height 4, gap 1, width 8.
    double dragTo(const std::string& input, int mode = 1) {
        script(input);
        AcedCoordinateJig jig({-5, -5, 0}, {0, 0, 0}, {0, 0, 0}, 4.0, 1.0, 8.0);
        if (mode != 1) jig.setMode(mode);
        jig.startDrag();
        return jig.getAngle();
    }
    RecordingPreview preview;
};

TEST_F(CoordinateJig, TheTextLineSnapsToHorizontalOrVertical) {
    struct Case {
        const char* cursor;
        AcGePoint3d end;
        double angle;
    };
    const Case cases[] = {
        {"10,3", {10, 0, 0}, 0.0},
        {"3,10", {0, 10, 0}, kPi / 2},
        {"-10,-3", {-10, 0, 0}, kPi},
        {"2,-9", {0, -9, 0}, 3 * kPi / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        EXPECT_NEAR(dragTo(std::string(c.cursor) + "\n"), c.angle, 1e-12);
        const auto lines = preview.frame.ofKind(DrawnItem::kPolyline);
        ASSERT_GE(lines.size(), 2u);
        expectNear(lines[1]->points, {{0, 0, 0}, c.end});
    }
    EXPECT_NE(transcript().find(L"\n文字方向点:10,3"), std::wstring::npos);
}

TEST_F(CoordinateJig, EnterOrEscKeepsTheKneeAsTheEnd) {
    for (const char* input : {"\n", "^C\n"}) {
        SCOPED_TRACE(input);
        script(input);
        AcedCoordinateJig jig({0, 0, 0}, {5, 5, 0}, {5, 5, 0}, 4.0, 1.0, 8.0);
        preview.frames = 0;
        jig.startDrag();
        EXPECT_EQ(jig.getAngle(), 0.0);
        EXPECT_EQ(preview.frames, 0);  // nothing was sampled to show
    }
}

TEST_F(CoordinateJig, ThePreviewShowsTheLinesInRedAndTheTextBoxesInGreen) {
    dragTo("10,3\n");
    const auto& items = preview.frame.items;
    ASSERT_EQ(items.size(), 4u);
    expectNear(items[0].points, {{-5, -5, 0}, {0, 0, 0}});
    EXPECT_EQ(items[0].color, 1);
    EXPECT_EQ(items[1].color, 1);
    // A box on each side, as long as the text, from gap to gap + height off the line.
    expectNear(items[2].points, {{0, 1, 0}, {8, 1, 0}, {8, 5, 0}, {0, 5, 0}, {0, 1, 0}});
    expectNear(items[3].points, {{0, -1, 0}, {8, -1, 0}, {8, -5, 0}, {0, -5, 0}, {0, -1, 0}});
    EXPECT_EQ(items[2].color, 3);
    EXPECT_EQ(items[3].color, 3);
}

TEST_F(CoordinateJig, ASideNoteShowsItsOneBoxWhereTheUpperTextGoes) {
    struct Case {
        const char* cursor;
        Points box;
    };
    const Case cases[] = {
        {"10,1", {{0, 1, 0}, {8, 1, 0}, {8, 5, 0}, {0, 5, 0}, {0, 1, 0}}},
        {"-10,1", {{0, 1, 0}, {-8, 1, 0}, {-8, 5, 0}, {0, 5, 0}, {0, 1, 0}}},  // pointing left: still above
        {"1,10", {{-1, 0, 0}, {-1, 8, 0}, {-5, 8, 0}, {-5, 0, 0}, {-1, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        dragTo(std::string(c.cursor) + "\n", 2);
        const auto lines = preview.frame.ofKind(DrawnItem::kPolyline);
        ASSERT_EQ(lines.size(), 3u);
        expectNear(lines[2]->points, c.box);
    }
}

TEST_F(CoordinateJig, PointsAreTakenInTheCurrentUcs) {
    // The UCS turned a quarter turn about the world origin and moved to (100,50).
    AcGeMatrix3d ucs = AcGeMatrix3d::translation({100, 50, 0}) * AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis);
    ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
    EXPECT_NEAR(dragTo("10,3\n"), 0.0, 1e-12);  // along the UCS x axis
    const auto lines = preview.frame.ofKind(DrawnItem::kPolyline);
    ASSERT_GE(lines.size(), 2u);
    expectNear(lines[1]->points, {{100, 50, 0}, {100, 60, 0}});  // world up
    acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
}

TEST_F(CoordinateJig, PreviewOfOtherModesIsOnlyTheLines) {
    AcDbDimDrag plain;
    plain.setMode(3);
    plain.setEndPoint({10, 0, 0});
    RecordingDraw draw;
    plain.worldDraw(&draw);
    ASSERT_EQ(draw.items.size(), 2u);
    EXPECT_EQ(draw.items[0].color, 7);  // the default colour of the lines
}

}  // namespace
