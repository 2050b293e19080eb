// Curve fit, spline fit and decurve of polylines, as PEDIT makes them.
#include <gtest/gtest.h>
#include "ParamName.h"
#include <cmath>
#include "EntityFixtures.h"
#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbDatabase.h"
#include "ge/Bulge.h"

namespace {

// Builds polylines, fits them with arcs or splines, and reads every vertex back as a plain V, so
// that lists taken at different moments can be compared. polylineThrough makes the polyline,
// curveFit or splineFit adds vertices to it, and verticesOf shows which are original and which
// were added. A curve fit puts its extra vertices between the original ones, while a spline fit
// keeps the control frame first and appends the fit points. straighten brings the frame back. The
// last test repeats a fit inside a database, where the vertices are objects with ids, owners and
// undo.
struct V {
    AcGePoint3d pos;
    double bulge, startWidth, endWidth;
    AcDb::Vertex2dType type;
};

std::vector<V> verticesOf(const AcDb2dPolyline& pl) {
    std::vector<V> out;
    // The iterator belongs to the caller and is deleted after the loop. The vertices stay with the
    // polyline; only their values are copied out, so the list outlives a later fit or straighten.
    AcDbObjectIterator* it = pl.vertexIterator();
    for (it->start(); !it->done(); it->step()) {
        const auto* v = AcDb2dVertex::cast(it->entity());
        out.push_back({v->position(), v->bulge(), v->startWidth(), v->endWidth(), v->vertexType()});
    }
    delete it;
    return out;
}

std::unique_ptr<AcDb2dPolyline> polylineThrough(std::initializer_list<AcGePoint2d> pts, bool closed) {
    AcGePoint3dArray arr;
    // The points are flat and no bulges are passed, so bends seen later come from the fit or from
    // what a test sets.
    for (const auto& p : pts) arr.append(AcGePoint3d(p.x, p.y, 0));
    return std::make_unique<AcDb2dPolyline>(AcDb::k2dSimplePoly, arr, 0.0, closed);
}

TEST(CurveFit, ArcPairsThroughPointsOfACircleFollowTheCircle) {
    // Four points a quarter turn apart on a circle of radius 10, closed, so the correct fit is the
    // circle itself.
    auto pl = polylineThrough({{10, 0}, {0, 10}, {-10, 0}, {0, -10}}, true);
    ASSERT_EQ(pl->curveFit(), Acad::eOk);
    EXPECT_EQ(pl->polyType(), AcDb::k2dFitCurvePoly);
    const auto v = verticesOf(*pl);
    // Each of the four closed segments becomes two arcs, adding one vertex each: 4 + 4 = 8.
    ASSERT_EQ(v.size(), 8u);
    // A quarter turn, halved between two arcs, then divided by four as the definition of bulge
    // asks: tan(11.25 degrees), about 0.199.
    const double quarterOfQuarter = std::tan(M_PI / 2 / 2 / 4);  // each arc turns 45 degrees
    for (size_t i = 0; i < v.size(); ++i) {
        // Original vertices have even indices, the added ones odd indices.
        EXPECT_EQ(v[i].type, i % 2 ? AcDb::k2dCurveFitVertex : AcDb::k2dVertex) << i;
        EXPECT_NEAR(v[i].pos.distanceTo(AcGePoint3d::kOrigin), 10.0, 1e-9) << i;
        EXPECT_NEAR(v[i].bulge, quarterOfQuarter, 1e-12) << i;
    }
    EXPECT_TRUE(v[0].pos.isEqualTo(AcGePoint3d(10, 0, 0))) << "main vertices stay where they were";
    EXPECT_TRUE(v[2].pos.isEqualTo(AcGePoint3d(0, 10, 0)));
}

TEST(CurveFit, DrawnCurvePassesThroughEveryVertexWithoutKinks) {
    auto pl = polylineThrough({{0, 0}, {10, 4}, {18, -3}, {30, 2}, {33, 15}}, false);
    ASSERT_EQ(pl->curveFit(), Acad::eOk);
    const auto v = verticesOf(*pl);
    // Five open points have four segments, and each gains one vertex: 5 + 4 = 9.
    ASSERT_EQ(v.size(), 9u);
    const AcGePoint2d main[] = {{0, 0}, {10, 4}, {18, -3}, {30, 2}, {33, 15}};
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(v[2 * k].pos.convert2d().isEqualTo(main[k])) << k;
    // The tangent leaving each vertex equals the one arriving at it.
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        // A segment's bulge is stored at its start vertex, so the arriving segment uses v[i -
        // 1].bulge and is taken at its end (1.0), while the leaving one uses v[i].bulge at its
        // start (0.0). The two ends of the open curve are left out because they have a segment on
        // one side only.
        const auto in = zk::ge::segmentTangent(v[i - 1].pos.convert2d(), v[i].pos.convert2d(), v[i - 1].bulge, 1.0);
        const auto out = zk::ge::segmentTangent(v[i].pos.convert2d(), v[i + 1].pos.convert2d(), v[i].bulge, 0.0);
        EXPECT_NEAR(in.x, out.x, 1e-9) << i;
        EXPECT_NEAR(in.y, out.y, 1e-9) << i;
    }
    // The curve API runs along the drawn arcs.
    double end = 0;
    ASSERT_EQ(pl->getEndParam(end), Acad::eOk);
    // Each of the eight arcs is one unit of the parameter, so original vertex k sits at 2k and
    // parameter 4 is the third point.
    EXPECT_DOUBLE_EQ(end, 8.0);
    AcGePoint3d p;
    ASSERT_EQ(pl->getPointAtParam(4.0, p), Acad::eOk);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(18, -3, 0)));
}

