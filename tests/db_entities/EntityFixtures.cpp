/*
 * Builds the sample entities that the filing tests copy, write and read back, and supplies the
 * helpers that compare them. The samples are given varied field values, so that a field lost or
 * swapped on the way changes the list of DXF groups. Each maker returns a new entity outside any
 * drawing, which the caller owns until addToModelSpace hands it to a database. deepGroups turns an
 * entity and its sub-entities into one flat list, and expectSameGroups compares two lists of
 * groups, allowing for rounding in numbers.
 */
#include "EntityFixtures.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHatch.h"
#include "db/AcDbPoint.h"
#include "db/AcDbText.h"

namespace {

// The vertex and attribute samples do not go through here; the other makers do.
void commonProperties(AcDbEntity& e) {
    e.setColorIndex(3);
    e.setLinetypeScale(2.0);
    e.setLineWeight(AcDb::kLnWt035);
}

std::unique_ptr<AcDbEntity> polyline2d(AcDb::Poly2dType type, const AcGeVector3d& normal) {
    auto pl = std::make_unique<AcDb2dPolyline>();
    commonProperties(*pl);
    pl->setNormal(normal);
    pl->setElevation(1.5);
    pl->setThickness(0.25);
    pl->setDefaultStartWidth(0.5);
    pl->setDefaultEndWidth(0.75);
    pl->setLinetypeGenerationOn();
    const double xy[][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        // Each vertex differs from its neighbours: start widths run 0.5, 1.5, 2.5, 3.5 and
        // identifiers 7 to 10, while just the second has a bulge. A vertex lost or out of order
        // therefore shows up in the groups.
        auto* v = new AcDb2dVertex(AcGePoint3d(xy[i][0], xy[i][1], 0), i == 1 ? 0.5 : 0.0, 0.5 + i, 1.0 + i);
        v->setTangent(0.25 * i);
        // The tangent is on for the third vertex alone, although others hold an angle too, so the
        // flag and the value are tested apart.
        v->setTangentUsed(i == 2);
        v->setVertexIdentifier(i + 7);
        // The polyline owns the vertex from here on, so it is not deleted in this function.
        pl->appendVertex(v);
    }
    pl->makeClosed();
    if (type != AcDb::k2dSimplePoly) pl->setPolyType(type);
    return pl;
}

std::unique_ptr<AcDbEntity> polyline3d() {
    AcGePoint3dArray pts;
    for (const auto& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(5, 1, 2), AcGePoint3d(6, 7, 3), AcGePoint3d(-1, 4, 1)})
        pts.append(p);
    // The last argument closes the polyline.
    auto pl = std::make_unique<AcDb3dPolyline>(AcDb::k3dQuadSplinePoly, pts, Adesk::kTrue);
    commonProperties(*pl);
    return pl;
}

std::unique_ptr<AcDbEntity> text(AcDb::TextHorzMode h, AcDb::TextVertMode v) {
    // The text mixes Chinese characters with the control code %%d, so both the encoding and the
    // unexpanded code are put to the test.
    auto t = std::make_unique<AcDbText>(AcGePoint3d(1, 2, 3), L"坐标 X=12.5%%d");
    commonProperties(*t);
    t->setNormal(AcGeVector3d(0, 0.6, 0.8));
    t->setHeight(3.5);
    t->setRotation(0.3);
    t->setWidthFactor(0.8);
    t->setOblique(0.2);
    t->setThickness(0.5);
    t->mirrorInX(true);
    t->setHorizontalMode(h);
    t->setVerticalMode(v);
    // The alignment point differs from the position (1, 2, 3), so groups 10 and 11 cannot be
    // mistaken for each other.
    t->setAlignmentPoint(AcGePoint3d(20, 5, 3));
    return t;
}

