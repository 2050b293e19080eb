// One walk along a polyline finds the points a curve's own query finds, for every kind of
// polyline it walks, and declines the ones whose arcs lie outside the plan.
#include <gtest/gtest.h>

#include <functional>

#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbPolyline.h"
#include "module/commands/PolylineAnnotation.h"
#include "module/commands/PolylineWalk.h"
#include "module_entities_coordinate/CoordinateFixture.h"

namespace {

// Compares two ways of finding the point at a given distance along a polyline: one walk object
// reused for all distances, and a separate query on the curve for each. Every case builds a fresh
// entity, appends it to the drawing and samples both ways along its whole length. Polylines with
// arcs whose normal is not the plan's, and a null id, must give a walk that reports itself
// invalid.
class PolylineWalkTest : public CoordinateTest {};

AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
    AcGePoint3dArray out;
    for (const AcGePoint3d& p : list) out.append(p);
    return out;
}

AcDbPolyline* lightweight(bool closed, AcGeVector3d normal = AcGeVector3d::kZAxis) {
    auto* pl = new AcDbPolyline(4);
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    pl->addVertexAt(1, AcGePoint2d(40, 0));
    pl->addVertexAt(2, AcGePoint2d(40, 0));  // a segment of no length
    // A bulge is the tangent of a quarter of the arc's angle, negative for clockwise, so -1.0 is a
    // half circle. On the last vertex it shapes only the closing segment and has no effect while
    // the polyline is open.
    pl->addVertexAt(3, AcGePoint2d(60, 30), -1.0);
    pl->setElevation(2.5);
    pl->setClosed(closed);
    pl->setNormal(normal);
    return pl;
}

AcDb2dPolyline* twoD(AcDb::Poly2dType type) {
    AcGeDoubleArray bulges;
    bulges.append(1.0);
    bulges.append(0.0);
    bulges.append(-0.3);
    bulges.append(0.0);
    return new AcDb2dPolyline(type, points({{0, 0, 0}, {30, 0, 0}, {30, 40, 0}, {70, 40, 0}}), 1.0, false, 0, 0,
                              &bulges);
}

TEST_F(PolylineWalkTest, SamePointsAsTheCurve) {
    struct Case {
        const char* name;
        std::function<AcDbEntity*()> make;
    } cases[] = {
        {"lightweight with arcs and a zero segment", [] { return lightweight(false); }},
        {"lightweight closed by an arc", [] { return lightweight(true); }},
        {"2D with arcs", [] { return twoD(AcDb::k2dSimplePoly); }},
        {"2D curve-fit", [] {
             AcDb2dPolyline* pl = twoD(AcDb::k2dSimplePoly);
             pl->curveFit();
             return pl;
         }},
        {"2D spline-fit", [] { return twoD(AcDb::k2dCubicSplinePoly); }},
        {"3D", [] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, points({{0, 0, 0}, {30, 0, 10}, {30, 40, -5}}), true); }},
    };
    for (const Case& c : cases) {
        const AcDbObjectId id = append(c.make());
        double length = 0.0;
        ASSERT_EQ(curveLength(id, length), 1) << c.name;
        PolylineWalk walk(id);
        ASSERT_TRUE(walk.valid()) << c.name;
        int compared = 0;
        // Repeated addition rounds, so after 37 steps d may still fall just short of the length
        // and give a 38th sample. That is why the count below is checked as at least 37.
        for (double d = 0.0; d < length; d += length / 37.0, ++compared) {
            AcGePoint3d walked, queried;
            ASSERT_TRUE(walk.pointAt(d, walked)) << c.name << " at " << d;
            ASSERT_EQ(pointAtDistance(id, d, queried), 1) << c.name << " at " << d;
            // The tolerance grows with the length, because rounding errors do: for a length of 99
            // it is 1e-7.
            EXPECT_LT(walked.distanceTo(queried), 1e-9 * (1.0 + length)) << c.name << " at " << d;
        }
        // Without this a curve of length zero would pass with nothing compared.
        EXPECT_GE(compared, 37) << c.name;
        AcGePoint3d past;
        // A distance beyond the end must be refused, not pulled back to the last point.
        EXPECT_FALSE(walk.pointAt(length * 1.01, past)) << c.name;
    }
}

TEST_F(PolylineWalkTest, ArcsOutsideThePlanAreLeftToTheCurve) {
    // A normal of (0, 0, -1) still keeps the arcs in a plane parallel to the plan, but mirrors
    // their sense, so it is declined too.
    EXPECT_FALSE(PolylineWalk(append(lightweight(false, AcGeVector3d(0, 0, -1)))).valid());
    EXPECT_FALSE(PolylineWalk(append(lightweight(false, AcGeVector3d(1, 0, 0)))).valid());
    EXPECT_FALSE(PolylineWalk(AcDbObjectId::kNull).valid());
}

}  // namespace
