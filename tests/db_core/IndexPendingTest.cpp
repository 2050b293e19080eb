// New entities reach the spatial index at its next use: whether they go in one by one or the
// tree is packed again, a query finds every new entity where it was last closed, and none that
// was erased before.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "TestSegment.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"

namespace {

// A unit segment at (10 i, 0) in model space.
AcDbObjectId addSegmentAt(AcDbDatabase& db, int i) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* seg = new TestSegment({10.0 * i, 0, 0}, {10.0 * i + 1, 1, 0});
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, seg), Acad::eOk);
    seg->close();
    ms->close();
    return id;
}

std::set<AcDbObjectId> hitsIn(AcDbDatabase& db, double minX, double maxX) {
    AcDbObjectIdArray hits;
    db.entitiesInBox({minX, -1, maxX, 2}, false, hits);
    return {hits.begin(), hits.end()};
}

struct PendingCase {
    const char* name;
    int indexedBefore;  // entities put in the index (by a query) before the new ones
    int added;
};

class IndexPending : public ::testing::TestWithParam<PendingCase> {};

TEST_P(IndexPending, NewEntitiesAreFoundWhereTheyWereLastClosed) {
    const PendingCase& c = GetParam();
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < c.indexedBefore; ++i) ids.push_back(addSegmentAt(db, i));
    hitsIn(db, -1e9, 1e9);
    for (int i = c.indexedBefore; i < c.indexedBefore + c.added; ++i) ids.push_back(addSegmentAt(db, i));

    // Before the next query: the last new one is stretched far to the left, the one before it
    // is erased.
    const AcDbObjectId moved = ids.back(), erased = ids[ids.size() - 2];
    TestSegment* seg = nullptr;
    ASSERT_EQ(acdbOpenObject(seg, moved, AcDb::kForWrite), Acad::eOk);
    seg->setStart({-5000, 0, 0});
    seg->close();
    ASSERT_EQ(acdbOpenObject(seg, erased, AcDb::kForWrite), Acad::eOk);
    seg->erase();
    seg->close();

    std::set<AcDbObjectId> wanted(ids.begin(), ids.end() - 2);
    wanted.insert(moved);
    EXPECT_EQ(hitsIn(db, -1, 1e9), wanted);
    EXPECT_EQ(hitsIn(db, -5001, -4999), std::set<AcDbObjectId>{moved});
    // Once in, an entity's box follows it as before.
    ASSERT_EQ(acdbOpenObject(seg, moved, AcDb::kForWrite), Acad::eOk);
    seg->setStart({-3000, 0, 0});
    seg->close();
    EXPECT_TRUE(hitsIn(db, -5001, -4999).empty());
    EXPECT_EQ(hitsIn(db, -3001, -2999), std::set<AcDbObjectId>{moved});
}

INSTANTIATE_TEST_SUITE_P(, IndexPending,
                         ::testing::Values(PendingCase{"into_an_empty_index", 0, 5},
                                           PendingCase{"one_by_one_into_a_larger_index", 100, 5},
                                           PendingCase{"packed_with_as_many_again", 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A new entity whose box is not finite is measured at the query and left out of the index;
// the others still go in.
TEST(IndexPendingRefusal, NewEntityWithoutAFiniteBoxIsLeftOut) {
    AcDbDatabase db;
    const AcDbObjectId kept = addSegmentAt(db, 0), infinite = addSegmentAt(db, 1);
    TestSegment* seg = nullptr;
    ASSERT_EQ(acdbOpenObject(seg, infinite, AcDb::kForWrite), Acad::eOk);
    seg->setStart({std::numeric_limits<double>::infinity(), 0, 0});
    seg->close();
    EXPECT_EQ(hitsIn(db, -1e300, 1e300), std::set<AcDbObjectId>{kept});
    // Made finite again, it goes in at the next query.
    ASSERT_EQ(acdbOpenObject(seg, infinite, AcDb::kForWrite), Acad::eOk);
    seg->setStart({10, 0, 0});
    seg->close();
    EXPECT_EQ(hitsIn(db, -1e300, 1e300), (std::set<AcDbObjectId>{kept, infinite}));
}

// An indexed entity whose box stops being finite leaves the index, and comes back where it is
// once finite again: no stale box of it is kept.
TEST(IndexPendingRefusal, IndexedEntityWithoutAFiniteBoxLeavesAndComesBack) {
    AcDbDatabase db;
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 50; ++i) ids.push_back(addSegmentAt(db, i));
    db.rebuildSpatialIndex();  // packed from the slots, as after reading a file
    EXPECT_EQ(hitsIn(db, -1e300, 1e300).size(), 50u);
    TestSegment* seg = nullptr;
    ASSERT_EQ(acdbOpenObject(seg, ids[20], AcDb::kForWrite), Acad::eOk);
    seg->setStart({std::numeric_limits<double>::infinity(), 0, 0});
    seg->close();
    EXPECT_EQ(hitsIn(db, -1e300, 1e300).count(ids[20]), 0u);
    ASSERT_EQ(acdbOpenObject(seg, ids[20], AcDb::kForWrite), Acad::eOk);
    seg->setStart({-3000, 0, 0});
    seg->close();
    EXPECT_EQ(hitsIn(db, -3001, -2999), std::set<AcDbObjectId>{ids[20]});
    EXPECT_EQ(hitsIn(db, -1e300, 1e300).size(), 50u);
}

}  // namespace
