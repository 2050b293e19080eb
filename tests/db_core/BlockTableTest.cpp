// Block definitions: appending entities, iteration, erasing with their entities, BLOCK groups.
#include <gtest/gtest.h>
#include "MemoryDxfFiler.h"
#include "TestSegment.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/SymbolLookup.h"

namespace {

// Returns with both the record and the table closed, so the caller can open the new definition
// itself. The checks are EXPECT because ASSERT leaves with a bare return, which a function giving
// back an id cannot use.
AcDbObjectId addBlock(AcDbDatabase& db, const wchar_t* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbBlockTableRecord();
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

// Opens and closes the block around a single append, so the block must not be open elsewhere when
// this is called. The entity is closed too, yet the tests go on reading through their pointer,
// since the database keeps the object.
AcDbObjectId append(AcDbObjectId blockId, AcDbEntity* ent) {
    AcDbBlockTableRecord* rec = nullptr;
    EXPECT_EQ(acdbOpenObject(rec, blockId, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(rec->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    rec->close();
    return id;
}

std::vector<AcDbObjectId> iterate(AcDbObjectId blockId, bool skipDeleted) {
    AcDbBlockTableRecord* rec = nullptr;
    EXPECT_EQ(acdbOpenObject(rec, blockId, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    // The same skipDeleted goes to newIterator and to every step. With different values the
    // starting entity and the later ones would be picked by different rules.
    rec->newIterator(it, true, skipDeleted);
    std::vector<AcDbObjectId> ids;
    for (; !it->done(); it->step(true, skipDeleted)) {
        AcDbEntity* ent = nullptr;
        // The last argument lets an erased entity be opened. Without it the walk with skipDeleted
        // false would fail at the first erased one.
        EXPECT_EQ(it->getEntity(ent, AcDb::kForRead, true), Acad::eOk);
        ids.push_back(ent->objectId());
        ent->close();
    }
    delete it;
    rec->close();
    return ids;
}

// The object is opened even when already erased, which erase(id, false) needs to bring it back.
// ASSERT is allowed in a void function, but a failure leaves only this helper and the calling test
// runs on.
void erase(AcDbObjectId id, bool erasing = true) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(obj->erase(erasing), Acad::eOk);
    obj->close();
}

TEST(AppendEntity, JoinsDatabaseOwnerAndModelSpaceIndex) {
    AcDbDatabase db;
    auto* seg = new TestSegment({0, 0, 0}, {10, 5, 0});
    AcDbObjectId id = append(db.modelSpaceId(), seg);
    EXPECT_EQ(seg->database(), &db);
    EXPECT_EQ(seg->ownerId(), db.modelSpaceId());
    EXPECT_EQ(seg->layerId(), db.clayer());  // no layer given: the current one
    EXPECT_EQ(iterate(db.modelSpaceId(), true), std::vector<AcDbObjectId>{id});

    AcDbObjectIdArray hits;
    // The box spans x 4 to 6 and y 1 to 3. The segment has y = x / 2, so it enters at (4, 2) and
    // leaves at (6, 3): a hit although both its ends lie outside.
    db.entitiesInBox({4, 1, 6, 3}, false, hits);
    ASSERT_EQ(hits.length(), 1);
    EXPECT_EQ(hits[0], id);

    // Entities of other blocks are not in the index.
    auto* inBlock = new TestSegment({0, 0, 0}, {10, 5, 0});
    // Same coordinates as the model space segment, so an index that also took in block contents
    // would give two hits below.
    append(addBlock(db, L"Tree"), inBlock);
    // Emptied first, so that the length checked next counts the second query alone.
    hits.setLogicalLength(0);
    db.entitiesInBox({4, 1, 6, 3}, false, hits);
    EXPECT_EQ(hits.length(), 1);
}

TEST(AppendEntity, Refusals) {
    AcDbDatabase db;
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // On the stack, so no append may take it in. Each attempt with it below is expected to be
    // refused, and the last check confirms that it joined no database.
    TestSegment seg;
    EXPECT_EQ(rec->appendAcDbEntity(&seg), Acad::eNotOpenForWrite);
    // The record is still open for read only, yet the null pointer is what gets reported: that
    // error takes precedence over the open mode.
    EXPECT_EQ(rec->appendAcDbEntity(nullptr), Acad::eNullEntityPointer);
    rec->close();

    // The record had to be closed above, because append opens model space for write itself.
    AcDbObjectId id = append(db.modelSpaceId(), new TestSegment());
    ASSERT_EQ(acdbOpenObject(rec, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbEntity* resident = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(resident, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(rec->appendAcDbEntity(resident), Acad::eAlreadyInDb);
    resident->close();
    rec->close();

    AcDbBlockTableRecord loose;
    loose.setName(L"Loose");
    // The record has a name but was never added to a block table, so it has no database for the
    // entity to join.
    EXPECT_EQ(loose.appendAcDbEntity(&seg), Acad::eNotInDatabase);
    EXPECT_FALSE(seg.isDatabaseResident());
}

TEST(BlockIterator, SkipsErasedEntitiesAndSeeks) {
    AcDbDatabase db;
    AcDbObjectId block = addBlock(db, L"Mark");
    AcDbObjectId a = append(block, new TestSegment());
    AcDbObjectId b = append(block, new TestSegment());
    AcDbObjectId c = append(block, new TestSegment());
    erase(b);
    EXPECT_EQ(iterate(block, true), (std::vector<AcDbObjectId>{a, c}));
    // Erasing b leaves it in its place in the block's order; only the iterator's setting decides
    // whether it is seen.
    EXPECT_EQ(iterate(block, false), (std::vector<AcDbObjectId>{a, b, c}));

    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    // Starting at the end gives c, and one step back lands on a, passing over the erased b.
    rec->newIterator(it, false);  // from the end, backwards
    AcDbObjectId id;
    it->getEntityId(id);
    EXPECT_EQ(id, c);
    it->step(false);
    it->getEntityId(id);
    EXPECT_EQ(id, a);
    // seek goes to the entity it is given even when that one is erased and stepping would pass it
    // over.
    EXPECT_EQ(it->seek(b), Acad::eOk);
    it->getEntityId(id);
    EXPECT_EQ(id, b);
    // From b the first step back reaches a and the second runs off the front, which leaves the
    // iterator done.
    it->step(false);
    it->step(false);
    EXPECT_TRUE(it->done());
    EXPECT_EQ(it->getEntityId(id), Acad::eInvalidIndex);
    delete it;
    rec->close();
}

TEST(BlockErase, TakesEntitiesAlongAndBack) {
    AcDbDatabase db;
    AcDbObjectId block = addBlock(db, L"Tree");
    AcDbObjectId a = append(block, new TestSegment());
    AcDbObjectId b = append(block, new TestSegment());
    erase(block);
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(b.isErased());
    AcDbBlockTableRecord* rec = nullptr;
    // The erased record can still be opened by asking for erased objects, which is how its BLOCK
    // entity is seen to have gone with it.
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(rec->blockBeginId().isErased());
    rec->close();
    EXPECT_TRUE(zk::db::recordByName(&db, AcDbDatabase::kBlock, L"Tree", false).isNull());

    // Restoring the definition alone must restore its entities; nothing here touches a or b
    // directly.
    erase(block, false);
    EXPECT_FALSE(a.isErased());
    EXPECT_FALSE(b.isErased());
}

TEST(BlockErase, RefusedWholeWhenAnEntityIsBusy) {
    AcDbDatabase db;
    AcDbObjectId block = addBlock(db, L"Tree");
    AcDbObjectId a = append(block, new TestSegment());
    AcDbObjectId b = append(block, new TestSegment());
    // The second entity is the one held open. Since a comes before it, an erase that worked
    // through the entities and stopped at b would leave a erased.
    AcDbEntity* busy = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(busy, b, AcDb::kForRead), Acad::eOk);

    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
    // The error is the one that kept b from being erased, passed on by the record. The record
    // itself must then stay unerased as well.
    EXPECT_EQ(rec->erase(), Acad::eWasOpenedForRead);
    rec->close();
    busy->close();
    EXPECT_FALSE(block.isErased());
    EXPECT_FALSE(a.isErased());
    // With the record and b closed, anything still listed here would be an entity the refused
    // erase had opened and not closed.
    EXPECT_TRUE(db.openObjects().empty());
}

TEST(BlockBeginGroups, CarryTheDefinitionFields) {
    AcDbDatabase db;
    AcDbObjectId block = addBlock(db, L"Well");
    AcDbBlockTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForWrite), Acad::eOk);
    rec->setOrigin({1, 2, 3});
    rec->setComments(L"井");
    // Taken while the record is open; the BLOCK entity is then opened by this id on its own.
    AcDbObjectId beginId = rec->blockBeginId();
    rec->close();

    AcDbEntity* begin = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(begin, beginId, AcDb::kForRead), Acad::eOk);
    auto groups = dxfGroupsOf(begin);
    begin->close();
    EXPECT_EQ(groupText(groups, 2), "Well");
    EXPECT_EQ(groupText(groups, 3), "Well");
    // Group 30 is the z of the origin (1, 2, 3). The filer writes doubles with %.17g, so a whole
    // number has no decimal point.
    EXPECT_EQ(groupText(groups, 30), "3");
    EXPECT_EQ(groupText(groups, 4), "井");
    EXPECT_EQ(groupText(groups, 8), "0");

    // The groups read into another drawing's BLOCK make it its definition's beginning and set
    // the definition's fields.
    AcDbDatabase other;
    AcDbObjectId otherBlock = addBlock(other, L"Well");
    for (auto& g : groups) {
        // Group 330 holds the owner's handle from the first drawing. It has to name the record in
        // the other drawing, or the BLOCK would look for its definition under a foreign handle.
        if (g.code == 330) g.text = otherBlock.handle().hex();
        // The value 2 sets the attribute definitions bit. No attribute definition was added to
        // either block, so the flag checked below can only come from this group.
        if (g.code == 70) g.text = "2";
    }
    auto* read = new AcDbBlockBegin();
    AcDbObjectId readId;
    // Added before reading, so that the BLOCK is already in the database when it looks up its
    // definition and has an id to give it.
    ASSERT_EQ(other.addAcDbObject(readId, read), Acad::eOk);
    readDxfGroups(read, &other, groups);
    read->close();
    AcDbBlockTableRecord* r = nullptr;
    ASSERT_EQ(acdbOpenObject(r, otherBlock, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(r->blockBeginId(), readId);
    EXPECT_EQ(r->origin(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(r->comments(), L"井");
    EXPECT_TRUE(r->hasAttributeDefinitions());
    r->close();
}

// R12 files have no block records: the BLOCK names its definition, made when missing.
TEST(BlockBeginGroups, WithoutOwnerFindOrMakeTheDefinition) {
    AcDbDatabase db;
    auto* begin = new AcDbBlockBegin();
    AcDbObjectId beginId;
    ASSERT_EQ(db.addAcDbObject(beginId, begin), Acad::eOk);
    // No 330 group here, so the name in group 2 is all there is to find the definition by. The new
    // database has no R12BLOCK yet, which makes this the case where the record is created.
    readDxfGroups(begin, &db, {{8, "0"}, {2, "R12BLOCK"}, {70, "0"}, {10, "5"}, {20, "6"}, {30, "0"}, {3, "R12BLOCK"}});
    begin->close();

    AcDbObjectId rec = zk::db::recordByName(&db, AcDbDatabase::kBlock, L"R12BLOCK", false);
    ASSERT_FALSE(rec.isNull());
    EXPECT_EQ(begin->ownerId(), rec);
    AcDbBlockTableRecord* def = nullptr;
    ASSERT_EQ(acdbOpenObject(def, rec, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(def->blockBeginId(), beginId);
    EXPECT_TRUE(def->blockEndId().isNull());  // the file's ENDBLK is the reader's to give
    EXPECT_EQ(def->origin(), AcGePoint3d(5, 6, 0));
    def->close();
}

}  // namespace
