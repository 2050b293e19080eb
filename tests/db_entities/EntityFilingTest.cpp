// Copies and DXF filing keep every field of every kind.
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include "EntityFixtures.h"
#include "db/AcDb2dPolyline.h"
#include "db/AcDbHatch.h"
#include "db/AcDbText.h"
#include "db/HostClasses.h"
#include "rx/AcRxClass.h"

namespace {

class FilingEveryKind : public testing::TestWithParam<EntityKind> {
protected:
    // The tests below ask a class to create a blank entity, so the classes are registered first.
    void SetUp() override { zk::db::registerHostClasses(); }
};

// Two ways of copying are held to the same result: clone makes its own object, while copyFrom
// fills a blank one that the class created.
TEST_P(FilingEveryKind, CloneAndCopyKeepEveryFieldAndSubEntity) {
    const auto original = GetParam().make();
    // The groups are recorded up front because the original is moved further down.
    const auto want = deepGroups(original.get());
    std::unique_ptr<AcDbEntity> cloned(AcDbEntity::cast(original->clone()));
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->isA(), original->isA());
    EXPECT_EQ(deepGroups(cloned.get()), want);

    std::unique_ptr<AcDbEntity> copied(AcDbEntity::cast(original->isA()->create()));
    ASSERT_EQ(copied->copyFrom(original.get()), Acad::eOk);
    EXPECT_EQ(deepGroups(copied.get()), want);
    // The copy holds copies: changing the original leaves it alone.
    original->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3)));
    // A vertex or attribute shared with the original would now show the shift by (1, 2, 3).
    EXPECT_EQ(deepGroups(copied.get()), want);
}

// This covers the entity's own groups alone. Vertices and attributes are separate records in a
// file, so they are not compared here.
TEST_P(FilingEveryKind, DxfRoundTripKeepsEveryField) {
    const auto original = GetParam().make();
    const auto groups = dxfGroupsOf(original.get());
    std::unique_ptr<AcDbEntity> read(AcDbEntity::cast(original->isA()->create()));
    ASSERT_EQ(readDxfGroups(read.get(), nullptr, groups), Acad::eOk);
    expectSameGroups(dxfGroupsOf(read.get()), groups);
    // Groups that the reader does not recognise are kept in extras. An entry there means that a
    // field was written but not understood on the way back.
    EXPECT_EQ(read->extras() ? read->extras()->kept.size() : 0u, 0u) << "every group was taken";
}

// R12 files have no subclass markers: every group arrives in one run.
TEST_P(FilingEveryKind, DxfWithoutSubclassMarkersReads) {
    const auto original = GetParam().make();
    auto groups = dxfGroupsOf(original.get());
    // Without the markers, a code used in two sections has to be told apart by its place or by the
    // kind of entity.
    std::erase_if(groups, [](const Group& g) { return g.code == 100; });
    std::unique_ptr<AcDbEntity> read(AcDbEntity::cast(original->isA()->create()));
    ASSERT_EQ(readDxfGroups(read.get(), nullptr, groups), Acad::eOk);
    auto again = dxfGroupsOf(read.get());
    // Writing puts the markers in again, so they are stripped from this side too before comparing.
    std::erase_if(again, [](const Group& g) { return g.code == 100; });
    expectSameGroups(again, groups);
}

INSTANTIATE_TEST_SUITE_P(Entities, FilingEveryKind, testing::ValuesIn(everyEntityKind()),
                         [](const testing::TestParamInfo<EntityKind>& i) {
                             std::string n = i.param.name;
                             // Spaces and commas are not allowed in gtest names: "2d polyline
                             // curve fit, tilted" becomes "2d_polyline_curve_fit__tilted".
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

TEST(EntityClasses, RegisteredUnderTheirRecordNames) {
    zk::db::registerHostClasses();
    // These are the names that stand in a DXF file, such as INSERT for a block reference, and each
    // must lead to a class that can create an entity.
    for (const ACHAR* name : {L"TEXT", L"HATCH", L"INSERT", L"POINT", L"SEQEND"}) {
        AcRxClass* cls = acrxFindClassByDxfName(name);
        ASSERT_NE(cls, nullptr);
        std::unique_ptr<AcRxObject> made(cls->create());
        EXPECT_NE(AcDbEntity::cast(made.get()), nullptr);
    }
    EXPECT_TRUE(AcDb2dPolyline::desc()->isDerivedFrom(AcDbCurve::desc()));
    EXPECT_EQ(AcDbVertex::desc()->create(), nullptr) << "the vertex base is abstract";
}

TEST(TextFiling, GroupsFollowTheReferenceOrder) {
    // The index counts from the top of the list in everyEntityKind, so an entry added or removed
    // before "text center top" would pick another sample.
    const auto t = everyEntityKind()[6].make();  // centred, top, mirrored in x
    const auto g = dxfGroupsOf(t.get());
    std::vector<int> codes;
    bool inText = false;
    for (const auto& x : g) {
        // The flag is set again at the second AcDbText marker, so codes from both sections are
        // gathered in one run. The markers themselves are left out.
        if (x.code == 100) inText = x.text == "AcDbText";
        else if (inText) codes.push_back(x.code);
    }
    EXPECT_EQ(codes, (std::vector<int>{39, 10, 20, 30, 40, 1, 50, 41, 51, 7, 71, 72, 11, 21, 31, 210, 220, 230, 73}));
    EXPECT_EQ(std::count(g.begin(), g.end(), Group{100, "AcDbText"}), 2) << "73 follows a second marker";
    // mirrorInX(true) in the sample is filed as 2.
    EXPECT_EQ(groupText(g, 71), "2");
    EXPECT_EQ(groupText(g, 1), "坐标 X=12.5%%d") << "control codes stay as written";
}

}  // namespace