struct SplineCase {
    AcDb::Poly2dType type;
    bool closed;
    int segments;
    // Expected fit vertices for the five-point frame. An open spline has 4 spans and a final
    // point, so 8 segments give 4 * 8 + 1 = 33. A closed one has 5 spans and does not repeat its
    // start, giving 5 * 8 = 40.
    size_t fitVertices;
};

class SplineFit : public testing::TestWithParam<SplineCase> {};

TEST_P(SplineFit, ControlFrameAndFitPointsOnTheSpline) {
    const SplineCase c = GetParam();
    auto pl = polylineThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {-5, 5}}, c.closed);
    ASSERT_EQ(pl->splineFit(c.type, static_cast<Adesk::Int16>(c.segments)), Acad::eOk);
    EXPECT_EQ(pl->polyType(), c.type);
    const auto v = verticesOf(*pl);
    // Asserted because the frame is read as the first five entries and the fit points from index 5
    // on.
    ASSERT_EQ(v.size(), 5 + c.fitVertices);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(v[i].type, AcDb::k2dSplineCtlVertex) << "the frame comes first";
    for (size_t i = 5; i < v.size(); ++i) {
        EXPECT_EQ(v[i].type, AcDb::k2dSplineFitVertex);
        // Inside the control polygon's box (a B-spline keeps to its control points' hull).
        EXPECT_GE(v[i].pos.x, -5 - 1e-9);
        EXPECT_LE(v[i].pos.x, 10 + 1e-9);
        EXPECT_GE(v[i].pos.y, -1e-9);
        EXPECT_LE(v[i].pos.y, 10 + 1e-9);
    }
    if (!c.closed) {
        EXPECT_TRUE(v[5].pos.isEqualTo(v[0].pos)) << "an open spline starts at the first control point";
        EXPECT_TRUE(v.back().pos.isEqualTo(v[4].pos)) << "and ends at the last";
    }
    // Only the fit points are drawn; the grips are the control points.
    double end = 0;
    pl->getEndParam(end);
    // A closed curve has as many segments as fit points, an open one has one less: 40 for the
    // closed cubic, 33 - 1 = 32 for the open one.
    EXPECT_DOUBLE_EQ(end, c.closed ? double(c.fitVertices) : double(c.fitVertices - 1));
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    pl->getGripPoints(grips, modes, ids);
    EXPECT_EQ(grips.length(), 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SplineFit,
                         testing::Values(SplineCase{AcDb::k2dCubicSplinePoly, false, 8, 4 * 8 + 1},
                                         SplineCase{AcDb::k2dQuadSplinePoly, false, 3, 4 * 3 + 1},
                                         SplineCase{AcDb::k2dCubicSplinePoly, true, 8, 5 * 8},
                                         SplineCase{AcDb::k2dQuadSplinePoly, true, 2, 5 * 2}),
                         [](const testing::TestParamInfo<SplineCase>& info) {
                             // Test names must be unique within the suite. Type and closure are
                             // enough for these four cases; a further case that repeats such a
                             // pair would need its segments in the name.
                             return std::string(info.param.type == AcDb::k2dCubicSplinePoly ? "cubic" : "quad") +
                                    (info.param.closed ? "_closed" : "_open");
                         });

