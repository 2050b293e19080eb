// The open/close protocol, erase and unerase, extended data and extension dictionaries.
#include <gtest/gtest.h>
#include "MemoryDxfFiler.h"
#include "TestSegment.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/BinaryFiler.h"
#include "db/SymbolLookup.h"

namespace {

// Runs the open and close protocol against fresh in-memory drawings: conflicting modes, upgrades,
// the database's set of open objects, erase and undo, extended data, extension dictionaries and
// header variables. Tests that need an entity take it from addSegment, which appends a segment
// from (0,0) to (1,1) to model space. It closes both the segment, which append leaves open, and
// the block record, so a test starts with nothing open and holds only the id. From there a test
// opens by id, checks the status and closes again. An open left behind would change the answer to
// the next one and show in openObjects().
AcDbObjectId addSegment(AcDbDatabase& db, AcDbObjectId layer = AcDbObjectId::kNull) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* seg = new TestSegment({0, 0, 0}, {1, 1, 0});
    if (!layer.isNull()) seg->setLayer(layer);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, seg), Acad::eOk);
    seg->close();
    ms->close();
    return id;
}

// Opens one entity twice with the first pointer still open, over the four pairings of read and
// write. Only two readers may share it; otherwise the error names the mode already held, not the
// mode asked for.
TEST(OpenClose, ConflictingOpens) {
    struct Case {
        AcDb::OpenMode first, second;
        Acad::ErrorStatus expected;
    };
    for (const Case& c : {Case{AcDb::kForRead, AcDb::kForRead, Acad::eOk},
                          Case{AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenedForRead},
                          Case{AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenedForWrite},
                          Case{AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenedForWrite}}) {
        // A new drawing for each pair keeps an open left by a failed case from changing the next
        // one.
        AcDbDatabase db;
        AcDbObjectId id = addSegment(db);
        AcDbObject *a = nullptr, *b = nullptr;
        ASSERT_EQ(acdbOpenObject(a, id, c.first), Acad::eOk);
        EXPECT_EQ(acdbOpenObject(b, id, c.second), c.expected) << c.first << "," << c.second;
        // The pointer and the status must agree: a refused open yields null, so b is closed only
        // when it was really opened.
        EXPECT_EQ(b != nullptr, c.expected == Acad::eOk);
        if (b) b->close();
        a->close();
        EXPECT_TRUE(db.openObjects().empty());
    }
}

TEST(OpenClose, IdErrorsAndKinds) {
    AcDbDatabase db;
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);

    AcDbEntity* ent = nullptr;
    // Layer zero is a valid object but a table record, so the entity opener refuses it by kind,
    // not as a bad id.
    EXPECT_EQ(acdbOpenAcDbEntity(ent, db.layerZero(), AcDb::kForRead), Acad::eNotAnEntity);
    AcDbLayerTableRecord* layer = nullptr;
    // The id is good and the object exists; only the class of the pointer asked for is wrong. The
    // pointer has to come back null.
    EXPECT_EQ(acdbOpenObject(layer, db.modelSpaceId(), AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(layer, nullptr);
    EXPECT_TRUE(db.openObjects().empty());  // the refused opens left nothing open
}

// The lock belongs to the layer but is enforced on its entities, both when one is opened for write
// and when a reader is upgraded. Reading stays allowed.
TEST(OpenClose, LockedLayerRefusesWriteOnly) {
    AcDbDatabase db;
    AcDbObjectId locked = zk::db::recordByName(&db, AcDbDatabase::kLayer, L"Locked", true);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, locked, AcDb::kForWrite), Acad::eOk);
    layer->setIsLocked(true);
    layer->close();
    // addSegment expects its append to succeed, so a locked layer still takes new entities. The
    // lock must be set and the layer closed before this for the test to cover that.
    AcDbObjectId id = addSegment(db, locked);

    AcDbEntity* ent = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOnLockedLayer);
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ent->upgradeOpen(), Acad::eOnLockedLayer);
    // A refused upgrade leaves the reader as it was, so the entity still needs exactly one close.
    EXPECT_TRUE(ent->isReadEnabled());
    EXPECT_FALSE(ent->isWriteEnabled());
    ent->close();
}

