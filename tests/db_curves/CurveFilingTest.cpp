// Copies and DXF filing keep every field of every curve kind.
#include <gtest/gtest.h>
#include <algorithm>
#include "CurveFixtures.h"
#include "db/BinaryFiler.h"
#include "db/HostClasses.h"
#include "db_core/MemoryDxfFiler.h"

namespace {

// Each TEST_P below runs once per entry of everyCurveKind(), so a kind added to that list is
// covered here with no further code.
class FilingEveryKind : public testing::TestWithParam<CurveKind> {};

TEST_P(FilingEveryKind, CloneAndCopyKeepEveryField) {
    const auto original = GetParam().make();
    // Taken at 17 significant digits, where two different doubles never print alike, so equal text
    // means equal fields.
    const std::string want = describe(*original);

    // The unique_ptr takes over the new object; a clone that is not a curve would cast to null and
    // stop at the assertion below.
    std::unique_ptr<AcDbCurve> cloned(AcDbCurve::cast(original->clone()));
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->isA(), original->isA());
    EXPECT_EQ(describe(*cloned), want);

    // create() starts from a default object of the same class, so any field that matches
    // afterwards must have come through copyFrom.
    std::unique_ptr<AcDbCurve> copied(AcDbCurve::cast(original->isA()->create()));
    ASSERT_EQ(copied->copyFrom(original.get()), Acad::eOk);
    EXPECT_EQ(describe(*copied), want);
}

TEST_P(FilingEveryKind, UndoSnapshotRestoresEveryField) {
    const auto obj = GetParam().make();
    const std::string want = describe(*obj);
    // The snapshot has to be taken before the edits below, since it holds the state that
    // restoreSnapshot brings back.
    const auto snap = zk::db::snapshotOf(obj.get());
    obj->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 6, 7)));
    obj->setColorIndex(1);
    // Guards against an empty success: if the move and the colour change from 3 to 1 left the text
    // alone, the restore would prove nothing.
    ASSERT_NE(describe(*obj), want);
    ASSERT_EQ(zk::db::restoreSnapshot(obj.get(), snap), Acad::eOk);
    EXPECT_EQ(describe(*obj), want);
}

TEST_P(FilingEveryKind, DxfRoundTripKeepsEveryField) {
    const auto original = GetParam().make();
    const auto groups = dxfGroupsOf(original.get());
    std::unique_ptr<AcDbCurve> read(AcDbCurve::cast(original->isA()->create()));
    // The groups go into a default object, so a field the writer left out or the reader missed
    // shows up as its default in the text below.
    ASSERT_EQ(readDxfGroups(read.get(), nullptr, groups), Acad::eOk);
    // Arc angles pass through degrees: the last digit may move.
    EXPECT_EQ(describe(*read, 15), describe(*original, 15));
}

// R12 files have no subclass markers: every group arrives in one run.
TEST_P(FilingEveryKind, DxfWithoutSubclassMarkersReads) {
    const auto original = GetParam().make();
    auto groups = dxfGroupsOf(original.get());
    // Only the markers go; erase_if keeps the other groups in their order, which matters for the
    // repeated 10/20 pairs of a polyline.
    std::erase_if(groups, [](const Group& g) { return g.code == 100; });
    std::unique_ptr<AcDbCurve> read(AcDbCurve::cast(original->isA()->create()));
    ASSERT_EQ(readDxfGroups(read.get(), nullptr, groups), Acad::eOk);
    EXPECT_EQ(describe(*read, 15), describe(*original, 15));
    // Groups that no reader takes end up in extras(), and a null extras() counts as none kept.
    EXPECT_EQ(read->extras() ? read->extras()->kept.size() : 0u, 0u) << "every group was taken";
}