TEST(SplineFit, QuadraticAndCubicSplinesDiffer) {
    auto quad = polylineThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    auto cubic = polylineThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    quad->splineFit(AcDb::k2dQuadSplinePoly, 4);
    cubic->splineFit(AcDb::k2dCubicSplinePoly, 4);
    const auto q = verticesOf(*quad), c = verticesOf(*cubic);
    // Both have 4 frame vertices and 3 * 4 + 1 = 13 fit points. Index 4 + 6 below is the seventh
    // of the thirteen, the middle one.
    ASSERT_EQ(q.size(), c.size());
    // Midway the cubic keeps further from the frame's corners.
    EXPECT_GT(q[4 + 6].pos.distanceTo(c[4 + 6].pos), 0.1);
    // An arc fit is not a spline type, and a spline needs at least one segment per span; both
    // calls are refused.
    EXPECT_EQ(quad->splineFit(AcDb::k2dFitCurvePoly, 4), Acad::eInvalidInput);
    EXPECT_EQ(quad->splineFit(AcDb::k2dCubicSplinePoly, 0), Acad::eInvalidInput);
}

TEST(Decurve, GivesBackTheFrameWithItsWidths) {
    auto pl = polylineThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    AcDbObjectIterator* it = pl->vertexIterator();
    int k = 0;
    for (it->start(); !it->done(); it->step(), ++k) {
        auto* v = AcDb2dVertex::cast(it->entity());
        // Each vertex gets widths of its own, so a width that is lost or lands on another vertex
        // shows up. The one bulge is there to be removed by straighten.
        v->setStartWidth(k);
        v->setEndWidth(k + 1.0);
        v->setBulge(k == 1 ? 0.5 : 0.0);
    }
    delete it;
    const auto before = verticesOf(*pl);
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (auto fit : {+[](AcDb2dPolyline& p) { return p.curveFit(); },
                     +[](AcDb2dPolyline& p) { return p.splineFit(AcDb::k2dCubicSplinePoly, 5); }}) {
        ASSERT_EQ(fit(*pl), Acad::eOk);
        // Makes sure the fit added vertices, as otherwise straighten would have nothing to remove.
        ASSERT_GT(verticesOf(*pl).size(), before.size());
        ASSERT_EQ(pl->straighten(), Acad::eOk);
        EXPECT_EQ(pl->polyType(), AcDb::k2dSimplePoly);
        // The second pass starts from the polyline straightened by the first, so the widths have
        // to survive both rounds.
        const auto after = verticesOf(*pl);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_TRUE(after[i].pos.isEqualTo(before[i].pos)) << i;
            EXPECT_EQ(after[i].type, AcDb::k2dVertex) << i;
            EXPECT_EQ(after[i].bulge, 0.0) << "decurve straightens every segment";
            EXPECT_EQ(after[i].startWidth, before[i].startWidth) << i;
            EXPECT_EQ(after[i].endWidth, before[i].endWidth) << i;
        }
    }
}