TEST(OpenClose, UpgradeDowngradeAndStrayClose) {
    AcDbDatabase db;
    AcDbObjectId id = addSegment(db);
    AcDbEntity *a = nullptr, *b = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(a, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(b, id, AcDb::kForRead), Acad::eOk);
    // a and b are the same object with two readers counted. An upgrade needs a sole reader, so it
    // works only after b is closed.
    EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
    b->close();
    EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
    EXPECT_TRUE(a->isWriteEnabled());
    EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
    EXPECT_FALSE(a->isWriteEnabled());
    EXPECT_TRUE(a->isReadEnabled());
    EXPECT_EQ(a->close(), Acad::eOk);
    // The object stays in the database after its last close, so the pointer can still be called.
    // The extra close is reported and does not push the reader count below zero.
    EXPECT_EQ(a->close(), Acad::eNotOpenForRead);
}

// The database's open set follows every way an object is opened and closed.
TEST(OpenClose, OpenSetFollowsOpensAndCloses) {
    // Follows openObjects() through shared readers, upgrades, notify opens, refused opens, new
    // objects and deletion. The set holds an id once however many readers it has, and drops it
    // when the last one closes.
    AcDbDatabase db;
    AcDbObjectId first = addSegment(db), second = addSegment(db);
    using Ids = std::vector<AcDbObjectId>;
    AcDbEntity *a = nullptr, *b = nullptr, *c = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(b, second, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(a, first, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenAcDbEntity(c, first, AcDb::kForRead), Acad::eOk);
    // The second segment was opened first, yet the first is listed ahead of it: the order comes
    // from the handles, not from the opens.
    EXPECT_EQ(db.openObjects(), (Ids{first, second}));  // by handle, each once
    c->close();
    EXPECT_EQ(db.openObjects(), (Ids{first, second}));  // still read by a
    b->close();
    EXPECT_EQ(db.openObjects(), (Ids{first}));
    // With c closed, a is the only reader, which the upgrade requires. Changing mode neither
    // removes the id nor lists it twice.
    ASSERT_EQ(a->upgradeOpen(), Acad::eOk);
    ASSERT_EQ(a->downgradeOpen(), Acad::eOk);
    EXPECT_EQ(db.openObjects(), (Ids{first}));
    a->close();
    EXPECT_TRUE(db.openObjects().empty());

    // Open for notify counts; refused opens leave nothing behind.
    AcDbObject* n = nullptr;
    ASSERT_EQ(acdbOpenObject(n, second, AcDb::kForNotify), Acad::eOk);
    EXPECT_EQ(db.openObjects(), (Ids{second}));
    n->close();
    ASSERT_EQ(acdbOpenAcDbEntity(a, first, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(acdbOpenAcDbEntity(b, first, AcDb::kForRead), Acad::eWasOpenedForWrite);
    a->close();
    EXPECT_TRUE(db.openObjects().empty());

    // A new object is open until closed; one deleted while open leaves the set.
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* seg = new TestSegment({0, 0, 0}, {2, 2, 0});
    AcDbObjectId made;
    ASSERT_EQ(ms->appendAcDbEntity(made, seg), Acad::eOk);
    ms->close();
    EXPECT_EQ(db.openObjects(), (Ids{made}));
    // The segment is already appended and still open, so its destruction must take the id out of
    // the set; no close comes before it.
    delete seg;
    EXPECT_TRUE(db.openObjects().empty());
}

// Undoing a command closes what it left open, and the set knows.
TEST(OpenClose, UndoClosesWhatItRestores) {
    // The entity is erased inside a group and deliberately neither closed nor followed by
    // endGroup. The undo has to bring it back and also end the open, so ent is not closed
    // afterwards.
    AcDbDatabase db;
    AcDbObjectId id = addSegment(db);
    db.undoManager().beginGroup(L"TEST");
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->erase();
    EXPECT_EQ(db.openObjects(), (std::vector<AcDbObjectId>{id}));
    ASSERT_TRUE(db.undoManager().undoLast());
    EXPECT_TRUE(db.openObjects().empty());
    EXPECT_FALSE(id.isErased());
}

TEST(EraseUnerase, ErasedObjectsKeepTheirIds) {
    AcDbDatabase db;
    AcDbObjectId id = addSegment(db);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
    // Erasing is a change, so a reader is refused and the entity stays as it was.
    EXPECT_EQ(ent->erase(), Acad::eNotOpenForWrite);
    ent->close();

    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(ent->erase(), Acad::eOk);
    EXPECT_EQ(ent->erase(), Acad::eWasErased);
    ent->close();
    EXPECT_TRUE(id.isErased());
    // The id outlives the erase, but a plain open reports the erased state. The fourth argument,
    // used further down, is what lets an erased object be opened.
    EXPECT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eWasErased);
    AcDbObjectIdArray hits;
    // The box covers the whole segment, so an empty result can only come from the erase.
    db.entitiesInBox({0, 0, 1, 1}, false, hits);
    EXPECT_EQ(hits.length(), 0);

    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite, true), Acad::eOk);
    EXPECT_EQ(ent->erase(false), Acad::eOk);
    ent->close();
    EXPECT_FALSE(id.isErased());
    // The first query left hits empty, so a length of 1 means the restored segment is found once.
    db.entitiesInBox({0, 0, 1, 1}, false, hits);
    EXPECT_EQ(hits.length(), 1);

    TestSegment loose;
    EXPECT_EQ(loose.erase(), Acad::eNotInDatabase);
}