// One hatch carries both forms of boundary: a loop of points with bulges, and a loop of separate
// edges. The flag changes the pattern type and name and leaves the rest alike.
std::unique_ptr<AcDbEntity> hatch(bool solid) {
    auto h = std::make_unique<AcDbHatch>();
    commonProperties(*h);
    h->setPattern(solid ? AcDbHatch::kPreDefined : AcDbHatch::kUserDefined, solid ? L"SOLID" : L"_USER");
    h->setAssociative(true);
    h->setElevation(2.0);
    h->setNormal(AcGeVector3d(0, 0.6, 0.8));
    h->setHatchStyle(AcDbHatch::kOuter);
    h->setPatternAngle(0.5);
    h->setPatternScale(2.5);
    h->setPatternDouble(true);
    AcGePoint2dArray pts;
    AcGeDoubleArray bulges;
    for (const auto& p : {AcGePoint2d(0, 0), AcGePoint2d(20, 0), AcGePoint2d(20, 20), AcGePoint2d(0, 20)}) pts.append(p);
    // There is one bulge for each point, and it belongs to the side that starts there. The 0.25
    // curves the right side, from (20, 0) to (20, 20).
    for (double b : {0.0, 0.25, 0.0, 0.0}) bulges.append(b);
    h->appendLoop(AcDbHatch::kExternal, pts, bulges);
    zk::db::HatchLoop edges;
    edges.type = AcDbHatch::kDefault;
    zk::db::HatchEdge line;
    line.type = AcDbHatch::kLine;
    line.a = AcGePoint2d(5, 5);
    line.b = AcGePoint2d(15, 5);
    zk::db::HatchEdge arc;
    arc.type = AcDbHatch::kCirArc;
    arc.a = AcGePoint2d(15, 10);
    arc.radius = 5;
    // Edge angles are in degrees. From the centre (15, 10) with radius 5, 270 is (15, 5), where
    // the line ends, and 90 is (15, 15).
    arc.startAngle = 270;
    arc.endAngle = 90;
    zk::db::HatchEdge ellipse;
    ellipse.type = AcDbHatch::kEllArc;
    // The ellipse is held as plain DXF groups instead of fields: centre (10, 15), major axis (5,
    // 0), ratio 0.5, from 0 to 180 degrees. It begins at (15, 15), where the arc ends.
    ellipse.groups = {{10, "10"}, {20, "15"}, {11, "5"}, {21, "0"}, {40, "0.5"}, {50, "0"}, {51, "180"}, {73, "1"}};
    edges.edges = {line, arc, ellipse};
    h->appendLoop(edges);
    return h;
}

std::unique_ptr<AcDbEntity> blockReference() {
    // The block id is null because the sample belongs to no database. A test that saves it to a
    // file has to set a block first.
    auto r = std::make_unique<AcDbBlockReference>(AcGePoint3d(3, 4, 5), AcDbObjectId::kNull);
    commonProperties(*r);
    r->setNormal(AcGeVector3d(0.6, 0, 0.8));
    // Three different scales, one of them negative, show up a swapped axis or a lost sign.
    r->setScaleFactors(AcGeScale3d(2, -3, 4));
    r->setRotation(0.7);
    r->setColumnCount(2);
    r->setRowCount(3);
    r->setColumnSpacing(12);
    r->setRowSpacing(8);
    // The attribute makes this a sample with a sub-entity, and the reference owns it from here on.
    r->appendAttribute(newAttribute(L"no", L"A-1", AcGePoint3d(3, 4, 5)));
    return r;
}

std::unique_ptr<AcDbEntity> point() {
    auto p = std::make_unique<AcDbPoint>(AcGePoint3d(7, 8, 9));
    commonProperties(*p);
    p->setThickness(1.25);
    p->setNormal(AcGeVector3d(0, 0.6, 0.8));
    p->setEcsRotation(0.4);
    return p;
}

}  // namespace

