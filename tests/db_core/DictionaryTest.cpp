// Dictionaries (set, replace, remove, rename, hard ownership) and xrecord data.
#include <gtest/gtest.h>
#include <cstring>
#include "MemoryDxfFiler.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/BinaryFiler.h"

namespace {

// A dictionary in the named-object dictionary, open for write.
AcDbDictionary* newDictionary(AcDbDatabase& db, const wchar_t* key, bool hard) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* dict = new AcDbDictionary();
    AcDbObjectId id;
    // setAt puts the dictionary in the database and leaves it open for write. The hard flag below
    // and the entries the tests add rely on that, and the test must close it.
    EXPECT_EQ(nod->setAt(key, dict, id), Acad::eOk);
    nod->close();
    dict->setTreatElementsAsHard(hard);
    return dict;
}

// A default argument is evaluated at each call, so every put without an object stores a fresh
// xrecord. Only the object is closed here; the dictionary stays open for the caller.
AcDbObjectId put(AcDbDictionary* dict, const wchar_t* key, AcDbObject* obj = new AcDbXrecord()) {
    AcDbObjectId id;
    EXPECT_EQ(dict->setAt(key, obj, id), Acad::eOk);
    obj->close();
    return id;
}

// Gives the names in the iterator's order, with which the tests also check the order of entries.
// The iterator belongs to the caller and is deleted here.
std::vector<std::wstring> names(const AcDbDictionary* dict) {
    std::vector<std::wstring> out;
    AcDbDictionaryIterator* it = dict->newIterator();
    for (; !it->done(); it->next()) out.push_back(it->name());
    delete it;
    return out;
}

TEST(Dictionary, SetGetAndNamesWithoutRegardToCase) {
    AcDbDatabase db;
    AcDbDictionary* dict = newDictionary(db, L"系统初始化", false);
    AcDbObjectId id = put(dict, L"比例字高");
    // The object is closed, so its owner is read straight through the slot rather than by opening
    // it.
    EXPECT_EQ(id.stub()->obj->ownerId(), dict->objectId());
    put(dict, L"Scale");

    AcDbObjectId found;
    EXPECT_EQ(dict->getAt(L"SCALE", found), Acad::eOk);
    EXPECT_TRUE(dict->has(L"scale"));
    EXPECT_TRUE(dict->has(id));
    EXPECT_EQ(dict->getAt(L"missing", found), Acad::eKeyNotFound);
    // found still held the id from the lookup of SCALE, so this shows that a failed lookup clears
    // it.
    EXPECT_TRUE(found.isNull());
    EXPECT_EQ(dict->numEntries(), 2u);
    // The order is that of insertion. Sorted by character code, Scale would come first.
    EXPECT_EQ(names(dict), (std::vector<std::wstring>{L"比例字高", L"Scale"}));

    // nameAt hands out a string of its own, which the caller frees with acutDelString.
    ACHAR* name = nullptr;
    EXPECT_EQ(dict->nameAt(id, name), Acad::eOk);
    EXPECT_STREQ(name, L"比例字高");
    acutDelString(name);

    AcDbObject* obj = nullptr;
    ASSERT_EQ(dict->getAt(L"比例字高", obj, AcDb::kForRead), Acad::eOk);
    EXPECT_NE(AcDbXrecord::cast(obj), nullptr);
    obj->close();

    // On the stack, so a refused setAt must not have put it in the database before finding the key
    // invalid.
    AcDbXrecord loose;
    EXPECT_EQ(dict->setAt(L"", &loose, found), Acad::eInvalidKey);
    EXPECT_EQ(dict->setAt(L"k", nullptr, found), Acad::eNullObjectPointer);
    EXPECT_FALSE(loose.isDatabaseResident());
    dict->close();
}