// Builds an extended-data chain: an application name followed by its strings.
resbuf* appData(const wchar_t* app, std::initializer_list<const wchar_t*> texts) {
    // acutBuildList takes pairs of code and value up to a closing 0. The caller owns the chain and
    // frees it with acutRelRb, unless it links it into a longer one.
    resbuf* head = acutBuildList(1001, app, 0);
    resbuf* tail = head;
    // The assignment runs from the right: the new node is hooked behind the old tail, then becomes
    // the tail. An empty list leaves the application name alone, which setXData takes as a
    // removal.
    for (const wchar_t* t : texts) tail = tail->rbnext = acutBuildList(1000, t, 0);
    return head;
}

// Reads every node as a string, so it suits only chains of string groups such as 1001 and 1000. A
// null chain gives an empty vector.
std::vector<std::wstring> texts(const resbuf* rb) {
    std::vector<std::wstring> out;
    for (; rb; rb = rb->rbnext) out.push_back(rb->resval.rstring);
    return out;
}

TEST(XData, SetReplaceAndRemoveByApplication) {
    AcDbDatabase db;
    AcDbObjectId id = addSegment(db);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);

    resbuf* both = appData(L"TIREL", {L"a", L"b"});
    // Two steps from the head is "b", the last node of the first application, so one chain now
    // carries both applications and one release frees them all.
    both->rbnext->rbnext->rbnext = appData(L"OTHER", {L"x"});
    ASSERT_EQ(ent->setXData(both), Acad::eOk);
    acutRelRb(both);
    // Setting the data also registered the application; the lookup passes false, so it cannot have
    // made the record itself.
    EXPECT_FALSE(zk::db::recordByName(&db, AcDbDatabase::kRegApp, L"TIREL", false).isNull());

    resbuf* got = ent->xData(L"tirel");  // application names compare without regard to case
    EXPECT_EQ(texts(got), (std::vector<std::wstring>{L"TIREL", L"a", L"b"}));
    acutRelRb(got);

    resbuf* replacement = appData(L"TIREL", {L"c"});
    ent->setXData(replacement);
    acutRelRb(replacement);
    got = ent->xData();
    // Only the named application is replaced, and its new data goes behind the others: TIREL came
    // first before, now OTHER does.
    EXPECT_EQ(texts(got), (std::vector<std::wstring>{L"OTHER", L"x", L"TIREL", L"c"}));
    acutRelRb(got);

    resbuf* removal = appData(L"OTHER", {});
    ent->setXData(removal);
    acutRelRb(removal);
    EXPECT_EQ(ent->xData(L"OTHER"), nullptr);
    got = ent->xData(L"TIREL");
    EXPECT_EQ(texts(got), (std::vector<std::wstring>{L"TIREL", L"c"}));
    acutRelRb(got);

    // A string with no 1001 group ahead of it belongs to no application, so the chain is refused.
    resbuf* bad = acutBuildList(1000, L"no application", 0);
    EXPECT_EQ(ent->setXData(bad), Acad::eBadDxfSequence);
    acutRelRb(bad);
    ent->close();

    // The data survives a copy.
    AcDbEntity* copy = AcDbEntity::cast(id.stub()->obj->clone());
    got = copy->xData(L"TIREL");
    EXPECT_EQ(texts(got), (std::vector<std::wstring>{L"TIREL", L"c"}));
    acutRelRb(got);
    delete copy;
}

