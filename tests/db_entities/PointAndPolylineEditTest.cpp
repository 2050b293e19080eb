// Points, and the editing of 2D polylines: drawing, transformation (mirroring turns arcs the
// other way round), explosion into lines and arcs.
#include <gtest/gtest.h>
#include <cmath>
#include "RecordingDraw.h"
#include "db/AcDb2dPolyline.h"
#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/AcDbPoint.h"
#include "ge/AcGePlane.h"

namespace {

// Edits points and 2D polylines that belong to no drawing and checks the results through drawn
// items, snap points, extents and the curve functions. The polyline tests share archedPolyline,
// whose middle segment is a half circle with known centre, radius and direction, so expected
// positions can be worked out by hand. One test mirrors it and compares the arc with its image;
// the other takes it apart and checks type, geometry, colour and total length.
TEST(Point, DrawsADotSnapsToItsNodeAndFollowsTransforms) {
    AcDbPoint p(AcGePoint3d(3, 4, 5));
    RecordingDraw draw;
    p.worldDraw(&draw);
    const auto lines = draw.ofKind(DrawnItem::kPolyline);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]->points.size(), 2u);
    EXPECT_TRUE(lines[0]->points[0].isEqualTo(lines[0]->points[1])) << "a zero-length polyline";

    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    p.getOsnapPoints(AcDb::kOsModeNode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(3, 4, 5)));
    // Emptied so that the check below speaks for the end mode alone.
    snaps.removeAll();
    p.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
    EXPECT_TRUE(snaps.isEmpty());

    p.setThickness(2);
    ASSERT_EQ(p.transformBy(AcGeMatrix3d::scaling(3.0)), Acad::eOk);
    EXPECT_TRUE(p.position().isEqualTo(AcGePoint3d(9, 12, 15)));
    EXPECT_DOUBLE_EQ(p.thickness(), 6.0);
    AcDbExtents ext;
    ASSERT_EQ(p.getGeomExtents(ext), Acad::eOk);
    // The thickness adds to the height: 15 + 6 = 21.
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(9, 12, 21)));
}

// (0,0) -> (10,0) as a counter-clockwise half circle -> (10,10) -> (0,10), at elevation 2.
std::unique_ptr<AcDb2dPolyline> archedPolyline() {
    AcGePoint3dArray pts;
    for (const auto& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)})
        pts.append(p);
    // A bulge belongs to the segment that leaves its vertex, so the 1.0 at index 1 bends (10,0) to
    // (10,10). It stands for a half turn, as tan(180 / 4 degrees) = 1.
    AcGeDoubleArray bulges;
    for (double b : {0.0, 1.0, 0.0, 0.0}) bulges.append(b);
    return std::make_unique<AcDb2dPolyline>(AcDb::k2dSimplePoly, pts, 2.0, Adesk::kFalse, 0.0, 0.0, &bulges);
}

TEST(PolylineEdit, MirroringKeepsTheNormalAndTurnsTheArcsRound) {
    auto pl = archedPolyline();
    RecordingDraw before;
    pl->worldDraw(&before);
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kZAxis));
    ASSERT_EQ(pl->transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(pl->normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_DOUBLE_EQ(pl->elevation(), 2.0);
    // The arc, sampled, lands on the mirror image of where it was.
    for (double t : {0.25, 0.5, 0.75}) {
        AcGePoint3d now;
        ASSERT_EQ(pl->getPointAtParam(1.0 + t, now), Acad::eOk);
        // Computed from the original arc, independently of the polyline: centre (10,5), starting 5
        // below it. For t = 0.5 the offset (0,-5) turns into (5,0), giving (15,5,2) and the image
        // (-15,5,2). The arc is segment 1, hence the parameter 1 + t.
        AcGePoint3d was = AcGePoint3d(10, 5, 2) + AcGeVector3d(0, -5, 0).rotateBy(M_PI * t, AcGeVector3d::kZAxis);
        EXPECT_LT(now.distanceTo(mirror * was), 1e-9) << t;
    }
    RecordingDraw after;
    pl->worldDraw(&after);
    ASSERT_EQ(after.ofKind(DrawnItem::kArc).size(), 1u);
    // The first point of a drawn arc is its centre, here 10 mirrored to -10.
    EXPECT_NEAR(after.ofKind(DrawnItem::kArc)[0]->points[0].x, -10.0, 1e-9);

    AcGeMatrix3d stretch;
    stretch(0, 0) = 2.0;
    EXPECT_EQ(pl->transformBy(stretch), Acad::eCannotScaleNonUniformly);
}

TEST(PolylineEdit, ExplodesIntoLinesAndArcsWithItsProperties) {
    auto pl = archedPolyline();
    pl->setColorIndex(4);
    AcDbVoidPtrArray parts;
    ASSERT_EQ(pl->explode(parts), Acad::eOk);
    ASSERT_EQ(parts.length(), 3);
    // The exploded parts belong to the caller, and these pointers free them.
    std::unique_ptr<AcDbEntity> a(static_cast<AcDbEntity*>(parts[0])), b(static_cast<AcDbEntity*>(parts[1])),
        c(static_cast<AcDbEntity*>(parts[2]));
    ASSERT_NE(AcDbLine::cast(a.get()), nullptr);
    const auto* arc = AcDbArc::cast(b.get());
    ASSERT_NE(arc, nullptr);
    // The centre's z of 2 shows that the elevation reaches the parts.
    EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(10, 5, 2)));
    EXPECT_NEAR(arc->radius(), 5.0, 1e-12);
    EXPECT_NE(AcDbLine::cast(c.get()), nullptr);
    EXPECT_EQ(b->colorIndex(), 4);
    double length = 0, end = 0;
    pl->getEndParam(end);
    pl->getDistAtParam(end, length);
    EXPECT_NEAR(length, 10 + 5 * M_PI + 10, 1e-9);
}

}  // namespace
