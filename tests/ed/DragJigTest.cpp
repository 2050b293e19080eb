// Jigs and drags in a script end with the sampled point; previews show, entities stay.
#include <cmath>
#include <numbers>
#include "EditorFixture.h"
#include "db/AcDbLine.h"
#include "ed/AcEdJig.h"
#include "ed/AcedDrag.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/DragHover.h"

namespace {

// Keeps what the editor asks to have drawn. Drawables are kept as bare pointers, so they can be
// compared only while the jig that owns them lives, while the matrices are copies.
class RecordingPreview : public zk::ed::PreviewSink {
public:
    void draw(AcGiDrawable* d, const AcGeMatrix3d& xform) override {
        drawn.push_back(d);
        xforms.push_back(xform);
    }
    void clear() override { ++clears; }
    std::vector<AcGiDrawable*> drawn;
    std::vector<AcGeMatrix3d> xforms;
    int clears = 0;
};

// Snaps the end of a line to horizontal or vertical from its start, as placement jigs do.
class SnapJig : public AcEdJig {
public:
    SnapJig() : line(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin) {}
    // Takes one point and flattens it to the axis it leans to: (3,2) becomes (3,0,0) and (1,7)
    // becomes (0,7,0). A tie goes to horizontal, because the comparison is strict. A status other
    // than kNormal is passed on before end is touched.
    DragStatus sampler() override {
        // Lets an empty line through as kNone, which the table of cases below relies on.
        setUserInputControls(kNullResponseAccepted);
        AcGePoint3d p;
        const DragStatus st = acquirePoint(p);
        ++samples;
        if (st != kNormal) return st;
        const AcGePoint3d candidate = std::abs(p.y) > std::abs(p.x) ? AcGePoint3d(0, p.y, 0) : AcGePoint3d(p.x, 0, 0);
        // Reporting no change when the snapped point is the same keeps update from running and the
        // preview from being drawn again.
        if (candidate.isEqualTo(end)) return kNoChange;
        end = candidate;
        return kNormal;
    }
    Adesk::Boolean update() override {
        ++updates;
        line.setEndPoint(end);
        return Adesk::kTrue;
    }
    // The method is const but has to hand out a changeable entity, hence the cast. The jig keeps
    // ownership, as line is a plain member.
    AcDbEntity* entity() const override { return const_cast<AcDbLine*>(&line); }

    AcDbLine line;
    AcGePoint3d end;
    int samples = 0, updates = 0;
};

class DragJigTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        zk::ed::Editor::instance().setPreviewSink(&preview);
    }
    // A selection set holding the entity alone.
    void setOf(AcDbObjectId id, ads_name ss) {
        ads_name ent;
        acdbGetAdsName(ent, id);
        // With no set given, acedSSAdd makes a new one, which the calling test must release with
        // acedSSFree.
        ASSERT_EQ(acedSSAdd(ent, nullptr, ss), RTNORM);
    }
    RecordingPreview preview;
};

TEST_F(DragJigTest, AScriptPointIsAMoveThenAClick) {
    script("10,3\n");
    SnapJig jig;
    jig.setDispPrompt(L"\n文字方向点:");
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    // 10,3 is wider than it is high, so y is dropped.
    EXPECT_TRUE(jig.end.isEqualTo({10, 0, 0}));
    EXPECT_EQ(jig.samples, 2);  // the move, then the click (kNoChange)
    EXPECT_EQ(jig.updates, 1);
    ASSERT_EQ(preview.drawn.size(), 1u);
    EXPECT_EQ(preview.drawn[0], &jig.line);
    EXPECT_EQ(preview.clears, 1);
    EXPECT_EQ(transcript(), L"\n文字方向点:10,3");
}

TEST_F(DragJigTest, APointWhereTheSampleAlreadyIsStillEndsNormally) {
    script("5,0\n");
    SnapJig jig;
    // end already lies where 5,0 snaps to, so every sample gives kNoChange. The drag must still
    // report kNormal to its caller, without one update.
    jig.end = AcGePoint3d(5, 0, 0);
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(jig.updates, 0);
}