// An extension dictionary needs an object that lives in a database, can be made once, and is tied
// to its object in both directions: the object holds its id, and the dictionary names the object
// as owner and reactor.
TEST(ExtensionDictionary, CreatedOnceOwnedAndFiled) {
    AcDbDatabase db;
    TestSegment loose;
    EXPECT_EQ(loose.createExtensionDictionary(), Acad::eNotInDatabase);

    AcDbObjectId id = addSegment(db);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ent->createExtensionDictionary(), Acad::eOk);
    EXPECT_EQ(ent->createExtensionDictionary(), Acad::eAlreadyInDb);
    const AcDbObjectId xdict = ent->extensionDictionary();
    ent->close();

    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, xdict, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(dict->ownerId(), id);
    EXPECT_TRUE(dict->isHardOwner());
    EXPECT_EQ(dict->persistentReactors(), std::vector<AcDbObjectId>{id});
    auto* xrec = new AcDbXrecord();
    AcDbObjectId xrecId;
    ASSERT_EQ(dict->setAt(L"data", xrec, xrecId), Acad::eOk);
    xrec->close();
    dict->close();

    const auto groups = dxfGroupsOf(id.stub()->obj);
    // An assertion, not an expectation, because the next lines index the first three groups.
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(groups[0], (Group{102, "{ACAD_XDICTIONARY"}));
    EXPECT_EQ(groups[1], (Group{360, xdict.handle().hex()}));
    EXPECT_EQ(groups[2], (Group{102, "}"}));

    TestSegment copy;
    zk::db::restoreSnapshot(&copy, zk::db::snapshotOf(id.stub()->obj));
    // The snapshot carries the dictionary's id, so the copy refers to the same dictionary and not
    // to a duplicate of it.
    EXPECT_EQ(copy.extensionDictionary(), xdict);
}

TEST(HeaderVariables, UserIntegersAndReals) {
    AcDbDatabase db;
    EXPECT_EQ(db.useri3(), 0);
    db.setUseri1(11);
    db.setUseri2(-2);
    db.setUseri3(1000);
    db.setUseri4(4);
    db.setUseri5(5);
    db.setUserr2(2.5);
    EXPECT_EQ((std::vector<int>{db.useri1(), db.useri2(), db.useri3(), db.useri4(), db.useri5()}),
              (std::vector<int>{11, -2, 1000, 4, 5}));
    EXPECT_EQ(db.userr2(), 2.5);
    EXPECT_EQ(db.userr1(), 0.0);
    // Stored as the file's header holds them.
    const zk::db::HeaderVar* var = db.headerVars().find("useri3");
    ASSERT_NE(var, nullptr);
    ASSERT_EQ(var->groups.size(), 1u);
    EXPECT_EQ(var->groups[0].code, 70);
    EXPECT_EQ(var->groups[0].text, "1000");
    db.setUseri3(7);
    EXPECT_EQ(db.useri3(), 7);
    // Six variables were set: five integers and userr2. Reading userr1 while it was unset gave 0
    // without adding an entry.
    EXPECT_EQ(db.headerVars().all().size(), 6u);  // set again, not added again
}

// Names as files and callers spell them: with or without the dollar, in either case; a name
// that only starts like another is another.
TEST(HeaderVariables, NamesMatchWithOrWithoutTheDollarInEitherCase) {
    zk::db::HeaderVars vars;
    vars.setText("$CLAYER", 8, "坐标标注");
    for (const char* name : {"$CLAYER", "CLAYER", "clayer", "$cLayer"}) {
        const zk::db::HeaderVar* v = vars.find(name);
        ASSERT_NE(v, nullptr) << name;
        EXPECT_EQ(v->groups[0].text, "坐标标注");
    }
    // One leading dollar is optional, not two, and an empty name or a bare dollar matches nothing.
    for (const char* name : {"$CLAYE", "CLAYERS", "$$CLAYER", "", "$"}) EXPECT_EQ(vars.find(name), nullptr) << name;
    vars.setText("clayer", 8, "0");
    // Setting under another spelling updates the entry first made as $CLAYER, so the count stays
    // at one.
    vars.setText("clayer", 8, "0");
    ASSERT_EQ(vars.all().size(), 1u);
    EXPECT_EQ(vars.find("$CLAYER")->groups[0].text, "0");
    vars.remove("Clayer");
    EXPECT_TRUE(vars.all().empty());
}

}  // namespace