TEST(Dictionary, ReplacingAnEntryErasesTheOldObject) {
    AcDbDatabase db;
    AcDbDictionary* dict = newDictionary(db, L"D", false);
    AcDbObjectId first = put(dict, L"key");
    // KEY is the same key as key, so this replaces the entry instead of adding one. The count
    // stays at 1 and the entry takes on the new spelling.
    AcDbObjectId second = put(dict, L"KEY");
    EXPECT_TRUE(first.isErased());
    EXPECT_FALSE(second.isErased());
    EXPECT_EQ(dict->numEntries(), 1u);
    AcDbObjectId found;
    dict->getAt(L"key", found);
    EXPECT_EQ(found, second);
    EXPECT_EQ(names(dict), std::vector<std::wstring>{L"KEY"});
    dict->close();
}

TEST(Dictionary, RemoveLeavesTheObjectUnowned) {
    AcDbDatabase db;
    AcDbDictionary* dict = newDictionary(db, L"D", false);
    AcDbObjectId id = put(dict, L"a");
    put(dict, L"b");
    AcDbObjectId removed;
    EXPECT_EQ(dict->remove(L"A", removed), Acad::eOk);
    EXPECT_EQ(removed, id);
    // remove only breaks the tie: the object lives on in the database with a null owner, unlike a
    // replaced one, which is erased.
    EXPECT_FALSE(id.isErased());
    EXPECT_TRUE(id.stub()->obj->ownerId().isNull());
    EXPECT_FALSE(dict->has(id));
    EXPECT_EQ(dict->remove(L"a"), Acad::eKeyNotFound);
    EXPECT_EQ(names(dict), std::vector<std::wstring>{L"b"});
    dict->close();
}

TEST(Dictionary, RenameRefusesTakenNames) {
    AcDbDatabase db;
    AcDbDictionary* dict = newDictionary(db, L"D", false);
    put(dict, L"a");
    put(dict, L"b");
    // B is taken by the entry b, since names are compared without regard to case. The next call
    // fails for the other reason: there is no entry zz to rename.
    EXPECT_FALSE(dict->setName(L"a", L"B"));
    EXPECT_FALSE(dict->setName(L"zz", L"c"));
    EXPECT_TRUE(dict->setName(L"A", L"c"));
    // The renamed entry keeps its place, so c stands where a was.
    EXPECT_EQ(names(dict), (std::vector<std::wstring>{L"c", L"b"}));
    dict->close();
}

TEST(Dictionary, ErasedEntriesAreSkippedEverywhere) {
    AcDbDatabase db;
    AcDbDictionary* dict = newDictionary(db, L"D", false);
    AcDbObjectId a = put(dict, L"a");
    put(dict, L"b");
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, a, AcDb::kForWrite), Acad::eOk);
    // The object is erased directly, without a word to the dictionary, which must notice the
    // erased entry by itself.
    obj->erase();
    obj->close();
    EXPECT_EQ(dict->numEntries(), 1u);
    EXPECT_FALSE(dict->has(L"a"));
    EXPECT_EQ(names(dict), std::vector<std::wstring>{L"b"});
    // groupText gives the first group 3, so an erased a still being filed would show up here ahead
    // of b.
    EXPECT_EQ(groupText(dxfGroupsOf(dict), 3), "b");
    dict->close();
}

TEST(Dictionary, HardOwnerErasesItsEntriesWithIt) {
    for (bool hard : {true, false}) {
        AcDbDatabase db;
        AcDbDictionary* dict = newDictionary(db, L"D", hard);
        AcDbObjectId a = put(dict, L"a");
        AcDbObjectId inner;
        {
            // The inner dictionary is hard in both rounds, so whether it is erased depends on the
            // outer one alone.
            auto* sub = new AcDbDictionary();
            sub->setTreatElementsAsHard(true);
            inner = put(dict, L"sub", sub);
            AcDbDictionary* s = nullptr;
            acdbOpenObject(s, inner, AcDb::kForWrite);
            put(s, L"deep");
            s->close();
        }
        EXPECT_EQ(dict->erase(), Acad::eOk);
        EXPECT_EQ(a.isErased(), hard);
        EXPECT_EQ(inner.isErased(), hard);
        // The hard round brings both entries back with the dictionary. In the soft round they were
        // never erased, and restoring the dictionary must leave them so.
        EXPECT_EQ(dict->erase(false), Acad::eOk);
        EXPECT_FALSE(a.isErased());
        EXPECT_FALSE(inner.isErased());
        // The last group is the id of the last entry, and its code tells the ownership: 360 for
        // hard, 350 for soft.
        EXPECT_EQ(dxfGroupsOf(dict).back().code, hard ? 360 : 350);
        dict->close();
        EXPECT_TRUE(db.openObjects().empty());
    }
}