TEST_F(DragJigTest, EmptyCancelKeywordAndRefusedInput) {
    struct Case {
        const char* script;
        AcEdJig::DragStatus status;
    };
    // A script with no text runs out of input, which counts as a cancel. The u abbreviates Undo,
    // the second keyword, so kKW2 results. junk is neither a point nor a keyword, so it is refused
    // and the next line is read.
    const Case cases[] = {
        {"\n", AcEdJig::kNone},
        {"^C\n", AcEdJig::kCancel},
        {"", AcEdJig::kCancel},
        {"u\n", AcEdJig::kKW2},
        {"junk\n3,10\n", AcEdJig::kNormal},
    };
    for (const auto& c : cases) {
        script(c.script);
        SnapJig jig;
        jig.setKeywordList(L"Exit Undo");
        EXPECT_EQ(jig.drag(), c.status) << c.script;
    }
}

TEST_F(DragJigTest, AcquiredPointsAreWorldPoints) {
    // The UCS origin lies at world (100,0,0), so the typed 0,7 is world (100,7,0) and snaps to
    // (100,0,0). Left in UCS coordinates it would have snapped to (0,7,0).
    ASSERT_EQ(acedSetCurrentUCS(AcGeMatrix3d::translation(AcGeVector3d(100, 0, 0))), Acad::eOk);
    script("0,7\n");
    SnapJig jig;
    jig.drag();
    EXPECT_TRUE(jig.end.isEqualTo({100, 0, 0}));
}

TEST_F(DragJigTest, PromptTakesFormatArguments) {
    SnapJig jig;
    jig.setDispPrompt(L"\n第%d点<%s>:", 2, CString(L"终点"));
    EXPECT_STREQ(jig.dispPrompt(), L"\n第2点<终点>:");
}

// Moves the set from the base point (1,1) to the cursor.
int moveFromBase(ads_point pt, ads_matrix mt) {
    // Column 3 holds the translation. Only x and y are written, so the matrix must arrive as an
    // identity. For the point 6,5 the shift is (5,4).
    mt[0][3] = pt[X] - 1;
    mt[1][3] = pt[Y] - 1;
    return RTNORM;
}

TEST_F(DragJigTest, DragGenCallsTheFunctionOnceAndLeavesTheEntities) {
    const AcDbObjectId id = addLine({1, 1, 0}, {2, 1, 0});
    ads_name ss;
    setOf(id, ss);
    script("bad\n6,5\n");
    ads_point p;
    ASSERT_EQ(acedDragGen(ss, L"\n指定插入点:", 0, moveFromBase, p), RTNORM);
    EXPECT_TRUE(asPnt3d(p).isEqualTo({6, 5, 0}));
    // The refused line "bad" must not reach moveFromBase, so a single transform is drawn, for 6,5.
    ASSERT_EQ(preview.xforms.size(), 1u);
    EXPECT_TRUE(preview.xforms[0].isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(5, 4, 0))));
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    // The drag only shows the moved set. A caller that wants the entities moved has to transform
    // them itself.
    EXPECT_TRUE(line->startPoint().isEqualTo({1, 1, 0}));
    line->close();

    // One script serves the next two calls: the empty line gives RTNONE, then ^C gives RTCAN.
    script("\n^C\n");
    EXPECT_EQ(acedDragGen(ss, L"", 0, moveFromBase, p), RTNONE);
    EXPECT_EQ(acedDragGen(ss, L"", 0, moveFromBase, p), RTCAN);
    acedSSFree(ss);
    EXPECT_EQ(acedDragGen(ss, L"", 0, moveFromBase, p), RTERROR);
}