// The list is built once, on the first call, and holds makers and not entities, so each test gets
// an entity of its own. The order matters: TextFiling picks a sample by its index.
const std::vector<EntityKind>& everyEntityKind() {
    static const std::vector<EntityKind> kinds = {
        {"2d polyline", [] { return polyline2d(AcDb::k2dSimplePoly, AcGeVector3d(0, 0, 1)); }},
        {"2d polyline curve fit, tilted", [] { return polyline2d(AcDb::k2dFitCurvePoly, AcGeVector3d(0, 0.6, 0.8)); }},
        {"2d polyline cubic spline", [] { return polyline2d(AcDb::k2dCubicSplinePoly, AcGeVector3d(0, 0, 1)); }},
        {"2d vertex", [] {
             auto v = std::make_unique<AcDb2dVertex>(AcGePoint3d(1, 2, 3), 0.5, 1.5, 2.5, 0.75, 9);
             v->setVertexType(AcDb::k2dSplineCtlVertex);
             v->setTangentUsed(true);
             return std::unique_ptr<AcDbEntity>(std::move(v));
         }},
        {"3d polyline quad spline", polyline3d},
        {"3d vertex", [] {
             auto v = std::make_unique<AcDb3dPolylineVertex>(AcGePoint3d(1, 2, 3));
             v->setVertexType(AcDb::k3dControlVertex);
             return std::unique_ptr<AcDbEntity>(std::move(v));
         }},
        {"text center top", [] { return text(AcDb::kTextCenter, AcDb::kTextTop); }},
        {"text fit", [] { return text(AcDb::kTextFit, AcDb::kTextBase); }},
        {"pattern hatch", [] { return hatch(false); }},
        {"solid hatch", [] { return hatch(true); }},
        {"block reference", blockReference},
        {"point", point},
        {"attribute", [] { return std::unique_ptr<AcDbEntity>(newAttribute(L"NO", L"J1", AcGePoint3d(1, 2, 0))); }},
    };
    return kinds;
}

// The caller owns the result until it is passed to appendAttribute or held in a smart pointer. The
// field length 6, the middle alignment and the lock flag turn up in the groups that the attribute
// tests expect.
AcDbAttribute* newAttribute(const ACHAR* tag, const ACHAR* value, const AcGePoint3d& at) {
    auto* attr = new AcDbAttribute(at, value, tag);
    attr->setHeight(2.5);
    attr->setFieldLength(6);
    attr->setLockPositionInBlock(true);
    attr->setHorizontalMode(AcDb::kTextCenter);
    attr->setVerticalMode(AcDb::kTextVertMid);
    attr->setAlignmentPoint(at);
    return attr;
}

// Takes over an entity that is in no database yet. Both the entity and the model space record are
// closed before returning, so the caller must open the entity again by the returned id to change
// it.
AcDbObjectId addToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    ms->close();
    return id;
}

std::vector<Group> deepGroups(const AcDbEntity* entity) {
    std::vector<Group> out = dxfGroupsOf(entity);
    AcDbObjectIterator* it = nullptr;
    if (auto* p = AcDb2dPolyline::cast(entity)) it = p->vertexIterator();
    else if (auto* p3 = AcDb3dPolyline::cast(entity)) it = p3->vertexIterator();
    else if (auto* r = AcDbBlockReference::cast(entity)) it = r->attributeIterator();
    // Kinds without sub-entities never get an iterator, and their own groups are the whole answer.
    if (it == nullptr) return out;
    for (it->start(); !it->done(); it->step()) {
        // The separator marks where each sub-entity begins, so a group that slipped from one
        // vertex to the next would not go unnoticed.
        out.push_back({0, "SUB"});
        auto groups = dxfGroupsOf(it->entity());
        out.insert(out.end(), groups.begin(), groups.end());
    }
    delete it;
    return out;
}

void expectSameGroups(const std::vector<Group>& actual, const std::vector<Group>& expected) {
    auto listing = [](const std::vector<Group>& g) {
        std::string s;
        for (const auto& x : g) s += std::to_string(x.code) + "=" + x.text + " ";
        return s;
    };
    // A difference in length ends the check here with both lists printed, which also keeps the
    // loop below within both of them.
    ASSERT_EQ(actual.size(), expected.size()) << "actual:   " << listing(actual) << "\nexpected: " << listing(expected);
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].code, expected[i].code) << "group " << i;
        if (actual[i].text == expected[i].text) continue;
        char* endA = nullptr;
        char* endE = nullptr;
        const double a = std::strtod(actual[i].text.c_str(), &endA), e = std::strtod(expected[i].text.c_str(), &endE);
        // Both texts must be numbers to their very end, so "2.5" can match "2.50" but "12a" cannot
        // match "12". An empty text needs its own test, because strtod stops at its end at once
        // and would pass it as 0.
        const bool numbers = *endA == 0 && *endE == 0 && !actual[i].text.empty();
        // The tolerance is relative above 1 and absolute below: 1000 may differ by 1e-9, and 0.001
        // by 1e-12.
        EXPECT_TRUE(numbers && std::abs(a - e) <= 1e-12 * std::max(1.0, std::abs(e)))
            << "group " << i << " (" << actual[i].code << "): " << actual[i].text << " vs " << expected[i].text;
    }
}
