/*
 * Checks the tests that tell lines and polylines apart and the one that decides whether a point
 * lies within a closed outline. Both work from object ids and answer 1 or 0.
 */
#include "ArxBase/ArxJudgeClass.h"
#include "SupportFixture.h"
#include "db/entities/AcDb2dPolyline.h"
#include "db/entities/AcDb3dPolyline.h"
#include "db/entities/AcDbCircle.h"

namespace {

using ArxJudgeClassTest = SupportTest;

TEST_F(ArxJudgeClassTest, KindsOfEntities) {
    AcGePoint3dArray pts;
    pts.append({0, 0, 0});
    pts.append({1, 1, 0});
    // The three polyline classes all count as polylines, a circle is neither kind, and a null id
    // answers 0 to both questions.
    struct Case {
        AcDbObjectId id;
        int polyline, line;
    } cases[] = {
        {addLine({0, 0, 0}, {1, 0, 0}), 0, 1},
        {addPolyline({{0, 0}, {1, 0}}, false), 1, 0},
        {append(new AcDb2dPolyline(AcDb::k2dSimplePoly, pts)), 1, 0},
        {append(new AcDb3dPolyline(AcDb::k3dSimplePoly, pts)), 1, 0},
        {append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0)), 0, 0},
        {AcDbObjectId::kNull, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsPolyline(c.id), c.polyline);
        EXPECT_EQ(ArxJudgeClass::Arx_JudgeIsAcDbLine(c.id), c.line);
    }
}

TEST_F(ArxJudgeClassTest, PointInsideAnOutlineWithArcs) {
    // The right side bulges out to x = 15 (centre (10, 5), radius 5).
    const AcDbObjectId outline = addPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, {0, 1, 0, 0});
    // With radius 5 about the origin, (3, 3) is about 4.24 from the centre and inside, while (4,
    // 4) is about 5.66 away and outside, though it fits the circle's bounding box.
    const AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5.0));
    struct Case {
        AcGePoint3d p;
        AcDbObjectId outline;
        int inside;
    } cases[] = {
        {{5, 5, 0}, outline, 1},   {{12, 5, 0}, outline, 1},  // in the bulge
        {{14, 8, 0}, outline, 0},  {{16, 5, 0}, outline, 0}, {{-1, 5, 0}, outline, 0},
        {{10, 0, 0}, outline, 1},  // on the boundary
        {{5, 5, 99}, outline, 1},  // judged in plan
        {{3, 3, 0}, circle, 1},    {{4, 4, 0}, circle, 0},
        {{0, 0, 0}, addLine({-1, -1, 0}, {1, 1, 0}), 0},  // a line is no outline
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArxJudgeClass::Arx_JudgePointInRegion(c.p, c.outline), c.inside) << c.p.x << "," << c.p.y;
}

}  // namespace
