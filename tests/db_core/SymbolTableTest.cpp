// Symbol tables: the default drawing, lookups, names, duplicates and iteration.
#include <gtest/gtest.h>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/SymbolLookup.h"

namespace {

// Checks symbol tables in new drawings: the records a default drawing starts with, lookup by name,
// the name index under renames, erases and undo, refused additions, iteration, and the block names
// with a special meaning. Layers stand in for the other tables, and addLayer makes them: it names
// the record, adds it to the table opened for write, then closes both and returns the id. A test
// must therefore not hold the layer table open when it calls addLayer. Names compare without
// regard to case throughout, while a record keeps the spelling it was given.
AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, rec), Acad::eOk);
    rec->close();
    table->close();
    return id;
}

TEST(DefaultDrawing, HasStandardRecords) {
    AcDbDatabase db;
    struct Case {
        AcDbDatabase::TableSlot slot;
        const wchar_t* name;
    };
    // The lookups pass false, so a record missing from the default drawing is reported and not
    // quietly created.
    for (const Case& c : {Case{AcDbDatabase::kLayer, L"0"}, Case{AcDbDatabase::kLinetype, L"ByLayer"},
                          Case{AcDbDatabase::kLinetype, L"ByBlock"}, Case{AcDbDatabase::kLinetype, L"Continuous"},
                          Case{AcDbDatabase::kStyle, L"Standard"}, Case{AcDbDatabase::kRegApp, L"ACAD"},
                          Case{AcDbDatabase::kDimStyle, L"Standard"}, Case{AcDbDatabase::kVport, L"*Active"},
                          Case{AcDbDatabase::kBlock, L"*Model_Space"}, Case{AcDbDatabase::kBlock, L"*Paper_Space"}})
        EXPECT_FALSE(zk::db::recordByName(&db, c.slot, c.name, false).isNull()) << c.name;

    AcDbLayerTableRecord* zero = nullptr;
    ASSERT_EQ(acdbOpenObject(zero, db.layerZero(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(zero->linetypeObjectId(), db.continuousLinetype());
    EXPECT_EQ(zero->color().colorIndex(), 7);
    zero->close();

    AcDbTextStyleTableRecord* standard = nullptr;
    ASSERT_EQ(acdbOpenObject(standard, db.textstyle(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(standard->fileNameText(), L"txt.shx");
    standard->close();

    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(ms->isLayout());
    EXPECT_FALSE(ms->blockBeginId().isNull());
    EXPECT_FALSE(ms->blockEndId().isNull());
    EXPECT_EQ(ms->ownerId(), db.blockTableId());
    ms->close();

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod), Acad::eOk);
    EXPECT_TRUE(nod->has(L"ACAD_GROUP"));
    nod->close();
    // Getting a table or dictionary opens it, so this holds only if every close above matched its
    // open.
    EXPECT_TRUE(db.openObjects().empty());
}

// The table stays open for read during the rename, so its lookups must notice a change made
// through the record alone.
TEST(SymbolTable, LookupIgnoresCaseAndFollowsRenames) {
    AcDbDatabase db;
    AcDbObjectId id = addLayer(db, L"Contour");
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table), Acad::eOk);
    AcDbObjectId found;
    EXPECT_EQ(table->getAt(L"CONTOUR", found), Acad::eOk);
    EXPECT_EQ(found, id);
    EXPECT_TRUE(table->has(L"contour"));
    EXPECT_TRUE(table->has(id));

    AcDbLayerTableRecord* rec = nullptr;
    // This overload opens the record itself, which then needs its own close apart from the
    // table's.
    ASSERT_EQ(table->getAt(L"cOnToUr", rec, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(rec->name(), L"Contour");  // the spelling it was given
    rec->setName(L"等高线");
    rec->close();
    EXPECT_FALSE(table->has(L"Contour"));
    EXPECT_EQ(table->getAt(L"等高线", found), Acad::eOk);
    EXPECT_EQ(found, id);
    table->close();
}

// The name index follows every change: erase and undo, a new record of an erased one's name,
// renames through undo, and many records added between lookups.
TEST(SymbolTable, NameIndexFollowsEraseUndoAndReuseOfNames) {
    AcDbDatabase db;
    // Opens and closes the table on each call, so addLayer can open it for write in between. The
    // status is dropped: an id left null means the name was not found.
    auto lookup = [&](const wchar_t* name, bool erased = false) {
        AcDbLayerTable* table = nullptr;
        EXPECT_EQ(db.getLayerTable(table), Acad::eOk);
        AcDbObjectId id;
        table->getAt(name, id, erased);
        table->close();
        return id;
    };
    const AcDbObjectId first = addLayer(db, L"Pipes");
    EXPECT_EQ(lookup(L"PIPES"), first);
    // The group makes the erase one undo step, which undoLast then reverses.
    db.undoManager().beginGroup(L"ERASE");
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, first, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(rec->erase(), Acad::eOk);
    rec->close();
    db.undoManager().endGroup();
    EXPECT_TRUE(lookup(L"Pipes").isNull());
    // The erased record can still be reached by its name when erased ones are asked for.
    EXPECT_EQ(lookup(L"Pipes", true), first);
    ASSERT_TRUE(db.undoManager().undoLast());
    EXPECT_EQ(lookup(L"Pipes"), first);

    // Renamed in a command, the undo gives the old name back.
    db.undoManager().beginGroup(L"RENAME");
    ASSERT_EQ(acdbOpenObject(rec, first, AcDb::kForWrite), Acad::eOk);
    rec->setName(L"管线");
    rec->close();
    db.undoManager().endGroup();
    // Both directions are checked after the rename and again after its undo: the name in force is
    // found and the other is not. An index that only added names would fail here.
    EXPECT_EQ(lookup(L"管线"), first);
    EXPECT_TRUE(lookup(L"Pipes").isNull());
    ASSERT_TRUE(db.undoManager().undoLast());
    EXPECT_EQ(lookup(L"Pipes"), first);
    EXPECT_TRUE(lookup(L"管线").isNull());

    // Erased for good, its name is taken by a new record, which lookups find.
    ASSERT_EQ(acdbOpenObject(rec, first, AcDb::kForWrite), Acad::eOk);
    rec->erase();
    rec->close();
    // Differs from the erased record's name only in case. addLayer expects success, so an erased
    // record must not count as a duplicate.
    const AcDbObjectId second = addLayer(db, L"pipes");
    EXPECT_NE(second, first);
    EXPECT_EQ(lookup(L"Pipes"), second);
    // Each lookup follows directly on an addition, so the index has to be current after every one
    // of the 2000 and not just at the end.
    for (int i = 0; i < 2000; ++i) {
        const std::wstring name = L"L" + std::to_wstring(i);
        const AcDbObjectId id = addLayer(db, name.c_str());
        EXPECT_EQ(lookup(name.c_str()), id);
    }
    // The loop has already found L1999, so the two sides cannot be equal merely by both being
    // null.
    EXPECT_EQ(lookup(L"l1999"), lookup(L"L1999"));
}

// A refused add does not take the record over: it stays outside the database, and the test deletes
// it.
TEST(SymbolTable, RefusesDuplicatesEmptyNamesAndOtherRecordKinds) {
    AcDbDatabase db;
    addLayer(db, L"Road");
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);

    auto* dup = new AcDbLayerTableRecord();
    dup->setName(L"ROAD");
    // Refused although the spelling differs, since duplicates are judged without regard to case.
    EXPECT_EQ(table->add(dup), Acad::eDuplicateRecordName);
    EXPECT_FALSE(dup->isDatabaseResident());
    delete dup;

    auto* unnamed = new AcDbLayerTableRecord();
    EXPECT_EQ(table->add(unnamed), Acad::eInvalidSymbolTableName);
    delete unnamed;

    auto* style = new AcDbTextStyleTableRecord();
    // The name is valid and unused, so the class of the record is the only reason left for the
    // refusal.
    style->setName(L"Road2");
    EXPECT_EQ(table->add(style), Acad::eWrongObjectType);
    delete style;
    table->close();
}

TEST(SymbolTable, IteratorSkipsErasedRecordsUnlessAsked) {
    AcDbDatabase db;
    AcDbObjectId a = addLayer(db, L"A");
    AcDbObjectId b = addLayer(db, L"B");
    AcDbObjectId c = addLayer(db, L"C");
    AcDbLayerTableRecord* rec = nullptr;
    ASSERT_EQ(acdbOpenObject(rec, b, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(rec->erase(), Acad::eOk);
    rec->close();

    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table), Acad::eOk);
    auto names = [&](bool skip) {
        std::vector<AcDbObjectId> ids;
        AcDbSymbolTableIterator* it = nullptr;
        // The caller deletes the iterator. The skip flag goes both here and to each step: here it
        // governs the record the iterator starts on, there the ones after it.
        table->newIterator(it, true, skip);
        for (; !it->done(); it->step(true, skip)) {
            AcDbObjectId id;
            it->getRecordId(id);
            ids.push_back(id);
        }
        delete it;
        return ids;
    };
    // Records come in the order they were added, after the default layer 0.
    EXPECT_EQ(names(true), (std::vector<AcDbObjectId>{db.layerZero(), a, c}));
    EXPECT_EQ(names(false), (std::vector<AcDbObjectId>{db.layerZero(), a, b, c}));

    // The erased name is free again, and found erased only when asked for.
    AcDbObjectId id;
    EXPECT_EQ(table->getAt(L"B", id), Acad::eKeyNotFound);
    EXPECT_EQ(table->getAt(L"B", id, true), Acad::eOk);
    EXPECT_EQ(id, b);
    // The table must be closed first, since addLayer opens it for write.
    table->close();
    AcDbObjectId again = addLayer(db, L"b");
    EXPECT_NE(again, b);
}

// The name alone decides both properties, so the records need no database.
TEST(BlockTableRecord, LayoutAndAnonymousNames) {
    struct Case {
        const wchar_t* name;
        bool layout, anonymous;
    };
    // Model space, and paper space with nothing or only digits after it, are layouts in any case.
    // Other names that begin with an asterisk are anonymous: *Paper_Space12 is a layout,
    // *Paper_SpaceX is not.
    for (const Case& c : {Case{L"*Model_Space", true, false}, Case{L"*MODEL_SPACE", true, false},
                          Case{L"*paper_space", true, false}, Case{L"*Paper_Space0", true, false},
                          Case{L"*Paper_Space12", true, false}, Case{L"*Paper_SpaceX", false, true},
                          Case{L"*U3", false, true}, Case{L"Tree", false, false}}) {
        AcDbBlockTableRecord rec;
        rec.setName(c.name);
        EXPECT_EQ(rec.isLayout(), c.layout) << c.name;
        EXPECT_EQ(rec.isAnonymous(), c.anonymous) << c.name;
    }
}

}  // namespace
