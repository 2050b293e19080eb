// Generic editing of curves: grips and their moves, object snaps, explosion, extents, drawing.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "CurveFixtures.h"
#include "db/ExtentsWorldDraw.h"
#include "ge/GeTestUtil.h"

namespace {

// Returns the grips in the entity's own order; a point's position here is the index that
// moveGripPointsAt takes.
AcGePoint3dArray grips(const AcDbEntity& e) {
    AcGePoint3dArray pts;
    AcDbIntArray modes, ids;
    EXPECT_EQ(e.getGripPoints(pts, modes, ids), Acad::eOk);
    return pts;
}

// The near mode works from pick, the perpendicular and tangent modes from last; a test gives only
// the one its mode needs.
AcGePoint3dArray snaps(const AcDbEntity& e, AcDb::OsnapMode mode, const AcGePoint3d& pick = AcGePoint3d(),
                       const AcGePoint3d& last = AcGePoint3d()) {
    AcGePoint3dArray pts;
    AcDbIntArray ids;
    EXPECT_EQ(e.getOsnapPoints(mode, 0, pick, last, AcGeMatrix3d::kIdentity, pts, ids), Acad::eOk);
    return pts;
}

// Order counts, and an empty list matches only an empty result. A point fails only when it misses
// both the default AcGeTol and tol.
testing::AssertionResult samePoints(const AcGePoint3dArray& got, std::vector<AcGePoint3d> want, double tol = 1e-9) {
    if (got.length() != static_cast<int>(want.size()))
        return testing::AssertionFailure() << got.length() << " points, expected " << want.size();
    for (int i = 0; i < got.length(); ++i)
        if (!got[i].isEqualTo(want[i], AcGeTol())) {
            if (got[i].distanceTo(want[i]) > tol)
                return testing::AssertionFailure() << "point " << i << ": (" << got[i].x << ", " << got[i].y << ", "
                                                   << got[i].z << ")";
        }
    return testing::AssertionSuccess();
}

TEST(CurveGrips, PointsOfEachKind) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0));
    // Both ends come first, then the midpoint: (0 + 4) / 2 = 2 and (0 + 2) / 2 = 1.
    EXPECT_TRUE(samePoints(grips(line), {{0, 0, 0}, {4, 2, 0}, {2, 1, 0}}));
    AcDbCircle circle(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, 2);
    // The centre is grip 0; the quadrants follow counter-clockwise from +x.
    EXPECT_TRUE(samePoints(grips(circle), {{1, 1, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}, {1, -1, 0}}));
    AcDbArc arc(AcGePoint3d(0, 0, 0), 2.0, 0.0, M_PI);
    // Start, end, midpoint, centre: the moves below rely on these indices 0 to 3.
    EXPECT_TRUE(samePoints(grips(arc), {{2, 0, 0}, {-2, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
    auto pl = sampleArcPolyline();
    pl->setElevation(3);
    // Only vertices give grips, the arc segment adds none, and the elevation becomes z.
    EXPECT_TRUE(samePoints(grips(*pl), {{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}}));
}

TEST(CurveGrips, MovingGrips) {
    const AcGeVector3d off(1, 2, 0);
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0));
    line.moveGripPointsAt({1}, off);
    EXPECT_TRUE(near3d(line.startPoint(), AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(near3d(line.endPoint(), AcGePoint3d(5, 4, 0)));
    line.moveGripPointsAt({2}, off);  // the midpoint moves the whole line
    EXPECT_TRUE(near3d(line.startPoint(), AcGePoint3d(1, 2, 0)));
    EXPECT_TRUE(near3d(line.endPoint(), AcGePoint3d(6, 6, 0)));

    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2);
    circle.moveGripPointsAt({1}, AcGeVector3d(1, 0, 0));  // the quadrant at +x: radius grows
    EXPECT_DOUBLE_EQ(circle.radius(), 3.0);
    EXPECT_TRUE(near3d(circle.center(), AcGePoint3d(0, 0, 0)));
    circle.moveGripPointsAt({2}, AcGeVector3d(4, -3, 0));  // (0,3) to (4,0)
    // The new radius is the distance from the centre to the moved grip, here (4, 0), whatever
    // direction it was dragged in.
    EXPECT_DOUBLE_EQ(circle.radius(), 4.0);
    circle.moveGripPointsAt({0}, off);
    EXPECT_TRUE(near3d(circle.center(), AcGePoint3d(1, 2, 0)));
    EXPECT_DOUBLE_EQ(circle.radius(), 4.0);

    // The arc's end moves; the arc runs through the moved end, its midpoint and the other end.
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI);
    arc.moveGripPointsAt({0}, AcGeVector3d(-1, -1, 0));  // (1,0) to (0,-1)
    // (0,-1), (0,1) and (-1,0) all lie on the unit circle, so centre and radius stay and only the
    // start angle changes.
    EXPECT_TRUE(near3d(arc.center(), AcGePoint3d(0, 0, 0)));
    EXPECT_NEAR(arc.radius(), 1.0, 1e-12);
    EXPECT_NEAR(arc.startAngle(), 1.5 * M_PI, 1e-12);
    // An end angle below the start angle is valid: the arc runs from 270 degrees through 0 and 90
    // to 180, a sweep of 270 degrees.
    EXPECT_NEAR(arc.endAngle(), M_PI, 1e-12) << "still counter-clockwise through (0,1)";
    // The midpoint pulled towards the chord flattens the arc; the ends stay.
    AcDbArc half(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI);
    half.moveGripPointsAt({2}, AcGeVector3d(0, -0.5, 0));
    AcGePoint3d s, e;
    half.getStartPoint(s);
    half.getEndPoint(e);
    EXPECT_TRUE(near3d(s, AcGePoint3d(1, 0, 0)));
    EXPECT_TRUE(near3d(e, AcGePoint3d(-1, 0, 0)));
    // Half the chord is 1 and the height is now 0.5, so the radius is (1 + 0.25) / (2 * 0.5) =
    // 1.25, with the centre at y = 0.5 - 1.25 = -0.75.
    EXPECT_NEAR(half.radius(), 1.25, 1e-12);
    half.moveGripPointsAt({3}, off);
    // Grip 3 is the centre and moves the whole arc: (0, -0.75) plus (1, 2).
    EXPECT_TRUE(near3d(half.center(), AcGePoint3d(1, 1.25, 0)));
    // A midpoint dragged onto the chord would make no arc: refused, unchanged.
    AcDbArc flat(AcGePoint3d(0, 0, 0), 1.0, 0.0, M_PI);
    EXPECT_EQ(flat.moveGripPointsAt({2}, AcGeVector3d(0, -1, 0)), Acad::eInvalidInput);
    EXPECT_DOUBLE_EQ(flat.radius(), 1.0);

    auto pl = sampleArcPolyline();
    pl->moveGripPointsAt({3, 0, 3}, AcGeVector3d(1, 1, 5));  // a repeated index moves once
    AcGePoint2d v;
    pl->getPointAt(3, v);
    // Vertex 3 goes from (0, 10) to (1, 11); moved once for each mention it would end at (2, 12).
    EXPECT_TRUE(near2d(v, AcGePoint2d(1, 11)));
    pl->getPointAt(0, v);
    EXPECT_TRUE(near2d(v, AcGePoint2d(1, 1)));
    EXPECT_DOUBLE_EQ(pl->elevation(), 0.0) << "vertices move in the polyline's plane";
}

TEST(CurveSnaps, ModesOfEachKind) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_TRUE(samePoints(snaps(line, AcDb::kOsModeEnd), {{0, 0, 0}, {10, 0, 0}}));
    EXPECT_TRUE(samePoints(snaps(line, AcDb::kOsModeMid), {{5, 0, 0}}));
    EXPECT_TRUE(samePoints(snaps(line, AcDb::kOsModeNear, {3, 1, 0}), {{3, 0, 0}}));
    // The foot of the perpendicular from (7, 5) keeps x = 7. From x = 17 it would fall past the
    // end at 10, so that call gives no point.
    EXPECT_TRUE(samePoints(snaps(line, AcDb::kOsModePerp, {}, {7, 5, 0}), {{7, 0, 0}}));
    EXPECT_TRUE(samePoints(snaps(line, AcDb::kOsModePerp, {}, {17, 5, 0}), {})) << "foot beyond the end";
    EXPECT_TRUE(samePoints(snaps(line, AcDb::kOsModeCen), {}));

    AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5);
    EXPECT_TRUE(samePoints(snaps(circle, AcDb::kOsModeCen), {{0, 0, 0}}));
    EXPECT_TRUE(samePoints(snaps(circle, AcDb::kOsModeQuad), {{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, {0, -5, 0}}));
    // Seen from distance 10 with radius 5, the tangent points lie where the cosine is 5 / 10, at
    // plus and minus 60 degrees.
    EXPECT_TRUE(samePoints(snaps(circle, AcDb::kOsModeTan, {}, {10, 0, 0}),
                           {{2.5, 5 * std::sqrt(3.0) / 2, 0}, {2.5, -5 * std::sqrt(3.0) / 2, 0}}));

    AcDbArc arc(AcGePoint3d(0, 0, 0), 5, M_PI / 4, M_PI);  // 45 to 180 degrees
    // Quadrants at 0 and 270 degrees are outside the arc; the one at 180 is its end and still
    // counts.
    EXPECT_TRUE(samePoints(snaps(arc, AcDb::kOsModeQuad), {{0, 5, 0}, {-5, 0, 0}}));
    // Halfway between 45 and 180 degrees is 112.5 degrees, or 5/8 of pi.
    EXPECT_TRUE(samePoints(snaps(arc, AcDb::kOsModeMid),
                           {{5 * std::cos(5 * M_PI / 8), 5 * std::sin(5 * M_PI / 8), 0}}));
    // The line from (0, -9) through the centre meets the full circle at (0, -5) and (0, 5); only
    // the second lies on the arc.
    EXPECT_TRUE(samePoints(snaps(arc, AcDb::kOsModePerp, {}, {0, -9, 0}), {{0, 5, 0}}));

    auto pl = sampleArcPolyline();
    EXPECT_TRUE(samePoints(snaps(*pl, AcDb::kOsModeEnd), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
    EXPECT_TRUE(samePoints(snaps(*pl, AcDb::kOsModeMid), {{5, 0, 0}, {15, 5, 0}, {5, 10, 0}}));
    // Straight segments have no centre, so the single point belongs to the arc from (10, 0) to
    // (10, 10).
    EXPECT_TRUE(samePoints(snaps(*pl, AcDb::kOsModeCen), {{10, 5, 0}}));
    // The quadrant at 180 degrees, (5, 5), is not on this half circle and is left out.
    EXPECT_TRUE(samePoints(snaps(*pl, AcDb::kOsModeQuad), {{15, 5, 0}, {10, 10, 0}, {10, 0, 0}}));
    // The direction from the arc's centre (10, 5) to the pick (16, 5.2), scaled to the radius of
    // 5, gives the nearest point.
    const AcGeVector3d toPick = AcGeVector3d(6, 0.2, 0).normal() * 5;
    EXPECT_TRUE(samePoints(snaps(*pl, AcDb::kOsModeNear, {16, 5.2, 0}), {AcGePoint3d(10, 5, 0) + toPick}));
}

TEST(PolylineExplode, LinesAndArcsWithThePolylineProperties) {
    auto pl = sampleArcPolyline();
    pl->setClosed(true);
    pl->addVertexAt(4, AcGePoint2d(0, 10));  // a zero-length segment gives nothing
    pl->setBulgeAt(4, -1.0);                 // closing segment (0,10) -> (0,0), clockwise: bulges inwards
    pl->setElevation(2);
    pl->setThickness(0.5);
    pl->setColorIndex(4);
    pl->setConstantWidth(0.3);
    AcDbVoidPtrArray parts;
    ASSERT_EQ(pl->explode(parts), Acad::eOk);
    // Closed with five vertices, the polyline has five segments; the one of zero length drops out.
    ASSERT_EQ(parts.length(), 4);
    std::vector<std::unique_ptr<AcDbEntity>> owned;
    // The exploded pieces belong to the caller and arrive as void pointers; the unique_ptrs free
    // them when the test ends or an ASSERT leaves it.
    for (int i = 0; i < parts.length(); ++i) owned.emplace_back(static_cast<AcDbEntity*>(parts[i]));

    const auto* l0 = AcDbLine::cast(owned[0].get());
    ASSERT_NE(l0, nullptr);
    EXPECT_TRUE(near3d(l0->startPoint(), AcGePoint3d(0, 0, 2)));
    EXPECT_TRUE(near3d(l0->endPoint(), AcGePoint3d(10, 0, 2)));
    EXPECT_DOUBLE_EQ(l0->thickness(), 0.5);
    EXPECT_EQ(l0->colorIndex(), 4);

    const auto* a1 = AcDbArc::cast(owned[1].get());
    ASSERT_NE(a1, nullptr);
    EXPECT_TRUE(near3d(a1->center(), AcGePoint3d(10, 5, 2)));
    EXPECT_DOUBLE_EQ(a1->radius(), 5.0);
    // From (10, 0) at 270 degrees to (10, 10) at 90 degrees, passing angle 0 at (15, 5).
    EXPECT_NEAR(a1->startAngle(), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(a1->endAngle(), 0.5 * M_PI, 1e-12);
    EXPECT_EQ(a1->colorIndex(), 4);

    EXPECT_NE(AcDbLine::cast(owned[2].get()), nullptr);
    const auto* a3 = AcDbArc::cast(owned[3].get());
    ASSERT_NE(a3, nullptr);
    // The clockwise arc becomes the counter-clockwise arc from its end to its start.
    AcGePoint3d s, e, m;
    a3->getStartPoint(s);
    a3->getEndPoint(e);
    // Half the sweep is added to the start because the mean of the two angles would be wrong: 270
    // and 90 average to 180, on the far side, while 270 + 90 = 360 gives (5, 5).
    a3->getPointAtParam(a3->startAngle() + a3->totalAngle() / 2, m);
    EXPECT_TRUE(near3d(s, AcGePoint3d(0, 0, 2)));
    EXPECT_TRUE(near3d(e, AcGePoint3d(0, 10, 2)));
    EXPECT_TRUE(near3d(m, AcGePoint3d(5, 5, 2)));

    AcDbLine line;
    EXPECT_EQ(line.explode(parts), Acad::eNotApplicable);
}

TEST(PolylineExplode, TiltedPolylinePiecesKeepItsPlane) {
    auto pl = sampleArcPolyline();
    // Tilts the plane by 45 degrees about x, so a piece that lost the normal or the elevation
    // would leave the polyline.
    pl->setNormal(AcGeVector3d(0, -1, 1));
    pl->setElevation(1.5);
    AcDbVoidPtrArray parts;
    ASSERT_EQ(pl->explode(parts), Acad::eOk);
    for (int i = 0; i < parts.length(); ++i) {
        std::unique_ptr<AcDbCurve> c(static_cast<AcDbCurve*>(parts[i]));
        double t0 = 0, t1 = 0, param = 0;
        c->getStartParam(t0);
        c->getEndParam(t1);
        // The ends alone could match even if an arc bulged the wrong way; the point at 0.3 catches
        // that.
        for (double f : {0.0, 0.3, 1.0}) {
            AcGePoint3d p;
            c->getPointAtParam(t0 + (t1 - t0) * f, p);
            // The lookup succeeds only for a point on the polyline, so eOk is the actual check;
            // the parameter found is not compared.
            EXPECT_EQ(pl->getParamAtPoint(p, param), Acad::eOk) << i << " " << f;
        }
    }
}

TEST(CurveExtents, ExactBoxes) {
    struct Row {
        const char* name;
        std::unique_ptr<AcDbEntity> e;
        AcGePoint3d min, max;
    };
    auto thick = std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(3, -1, 0));
    thick->setThickness(2);
    auto wide = sampleArcPolyline();
    wide->setConstantWidth(1.0);
    // Rows are pushed one at a time because each owns its entity: an initializer list would have
    // to copy the unique_ptr.
    std::vector<Row> rows;
    // The thickness extrudes the line along its normal, which gives z from 0 to 2.
    rows.push_back({"line with thickness", std::move(thick), {0, -1, 0}, {3, 0, 2}});
    rows.push_back({"circle", std::make_unique<AcDbCircle>(AcGePoint3d(1, 2, 3), AcGeVector3d::kZAxis, 2),
                    {-1, 0, 3}, {3, 4, 3}});
    // Angle 0 is outside this arc, so the largest x is that of its start, 2 * cos 45 = sqrt(2),
    // not the radius.
    rows.push_back({"arc through two quadrants", std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 2.0, M_PI / 4, M_PI),
                    {-2, 0, 0}, {std::sqrt(2.0), 2, 0}});
    // Here angle 0 is inside: x reaches 1 although both ends lie at cos 30, about 0.866.
    rows.push_back({"arc across angle 0", std::make_unique<AcDbArc>(AcGePoint3d(0, 0, 0), 1.0, -M_PI / 6, M_PI / 6),
                    {std::cos(M_PI / 6), -0.5, 0}, {1, 0.5, 0}});
    // A normal along x puts the circle in the yz plane, so its box has no depth in x.
    rows.push_back({"tilted circle", std::make_unique<AcDbCircle>(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), 1.0),
                    {0, -1, -1}, {0, 1, 1}});
    rows.push_back({"polyline with arc", sampleArcPolyline(), {0, 0, 0}, {15, 10, 0}});
    // The box grows by half the width, 0.5, on all four sides.
    rows.push_back({"wide polyline", std::move(wide), {-0.5, -0.5, 0}, {15.5, 10.5, 0}});
    for (const auto& r : rows) {
        AcDbExtents ext;
        ASSERT_EQ(r.e->getGeomExtents(ext), Acad::eOk) << r.name;
        EXPECT_TRUE(near3d(ext.minPoint(), r.min, 1e-12)) << r.name;
        EXPECT_TRUE(near3d(ext.maxPoint(), r.max, 1e-12)) << r.name;
    }
    AcDbExtents ext;
    // Without vertices there is no box to give, so an error is returned instead of an empty one.
    EXPECT_EQ(AcDbPolyline().getGeomExtents(ext), Acad::eInvalidExtents);
}