TEST(SplineFit, MovingAControlGripRefitsWithTheSameSegments) {
    auto pl = polylineThrough({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    pl->splineFit(AcDb::k2dQuadSplinePoly, 5);
    AcDbIntArray grip;
    // Grips stand for control points, so index 2 is (10,10), which the offset moves to (15,15).
    grip.append(2);
    ASSERT_EQ(pl->moveGripPointsAt(grip, AcGeVector3d(5, 5, 0)), Acad::eOk);
    const auto v = verticesOf(*pl);
    // The move is given no segment count, so the refit has to come back to 5 per span by itself: 4
    // frame vertices + 3 * 5 + 1 = 20.
    ASSERT_EQ(v.size(), 4u + 3 * 5 + 1);
    EXPECT_TRUE(v[2].pos.isEqualTo(AcGePoint3d(15, 15, 0)));
    EXPECT_EQ(pl->polyType(), AcDb::k2dQuadSplinePoly);
}

TEST(SplineFit, ThreeDimensionalPolylinesFitInSpace) {
    AcGePoint3dArray pts;
    for (const auto& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 5), AcGePoint3d(10, 10, 10), AcGePoint3d(0, 10, 0)})
        pts.append(p);
    AcDb3dPolyline pl(AcDb::k3dSimplePoly, pts);
    ASSERT_EQ(pl.splineFit(AcDb::k3dCubicSplinePoly, 6), Acad::eOk);
    double end = 0;
    pl.getEndParam(end);
    // Four open points make 3 spans of 6 segments, which puts the middle of the curve at parameter
    // 9.
    EXPECT_DOUBLE_EQ(end, 3 * 6);
    AcGePoint3d mid;
    pl.getPointAtParam(9, mid);
    EXPECT_GT(mid.z, 0.5) << "the curve leaves the plane z = 0";
    AcDbVoidPtrArray parts;
    ASSERT_EQ(pl.explode(parts), Acad::eOk);
    EXPECT_EQ(parts.length(), 18) << "one line per drawn segment";
    // The exploded lines belong to the caller.
    for (int i = 0; i < parts.length(); ++i) delete static_cast<AcDbEntity*>(parts[i]);
    ASSERT_EQ(pl.straighten(), Acad::eOk);
    pl.getEndParam(end);
    // Without the fit points the parameter runs over the 3 frame segments again.
    EXPECT_DOUBLE_EQ(end, 3);
}

TEST(PolylineInDrawing, FitVerticesAreOwnedObjectsAndUndoTakesThemBack) {
    AcDbDatabase db;
    // Set before the fit, because splineFit() is called below without a segment count.
    db.headerVars().setInt("$SPLINESEGS", 70, 3);
    // release() gives up ownership, since the polyline belongs to the database from here on.
    const AcDbObjectId id = addToModelSpace(db, polylineThrough({{0, 0}, {10, 0}, {10, 10}}, false).release());
    AcDb2dPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(pl->subentityIds().size(), 3u) << "the held vertices joined the drawing with the polyline";
    EXPECT_FALSE(pl->seqEndId().isNull());
    const auto frame = pl->subentityIds();
    pl->close();

    // The group makes the whole fit one step, so a single undoLast has to take back both the added
    // vertices and the changed types.
    db.undoManager().beginGroup(L"PEDIT");
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(pl->splineFit(), Acad::eOk);  // cubic, $SPLINESEGS segments
    const auto fitted = pl->subentityIds();
    pl->close();
    db.undoManager().endGroup();
    // 3 frame vertices, then 2 spans of 3 segments and the final point: 3 + 7 = 10.
    ASSERT_EQ(fitted.size(), 3u + 2 * 3 + 1);
    for (const auto& v : fitted) {
        ASSERT_TRUE(v.isValid());
        // The owner has to be the polyline and not the block that holds it.
        EXPECT_EQ(v.stub()->obj->ownerId(), id);
    }
    EXPECT_EQ(std::vector<AcDbObjectId>(fitted.begin(), fitted.begin() + 3), frame) << "the frame keeps its vertices";

    ASSERT_TRUE(db.undoManager().undoLast());
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(pl->subentityIds(), frame);
    EXPECT_EQ(pl->polyType(), AcDb::k2dSimplePoly);
    AcDb2dVertex* v = nullptr;
    ASSERT_EQ(pl->openVertex(v, frame[1], AcDb::kForRead), Acad::eOk);
    // The fit marks frame vertices as spline control points, so undo must restore the vertex
    // objects too, not only the list of ids.
    EXPECT_EQ(v->vertexType(), AcDb::k2dVertex);
    v->close();
    pl->close();
    EXPECT_TRUE(fitted.back().isErased()) << "the fit vertices made by the command are gone";

    // Erasing the polyline erases what it owns.
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForWrite), Acad::eOk);
    // The id is copied while the polyline is still open, since pl may not be used after close.
    const AcDbObjectId seqEnd = pl->seqEndId();
    ASSERT_EQ(pl->erase(), Acad::eOk);
    pl->close();
    EXPECT_TRUE(frame[0].isErased());
    EXPECT_TRUE(seqEnd.isErased());
    // Each successful open above, of the vertex as well, needs its own close for this to hold.
    EXPECT_TRUE(db.openObjects().empty());
}

}  // namespace