// Object snaps at the prompts of drags and jigs, as at any point prompt.
TEST_F(DragJigTest, SnapsAtDragsAndJigs) {
    ads_name ss;
    setOf(addLine({1, 1, 0}, {2, 1, 0}), ss);
    // This line is outside the dragged set and serves as the target of the snaps.
    addLine({10, 10, 0}, {20, 10, 0});
    // END applies to the next point. 19,10.01 is 0.01 off the line, well within the fixture's
    // aperture of 0.375, and the nearer end is (20,10).
    script("END\n19,10.01\n");
    ads_point p;
    ASSERT_EQ(acedDragGen(ss, L"\n指定插入点:", 0, moveFromBase, p), RTNORM);
    EXPECT_TRUE(asPnt3d(p).isEqualTo({20, 10, 0}));
    // Nothing lies near 50,50, so the snap fails with a message and the prompt asks again. The END
    // that follows is then left by ^C.
    script("MID\n50,50\nEND\n^C\n");
    EXPECT_EQ(acedDragGen(ss, L"\n指定插入点:", 0, moveFromBase, p), RTCAN);
    EXPECT_TRUE(transcriptHas(L"找不到对象捕捉点。"));
    acedSSFree(ss);

    script("MID\n12,10.01\n");
    SnapJig jig;
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_TRUE(jig.end.isEqualTo({15, 0, 0}));  // (15,10) snapped, then made horizontal
    script("END\n^C\n");
    SnapJig cancelled;
    EXPECT_EQ(cancelled.drag(), AcEdJig::kCancel);
}

}  // namespace

// A mouse: before each line it answers, the cursor passes over the points given.
class HoveringInput : public zk::ed::InputSource {
public:
    HoveringInput(std::vector<AcGePoint3d> moves, std::wstring line) : moves(std::move(moves)), line(std::move(line)) {}
    std::optional<std::wstring> readLine(const zk::ed::InputRequest&) override {
        // A second read ends the input, so a drag that asked again would stop instead of getting
        // the same line forever.
        if (answered) return std::nullopt;
        // The moves are sent from inside readLine because a drag accepts them only while it waits
        // for its line. hovered counts those that were accepted.
        for (const AcGePoint3d& p : moves) hovered += zk::ed::hoverDrag(p) ? 1 : 0;
        answered = true;
        return line;
    }
    std::vector<AcGePoint3d> moves;
    std::wstring line;
    int hovered = 0;
    bool answered = false;
};

TEST_F(DragJigTest, CursorMovesUpdateAJigsPreviewUntilTheClick) {
    HoveringInput mouse({{3, 1, 0}, {3, 2, 0}, {1, 7, 0}}, L"10,3");
    zk::ed::Editor::instance().setInputSource(&mouse);
    SnapJig jig;
    EXPECT_EQ(jig.drag(), AcEdJig::kNormal);
    EXPECT_EQ(mouse.hovered, 3);
    // Each move is sampled; one that snaps where the last did, (3,2), is not drawn again.
    EXPECT_EQ(jig.samples, 5);
    EXPECT_EQ(jig.updates, 3);
    ASSERT_EQ(preview.drawn.size(), 3u);
    EXPECT_TRUE(jig.end.isEqualTo({10, 0, 0}));  // the click decides
    EXPECT_FALSE(zk::ed::hoverDrag({0, 0, 0}));   // no drag waits any more
    // The editor was given a pointer to a local object, so it is taken back before mouse goes out
    // of scope.
    zk::ed::Editor::instance().setInputSource(nullptr);
}

TEST_F(DragJigTest, CursorMovesPlaceADraggedSet) {
    ads_name ss;
    setOf(addLine({1, 1, 0}, {2, 1, 0}), ss);
    HoveringInput mouse({{4, 2, 0}}, L"6,5");
    zk::ed::Editor::instance().setInputSource(&mouse);
    ads_point p;
    ASSERT_EQ(acedDragGen(ss, L"\n指定插入点:", 0, moveFromBase, p), RTNORM);
    // The first transform comes from the hover at (4,2), the second from the typed 6,5, each less
    // the base point (1,1).
    ASSERT_EQ(preview.xforms.size(), 2u);
    EXPECT_TRUE(preview.xforms[0].isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(3, 1, 0))));
    EXPECT_TRUE(preview.xforms[1].isEqualTo(AcGeMatrix3d::translation(AcGeVector3d(5, 4, 0))));
    acedSSFree(ss);
    zk::ed::Editor::instance().setInputSource(nullptr);
}