// What a curve draws spans exactly its geometric extents (start vectors, sweeps and
// directions of the drawn arcs are right).
TEST(CurveDrawing, DrawnExtentsMatchGeometricExtents) {
    auto clockwise = sampleArcPolyline();
    // A bulge is the tangent of a quarter of the sweep and is negative for clockwise. The arc
    // becomes a shallow clockwise one, and the 2.5 set next is a sweep of about 273 degrees, more
    // than a half circle.
    clockwise->setBulgeAt(1, -0.4);
    clockwise->setBulgeAt(2, 2.5);
    auto flipped = sampleArcPolyline();
    flipped->setNormal(-AcGeVector3d::kZAxis);
    // Measured along the flipped normal, so the shape lies at z = -3.
    flipped->setElevation(3);
    std::vector<std::unique_ptr<AcDbEntity>> shapes;
    shapes.push_back(std::make_unique<AcDbLine>(AcGePoint3d(1, 2, 3), AcGePoint3d(-4, 5, 6)));
    // Starts at 5.5 and ends at 0.5 radians, so it crosses angle 0.
    shapes.push_back(std::make_unique<AcDbArc>(AcGePoint3d(1, 1, 0), 2.0, 5.5, 0.5));
    shapes.push_back(std::make_unique<AcDbArc>(AcGePoint3d(1, 1, 1), AcGeVector3d(1, 2, 3), 2.0, 1.0, 4.0));
    shapes.push_back(std::make_unique<AcDbCircle>(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 1, 1), 3.0));
    shapes.push_back(sampleArcPolyline());
    shapes.push_back(std::move(clockwise));
    shapes.push_back(std::move(flipped));
    for (size_t i = 0; i < shapes.size(); ++i) {
        // A new one for each shape, since the box gathers everything drawn into it.
        zk::db::ExtentsWorldDraw draw;
        shapes[i]->worldDraw(&draw);
        AcDbExtents ext;
        ASSERT_EQ(shapes[i]->getGeomExtents(ext), Acad::eOk);
        EXPECT_TRUE(near3d(draw.extents().minPoint(), ext.minPoint(), 1e-9)) << i;
        EXPECT_TRUE(near3d(draw.extents().maxPoint(), ext.maxPoint(), 1e-9)) << i;
    }
}

