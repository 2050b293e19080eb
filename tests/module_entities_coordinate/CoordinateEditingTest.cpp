// Grips, snap points and transformations of an annotation.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "CoordinateFixture.h"
#include "db_entities/RecordingDraw.h"
#include "ge/AcGePlane.h"
#include "module/entities/AcDbCoordinate.h"

namespace {

using CoordinateEditing = CoordinateTest;

// The leader rises from the note to the knee, and the text line runs 20 units to the right from
// there.
const AcGePoint3d kNote(0, 0, 0), kKnee(10, 10, 0), kEnd(30, 10, 0);

TEST_F(CoordinateEditing, GripsAndSnapsAreTheThreePoints) {
    std::unique_ptr<AcDbCoordinate> c(makeAnnotation(kNote, kKnee, kEnd));
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    ASSERT_EQ(c->getGripPoints(grips, modes, ids), Acad::eOk);
    ASSERT_EQ(grips.length(), 3);
    EXPECT_TRUE(grips[0] == kNote && grips[1] == kKnee && grips[2] == kEnd);
    // The snap mode makes no difference: all three points are offered even for centre and nearest.
    for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeCen, AcDb::kOsModeNear}) {
        AcGePoint3dArray snaps;
        ASSERT_EQ(c->getOsnapPoints(mode, 0, {}, {}, AcGeMatrix3d::kIdentity, snaps, ids), Acad::eOk);
        ASSERT_EQ(snaps.length(), 3);
        EXPECT_TRUE(snaps[0] == kNote && snaps[1] == kKnee && snaps[2] == kEnd);
    }
}

// The text line moves as a rigid piece: gripping the knee or the end shifts both by the offset,
// while the annotated point stays where it is.
TEST_F(CoordinateEditing, GripsOfTheTextLineMoveItWholeAndOnce) {
    const AcGeVector3d by(5, 5, 0);
    struct Case {
        const char* name;
        std::vector<int> grips;
        AcGeVector3d offset;
        bool moves;
    };
    // Selecting both grips, or one of them twice, must not add the offset up: the knee goes from
    // (10,10) to (15,15), not to (20,20) or (25,25). Indices outside 0 to 2 are ignored.
    const Case cases[] = {
        {"annotated point", {0}, by, false},
        {"knee", {1}, by, true},
        {"end", {2}, by, true},
        {"knee and end together", {1, 2}, by, true},
        {"repeated", {2, 2, 1}, by, true},
        {"out of range", {3, -1}, by, false},
        {"no grips", {}, by, false},
        {"no offset", {2}, AcGeVector3d(0, 0, 0), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<AcDbCoordinate> c(makeAnnotation(kNote, kKnee, kEnd));
        AcDbIntArray indices;
        for (int g : k.grips) indices.append(g);
        // The call reports eOk even when nothing moves, as with an empty list or a grip that is
        // out of range.
        ASSERT_EQ(c->moveGripPointsAt(indices, k.offset), Acad::eOk);
        const CoordinateFields f = fieldsOf(c.get());
        const AcGeVector3d moved = k.moves ? by : AcGeVector3d(0, 0, 0);
        EXPECT_TRUE(f.note.isEqualTo(kNote));
        EXPECT_TRUE(f.knee.isEqualTo(kKnee + moved));
        EXPECT_TRUE(f.end.isEqualTo(kEnd + moved));
    }
}

TEST_F(CoordinateEditing, TransformsMoveThePointsAndKeepTheTexts) {
    std::unique_ptr<AcDbCoordinate> c(makeAnnotation(kNote, kKnee, kEnd));
    // Scaling by 2 about the origin doubles each point, so the knee (10,10) becomes (20,20) and
    // the end (30,10) becomes (60,20).
    ASSERT_EQ(c->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(0, 0, 0))), Acad::eOk);
    CoordinateFields f = fieldsOf(c.get());
    EXPECT_TRUE(f.knee.isEqualTo({20, 20, 0}) && f.end.isEqualTo({60, 20, 0}));
    EXPECT_DOUBLE_EQ(f.textHeight, 4.0);  // a scaled annotation keeps its text size
    EXPECT_DOUBLE_EQ(f.textGap, 4.0 / 6.0);
    EXPECT_EQ(f.upper, "X=1");
}

TEST_F(CoordinateEditing, MirroredTextsStillReadFromLeftToRight) {
    std::unique_ptr<AcDbCoordinate> c(makeAnnotation(kNote, kKnee, kEnd));
    // Mirrored in the y axis: the text line now points left, from (-10,10) to (-30,10).
    AcGeMatrix3d mirror;
    // The plane passes through the origin with the x axis as its normal, so the mirroring negates
    // x and leaves y alone.
    mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
    ASSERT_EQ(c->transformBy(mirror), Acad::eOk);
    RecordingDraw draw;
    c->worldDraw(&draw);
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 2u);
    // The text line now runs along -x, but the text direction is worked out from the new points at
    // drawing time and stays +x.
    EXPECT_TRUE(texts[0]->direction.normal().isEqualTo(AcGeVector3d::kXAxis));
    // The base points are at y = 10 + 0.667 = 10.667 and y = 10 - 4 - 0.667 = 5.333, so the upper
    // text is still above the line after mirroring.
    expectNear(texts[0]->points[0], {-30, 10 + 4.0 / 6.0, 0});  // above the line, from its end
    expectNear(texts[1]->points[0], {-30, 10 - 4.0 - 4.0 / 6.0, 0});
}

}  // namespace