// A chain with a value of every kind an xrecord can hold.
resbuf* everyKind(AcDbObjectId ref) {
    const double pt[3] = {1.5, -2, 3};
    const Adesk::LongPtr name[2] = {ref.asOldId(), 0};
    // The list is variadic and ends at code 0, so each value must have the type its code calls
    // for. 70000 does not fit in 16 bits and 1 << 40 does not fit in 32, so a value filed too
    // narrow would come back changed.
    resbuf* head = acutBuildList(1, L"比例字高", 10, pt, 40, 2.5, 70, -1000, 90, 70000, 160, Adesk::Int64{1} << 40,
                                 330, name, 300, L"", 0);
    resbuf* bin = acutNewRb(310);
    bin->resval.rbinary.clen = 3;
    bin->resval.rbinary.buf = static_cast<char*>(std::malloc(3));
    // The first byte is zero, so code that took the chunk for a C string would lose all three
    // bytes.
    std::memcpy(bin->resval.rbinary.buf, "\x00\xFF\x10", 3);
    resbuf* tail = head;
    while (tail->rbnext) tail = tail->rbnext;
    tail->rbnext = bin;
    return head;
}

TEST(Xrecord, KeepsEveryValueKindThroughCopiesAndDxf) {
    AcDbDatabase db;
    AcDbDictionary* dict = newDictionary(db, L"D", false);
    auto* xrec = new AcDbXrecord();
    resbuf* data = everyKind(dict->objectId());
    // The xrecord copies the chain. The test keeps data to compare with and releases it itself at
    // the end.
    ASSERT_EQ(xrec->setFromRbChain(*data), Acad::eOk);
    put(dict, L"x", xrec);

    resbuf* got = nullptr;
    ASSERT_EQ(xrec->rbChain(&got), Acad::eOk);
    EXPECT_TRUE(acutRbEqual(got, data));
    EXPECT_NE(got, data);  // a copy
    acutRelRb(got);

    AcDbXrecord copy;
    // First the way through a snapshot, then the way through DXF groups; each must give back an
    // equal chain.
    zk::db::restoreSnapshot(&copy, zk::db::snapshotOf(xrec));
    copy.rbChain(&got);
    EXPECT_TRUE(acutRbEqual(got, data));
    acutRelRb(got);

    AcDbXrecord fromDxf;
    // The database is passed so that the handle text in group 330 can be turned back into an
    // object id.
    readDxfGroups(&fromDxf, &db, dxfGroupsOf(xrec));
    fromDxf.rbChain(&got);
    EXPECT_TRUE(acutRbEqual(got, data));
    acutRelRb(got);

    acutRelRb(data);
    dict->close();
}

TEST(Xrecord, RefusesUnknownCodesAndKeepsItsData) {
    AcDbXrecord xrec;
    resbuf* good = acutBuildList(70, 3, 0);
    ASSERT_EQ(xrec.setFromRbChain(*good), Acad::eOk);
    // Built with a valid code, because acutBuildList picks the argument's type by it; the code is
    // spoilt afterwards. The value 4 against the earlier 3 shows whether the refused chain got in.
    resbuf* bad = acutBuildList(70, 4, 0);
    bad->restype = 85;
    EXPECT_EQ(xrec.setFromRbChain(*bad), Acad::eInvalidResBuf);
    resbuf* got = nullptr;
    xrec.rbChain(&got);
    EXPECT_TRUE(acutRbEqual(got, good));
    acutRelRb(got);
    acutRelRb(good);
    acutRelRb(bad);
}

}  // namespace