// Records what is drawn: counts of each primitive, and polygons drawn filled.
class RecordingDraw : public AcGiWorldDraw, private AcGiWorldGeometry, private AcGiSubEntityTraits {
public:
    // Mutable because the interface's drawing calls are const, yet have to count.
    mutable int polylines = 0, filledPolygons = 0, otherPolygons = 0, circles = 0, arcs = 0;
    mutable double sweeps = 0;
    AcGiFillType m_fill = kAcGiFillNever;

    AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
    // One object serves as draw context, traits and geometry, so a fill set through the traits is
    // seen by the polygon call. The cast holds because the tests create the recorder non-const.
    AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<RecordingDraw&>(*this); }
    AcGiGeometry* rawGeometry() const override { return const_cast<RecordingDraw*>(this); }
    AcGiWorldGeometry& geometry() const override { return const_cast<RecordingDraw&>(*this); }

private:
    Adesk::Boolean polyline(Adesk::UInt32, const AcGePoint3d*, const AcGeVector3d*, Adesk::LongPtr) const override {
        ++polylines;
        // The primitives return kFalse to let drawing go on; kTrue would ask the entity to stop,
        // and later segments would go uncounted.
        return Adesk::kFalse;
    }
    Adesk::Boolean polygon(Adesk::UInt32, const AcGePoint3d*) const override {
        // Sorted by the fill type in force at this moment, so the entity has to set the fill
        // before it draws the polygon.
        ++(m_fill == kAcGiFillAlways ? filledPolygons : otherPolygons);
        return Adesk::kFalse;
    }
    Adesk::Boolean circle(const AcGePoint3d&, double, const AcGeVector3d&) const override {
        ++circles;
        return Adesk::kFalse;
    }
    Adesk::Boolean circularArc(const AcGePoint3d&, double, const AcGeVector3d&, const AcGeVector3d&, double sweep,
                               AcGiArcType) const override {
        ++arcs;
        // Added up in radians with their sign, so a clockwise arc would lower the sum.
        sweeps += sweep;
        return Adesk::kFalse;
    }
    Adesk::Boolean text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
                        const ACHAR*) const override { return Adesk::kFalse; }
    Adesk::Boolean text(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, const ACHAR*, Adesk::Int32,
                        Adesk::Boolean, const AcGiTextStyle&) const override { return Adesk::kFalse; }
    // Not counted: a polyline drawn whole through this call would leave every counter at zero and
    // fail the test below.
    Adesk::Boolean pline(const AcDbPolyline&, Adesk::UInt32, Adesk::UInt32) const override { return Adesk::kFalse; }
    Adesk::Boolean draw(AcGiDrawable*) const override { return Adesk::kFalse; }
    void setColor(Adesk::UInt16) override {}
    Adesk::UInt16 color() const override { return 7; }
    void setLayer(AcDbObjectId) override {}
    AcDbObjectId layerId() const override { return AcDbObjectId::kNull; }
    void setLineWeight(AcDb::LineWeight) override {}
    AcDb::LineWeight lineWeight() const override { return AcDb::kLnWtByLayer; }
    void setFillType(AcGiFillType ft) override { m_fill = ft; }
    AcGiFillType fillType() const override { return m_fill; }
};