INSTANTIATE_TEST_SUITE_P(Curves, FilingEveryKind, testing::ValuesIn(everyCurveKind()),
                         [](const testing::TestParamInfo<CurveKind>& i) {
                             // Test names may hold only letters, digits and underscores, so
                             // "constant-width polyline" becomes "constant_width_polyline". Two
                             // kinds must not become the same name after this replacement.
                             std::string n = i.param.name;
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

TEST(CurveClasses, RegisteredUnderTheirRecordNames) {
    // Registered here so that the lookups do not rest on an earlier test having done it.
    zk::db::registerCurveClasses();
    const std::pair<const ACHAR*, AcRxClass*> table[] = {{L"LINE", AcDbLine::desc()},     {L"RAY", AcDbRay::desc()},
                                                         {L"CIRCLE", AcDbCircle::desc()}, {L"ARC", AcDbArc::desc()},
                                                         {L"LWPOLYLINE", AcDbPolyline::desc()}};
    for (const auto& [name, cls] : table) {
        EXPECT_EQ(acrxFindClassByDxfName(name), cls);
        EXPECT_TRUE(cls->isDerivedFrom(AcDbCurve::desc()));
    }
    EXPECT_EQ(AcDbCurve::desc()->create(), nullptr) << "the curve interface is abstract";
}

// Returns everything after the first such marker up to the end of the list, later subclasses
// included. A missing marker gives an empty list, which the callers' size or content checks then
// report.
std::vector<Group> afterMarker(const std::vector<Group>& groups, const std::string& marker) {
    auto it = std::find(groups.begin(), groups.end(), Group{100, marker});
    return it == groups.end() ? std::vector<Group>{} : std::vector<Group>(it + 1, groups.end());
}

TEST(CurveDxf, ArcAnglesAreDegreesInTheirOwnSubclass) {
    // The angles are given in radians: pi/6 is 30 degrees and 1.5 pi is 270.
    AcDbArc arc(AcGePoint3d(1, 2, 0), 3.0, M_PI / 6, 1.5 * M_PI);
    const auto own = afterMarker(dxfGroupsOf(&arc), "AcDbArc");
    // Exactly two groups: centre and radius must come before the AcDbArc marker, not after it.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].code, 50);
    EXPECT_NEAR(std::stod(own[0].text), 30.0, 1e-12);
    EXPECT_EQ(own[1].code, 51);
    EXPECT_NEAR(std::stod(own[1].text), 270.0, 1e-12);

    // Angles beyond a turn, or negative, read as their equivalent in [0, 2pi).
    AcDbArc read;
    // -90 + 360 = 270 degrees, which is 1.5 pi, and 450 - 360 = 90 degrees, which is 0.5 pi.
    readDxfGroups(&read, nullptr, {{10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}, {50, "-90"}, {51, "450"}});
    EXPECT_NEAR(read.startAngle(), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(read.endAngle(), 0.5 * M_PI, 1e-12);
}

TEST(CurveDxf, DefaultThicknessAndNormalAreLeftOut) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    const auto own = afterMarker(dxfGroupsOf(&line), "AcDbLine");
    std::vector<int> codes;
    for (const auto& g : own) codes.push_back(g.code);
    // Comparing the whole list of codes makes any extra group fail, whichever field it belongs to.
    EXPECT_EQ(codes, (std::vector<int>{10, 20, 30, 11, 21, 31}));
}

TEST(CurveDxf, UnknownGroupsAreWrittenBackInTheirSubclass) {
    AcDbLine line;
    // The unknown 1071 stands between the start and end points, so the reader must carry on after
    // it to get the end point right.
    readDxfGroups(&line, nullptr,
                  {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "1"}, {20, "2"}, {30, "0"}, {1071, "x"},
                   {11, "3"}, {21, "4"}, {31, "0"}});
    EXPECT_TRUE(line.endPoint().isEqualTo(AcGePoint3d(3, 4, 0)));
    const auto own = afterMarker(dxfGroupsOf(&line), "AcDbLine");
    ASSERT_FALSE(own.empty());
    // The kept group comes back behind the line's own groups, not at the place where it was read.
    EXPECT_EQ(own.back(), (Group{1071, "x"}));
}

TEST(PolylineDxf, GroupsFollowTheReferenceOrder) {
    auto p = sampleArcPolyline();
    p->setClosed(true);
    p->setPlinegen(true);
    p->setElevation(2);
    const auto own = afterMarker(dxfGroupsOf(p.get()), "AcDbPolyline");
    std::vector<int> codes;
    for (const auto& g : own) codes.push_back(g.code);
    // Four vertices give four 10/20 pairs, and the one 42 follows the second pair because only
    // vertex 1 has a bulge. The widths were never set apart, so a single 43 stands for all of
    // them.
    EXPECT_EQ(codes, (std::vector<int>{90, 70, 43, 38, 10, 20, 10, 20, 42, 10, 20, 10, 20}));
    EXPECT_EQ(own[0].text, "4");
    // 129 = 1 for closed + 128 for linetype generation.
    EXPECT_EQ(own[1].text, "129");
}

TEST(PolylineDxf, VertexWidthsAndConstantWidth) {
    // A vertex without 40/41 has the constant width; one with them has its own.
    AcDbPolyline p;
    // Each 10 opens a new vertex, so the 40, 41 and 42 here belong to the second one, at (1,0).
    readDxfGroups(&p, nullptr,
                  {{100, "AcDbPolyline"}, {90, "3"}, {70, "0"}, {43, "0.5"}, {10, "0"}, {20, "0"}, {10, "1"},
                   {20, "0"}, {40, "2"}, {41, "3"}, {42, "0.5"}, {10, "2"}, {20, "0"}});
    ASSERT_EQ(p.numVerts(), 3u);
    double s = 0, e = 0, b = 0;
    p.getWidthsAt(0, s, e);
    EXPECT_EQ(s, 0.5);
    EXPECT_EQ(e, 0.5);
    p.getWidthsAt(1, s, e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, 3);
    p.getWidthsAt(2, s, e);
    EXPECT_EQ(s, 0.5);
    p.getBulgeAt(1, b);
    EXPECT_EQ(b, 0.5);
    double cw = 0;
    EXPECT_EQ(p.getConstantWidth(cw), Acad::eNotApplicable);

    // Variable widths are written per vertex, and no constant width.
    const auto own = afterMarker(dxfGroupsOf(&p), "AcDbPolyline");
    EXPECT_EQ(std::count(own.begin(), own.end(), Group{43, "0.5"}), 0);
    // Once one vertex differs, the start width is written for all three, including the two that
    // still have 0.5.
    EXPECT_EQ(std::count_if(own.begin(), own.end(), [](const Group& g) { return g.code == 40; }), 3);
}

TEST(PolylineDxf, StrayVertexGroupsAreKeptNotApplied) {
    AcDbPolyline p;
    // The 42 and 40 arrive before the first 10, when there is no vertex yet to take them.
    readDxfGroups(&p, nullptr, {{100, "AcDbPolyline"}, {90, "1"}, {42, "0.5"}, {40, "1"}, {10, "3"}, {20, "4"}});
    ASSERT_EQ(p.numVerts(), 1u);
    // Starts at 1 so that the zero checked below must have been written by getBulgeAt.
    double b = 1;
    p.getBulgeAt(0, b);
    EXPECT_EQ(b, 0.0);
    ASSERT_NE(p.extras(), nullptr);
    EXPECT_EQ(p.extras()->kept.front().groups.size(), 2u);
}

}  // namespace
