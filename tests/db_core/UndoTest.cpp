// Undo by command: changes, creations and erasures put back, with the spatial index.
#include <gtest/gtest.h>
#include "TestSegment.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/SymbolLookup.h"

namespace {

// Each test gets a fresh database, so group counts and index hits start from nothing. What happens
// between beginGroup and endGroup becomes one undo step; the helpers close what they open, so the
// next open does not meet an object still in use.
class Undo : public ::testing::Test {
protected:
    AcDbDatabase db;
    // Bound to db, so it has to stay declared after it.
    zk::db::UndoManager& undo = db.undoManager();

    AcDbObjectId addSegment(AcGePoint3d a, AcGePoint3d b) {
        AcDbBlockTableRecord* ms = nullptr;
        EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* seg = new TestSegment(a, b);
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, seg), Acad::eOk);
        // Appending leaves the new entity open and owned by the database: it is closed here, not
        // deleted.
        seg->close();
        ms->close();
        return id;
    }
    void moveStart(AcDbObjectId id, AcGePoint3d p) {
        TestSegment* seg = nullptr;
        ASSERT_EQ(acdbOpenObject(seg, id, AcDb::kForWrite), Acad::eOk);
        seg->setStart(p);
        seg->close();
    }
    // Reads the object in memory through its stub, without opening it.
    AcGePoint3d startOf(AcDbObjectId id) { return TestSegment::cast(id.stub()->obj)->start(); }
    int hitsAt(double x, double y) {
        AcDbObjectIdArray hits;
        // A box of 0.2 by 0.2 around the point: for (80, 80) it runs from 79.9 to 80.1.
        db.entitiesInBox({x - 0.1, y - 0.1, x + 0.1, y + 0.1}, false, hits);
        return hits.length();
    }
    size_t modelSpaceCount() {
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead);
        size_t live = 0;
        // Erased ids are passed over, so the count is right whether or not an undone creation
        // stays in the list.
        for (const auto& id : ms->entityIds()) live += id.isErased() ? 0 : 1;
        ms->close();
        return live;
    }
};

TEST_F(Undo, ChangeRestoresFieldsAsBeforeTheCommand) {
    AcDbObjectId id = addSegment({0, 0, 0}, {1, 0, 0});
    undo.beginGroup(L"MOVE");
    moveStart(id, {50, 50, 0});
    moveStart(id, {80, 80, 0});  // a second change in the same command
    undo.endGroup();
    EXPECT_EQ(hitsAt(80, 80), 1);

    std::wstring name;
    ASSERT_TRUE(undo.undoLast(&name));
    EXPECT_EQ(name, L"MOVE");
    // Undo goes back to the state before the group, not to (50, 50, 0) between the two moves.
    EXPECT_EQ(startOf(id), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(hitsAt(80, 80), 0);
    // The moved segment's box began at x = 1, so a hit at 0.5 shows that the index holds the old
    // box again.
    EXPECT_EQ(hitsAt(0.5, 0), 1);
    // The segment was added outside a group, so no step is left.
    EXPECT_FALSE(undo.undoLast());
}

TEST_F(Undo, CreationIsTakenBackWithTheBlockList) {
    undo.beginGroup(L"LINE");
    AcDbObjectId id = addSegment({5, 5, 0}, {6, 6, 0});
    undo.endGroup();
    EXPECT_EQ(modelSpaceCount(), 1u);
    ASSERT_TRUE(undo.undoLast());
    // The id outlives the undone creation and reports its object as erased.
    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(modelSpaceCount(), 0u);
    EXPECT_EQ(hitsAt(5.5, 5.5), 0);
}

TEST_F(Undo, ErasureIsTakenBack) {
    AcDbObjectId id = addSegment({0, 0, 0}, {2, 2, 0});
    undo.beginGroup(L"ERASE");
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->erase();
    ent->close();
    undo.endGroup();
    EXPECT_EQ(hitsAt(1, 1), 0);
    ASSERT_TRUE(undo.undoLast());
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(hitsAt(1, 1), 1);
}

TEST_F(Undo, GroupsUndoneInReverseAndEmptyOnesLeaveNoStep) {
    AcDbObjectId id = addSegment({0, 0, 0}, {1, 0, 0});
    moveStart(id, {-1, 0, 0});  // outside any command: not recorded
    EXPECT_EQ(undo.groupCount(), 0u);
    for (double x : {10.0, 20.0}) {
        undo.beginGroup(L"MOVE");
        moveStart(id, {x, 0, 0});
        undo.endGroup();
    }
    undo.beginGroup(L"NOTHING");
    undo.endGroup();
    // Two moves count, the empty group does not; the next undo therefore goes from 20 to 10.
    EXPECT_EQ(undo.groupCount(), 2u);
    undo.undoLast();
    EXPECT_EQ(startOf(id), AcGePoint3d(10, 0, 0));
    undo.undoLast();
    // The unrecorded move stays: the start returns to -1, not to the 0 it was created with.
    EXPECT_EQ(startOf(id), AcGePoint3d(-1, 0, 0));
}

TEST_F(Undo, TableRecordsAndDictionariesComeBack) {
    // With true the layer is made if missing; with false, as below, it is only looked up. Made
    // before the group, it survives the undo.
    AcDbObjectId layerId = zk::db::recordByName(&db, AcDbDatabase::kLayer, L"Road", true);
    undo.beginGroup(L"-LAYER");
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
    layer->setName(L"Street");
    layer->setIsLocked(true);
    layer->setColor(AcCmColor::fromIndex(1));
    layer->close();

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* xrec = new AcDbXrecord();
    AcDbObjectId xrecId;
    nod->setAt(L"系统初始化", xrec, xrecId);
    xrec->close();
    nod->close();
    undo.endGroup();

    ASSERT_TRUE(undo.undoLast());
    // Both names are looked up, because undoing the rename must also put right the table's search
    // by name.
    EXPECT_EQ(zk::db::recordByName(&db, AcDbDatabase::kLayer, L"Road", false), layerId);
    EXPECT_TRUE(zk::db::recordByName(&db, AcDbDatabase::kLayer, L"Street", false).isNull());
    ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(layer->isLocked());
    EXPECT_EQ(layer->color().colorIndex(), 7);
    layer->close();
    ASSERT_EQ(db.getNamedObjectsDictionary(nod), Acad::eOk);
    EXPECT_FALSE(nod->has(L"系统初始化"));
    nod->close();
    // Removing the dictionary entry is not enough: the new record itself must be erased too.
    EXPECT_TRUE(xrecId.isErased());
}

}  // namespace