TEST(CurveDrawing, ThinSegmentsAsLinesAndArcsWideOnesFilled) {
    RecordingDraw thin;
    sampleArcPolyline()->worldDraw(&thin);
    EXPECT_EQ(thin.polylines, 2) << "the straight runs before and after the arc";
    EXPECT_EQ(thin.arcs, 1);
    // The one arc has bulge 1, a half circle, so the sum is pi.
    EXPECT_NEAR(thin.sweeps, M_PI, 1e-12);
    EXPECT_EQ(thin.filledPolygons + thin.otherPolygons, 0);

    auto pl = sampleArcPolyline();
    pl->setWidthsAt(0, 1.0, 1.0);
    // The arc segment tapers from 0.5 to 2.0; the segment before it has an even width of 1.0.
    pl->setWidthsAt(1, 0.5, 2.0);
    RecordingDraw wide;
    pl->worldDraw(&wide);
    // One polygon for each wide segment: the wide arc is drawn as a filled outline too, not as an
    // arc.
    EXPECT_EQ(wide.filledPolygons, 2);
    EXPECT_EQ(wide.otherPolygons, 0);
    EXPECT_EQ(wide.polylines, 1) << "the last segment has no width";
    EXPECT_EQ(wide.m_fill, kAcGiFillNever) << "the fill is put back";
}

}  // namespace
