// Copies, undo snapshots and write-block keep every field of every entity kind: each entity
// of a drawing that holds one of every kind must write the same DXF groups after the trip.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <cstdlib>
#include <memory>
#include "GroupRecorder.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbEntity.h"
#include "db/ComplexEntity.h"
#include "db/DbStub.h"
#include "db/HostClasses.h"
#include "dxf/DxfFormat.h"
#include "rx/AcRxClass.h"

namespace {

// Loads a drawing with one entity of each kind under test and sends the entities through deep
// clone, undo and write-block. Each is compared before and after by the DXF groups it writes,
// gathered together with those of the objects it owns, so a field lost on the way shows as a
// difference. The helpers read objects straight from their stubs without opening them, so the
// checks for objects left open concern only the opens made by the operations and the tests
// themselves. The host classes and the DXF format are registered before the file is read.
std::unique_ptr<AcDbDatabase> loadEveryKind() {
    zk::db::registerHostClasses();
    zk::dxf::registerDxfFormat();
    auto db = std::make_unique<AcDbDatabase>(false);
    const std::string path = zk::test::sourcePath("tests/db_clone/every-kind.dxf").string();
    EXPECT_EQ(db->readDxfFile(zk::utf8ToWide(path).c_str()), Acad::eOk) << db->lastFileError();
    return db;
}

std::vector<AcDbObjectId> modelSpaceEntities(AcDbDatabase* db) {
    std::vector<AcDbObjectId> out;
    auto* space = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->obj);
    for (const auto& id : space->entityIds())
        if (!id.isErased()) out.push_back(id);
    return out;
}

// The groups of an object and of every object it owns.
void collect(AcDbObjectId id, std::vector<RecordedGroup>& out) {
    // This ends the recursion: an object without an extension dictionary, for example, leads here
    // with a null id.
    if (id.isNull() || id.stub()->obj == nullptr) return;
    const AcDbObject* obj = id.stub()->obj;
    auto groups = recordGroups(obj);
    out.insert(out.end(), groups.begin(), groups.end());
    if (const auto* complex = dynamic_cast<const zk::db::ComplexEntity*>(obj)) {
        // Subentities such as the vertices of a POLYLINE are objects of their own, so the parent's
        // groups would not show a change in them.
        for (const auto& sub : complex->subentityIds()) collect(sub, out);
        collect(complex->seqEndId(), out);
    }
    if (const auto* dict = AcDbDictionary::cast(obj))
        for (const auto& e : dict->entries()) collect(e.id, out);
    collect(obj->extensionDictionary(), out);
}

std::vector<RecordedGroup> deepGroups(AcDbObjectId id) {
    std::vector<RecordedGroup> out;
    collect(id, out);
    return out;
}

std::string kindOf(AcDbObjectId id) { return zk::wideToUtf8(id.stub()->obj->isA()->dxfName()); }

}  // namespace

TEST(EveryKind, DrawingHoldsEveryKind) {
    auto db = loadEveryKind();
    std::vector<std::string> kinds;
    for (auto id : modelSpaceEntities(db.get())) kinds.push_back(kindOf(id));
    // The order is checked too, because another test takes the circle by its index, 2.
    EXPECT_EQ(kinds, (std::vector<std::string>{"LINE", "RAY", "CIRCLE", "ARC", "LWPOLYLINE", "POLYLINE",
                                               "POLYLINE", "TEXT", "HATCH", "INSERT", "POINT"}));
}

TEST(EveryKind, DeepCloneKeepsEveryField) {
    auto db = loadEveryKind();
    // The ids were collected before the loop, so the clones added to model space are not visited
    // themselves.
    for (auto id : modelSpaceEntities(db.get())) {
        AcDbObjectIdArray ids;
        ids.append(id);
        AcDbIdMapping map;
        ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk) << kindOf(id);
        AcDbObjectId copy = map.lookup(id);
        ASSERT_FALSE(copy.isNull()) << kindOf(id);
        EXPECT_NE(copy, id);
        // The owner is checked apart from the groups, as these record a reference only as null or
        // not null.
        EXPECT_EQ(copy.stub()->obj->ownerId(), db->modelSpaceId()) << kindOf(id);
        EXPECT_EQ(deepGroups(copy), deepGroups(id)) << kindOf(id);
    }
    EXPECT_TRUE(db->openObjects().empty());
}

TEST(EveryKind, UndoPutsBackEveryFieldAfterATransform) {
    auto db = loadEveryKind();
    // The right-hand factor acts first: the point (3, 4) moves to (103, -46) and is then turned
    // about (3, 4).
    const AcGeMatrix3d move = AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, AcGePoint3d(3, 4, 0)) *
                              AcGeMatrix3d::translation(AcGeVector3d(100, -50, 0));
    for (auto id : modelSpaceEntities(db.get())) {
        const auto before = deepGroups(id);
        db->undoManager().beginGroup(L"MOVE");
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForWrite), Acad::eOk) << kindOf(id);
        EXPECT_EQ(ent->transformBy(move), Acad::eOk) << kindOf(id);
        // Closing comes before endGroup so that the whole change falls inside the group and one
        // undoLast takes it back.
        ent->close();
        db->undoManager().endGroup();
        // Without this check a transform that changed nothing would let the undo comparison below
        // pass for no reason.
        EXPECT_NE(deepGroups(id), before) << kindOf(id) << " did not move";
        ASSERT_TRUE(db->undoManager().undoLast());
        EXPECT_EQ(deepGroups(id), before) << kindOf(id);
    }
    EXPECT_TRUE(db->openObjects().empty());
}

TEST(EveryKind, UndoOfAnEraseBringsTheEntityBackIntoSelections) {
    auto db = loadEveryKind();
    AcDbObjectId circle = modelSpaceEntities(db.get())[2];
    const zk::db::Box2 around{16, 1, 24, 9};
    // Each call queries the box afresh, so it tells whether selection follows the erase and the
    // undo, which the erased flag alone would not show.
    auto found = [&] {
        AcDbObjectIdArray ids;
        db->entitiesInBox(around, true, ids);
        return ids.contains(circle);
    };
    ASSERT_TRUE(found());
    db->undoManager().beginGroup(L"ERASE");
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, circle, AcDb::kForWrite), Acad::eOk);
    ent->erase();
    ent->close();
    db->undoManager().endGroup();
    EXPECT_TRUE(circle.isErased());
    EXPECT_FALSE(found());
    ASSERT_TRUE(db->undoManager().undoLast());
    EXPECT_FALSE(circle.isErased());
    EXPECT_TRUE(found());
}

TEST(EveryKind, WriteBlockKeepsEveryFieldInTheNewDrawing) {
    auto db = loadEveryKind();
    auto ids = modelSpaceEntities(db.get());
    AcDbObjectIdArray list;
    for (auto id : ids) list.append(id);
    AcDbDatabase* raw = nullptr;
    ASSERT_EQ(db->wblock(raw, list, AcGePoint3d::kOrigin), Acad::eOk);
    // The new drawing is handed over as a bare pointer that the caller must delete, so it gets an
    // owner before any ASSERT can leave the test.
    std::unique_ptr<AcDbDatabase> out(raw);
    auto copies = modelSpaceEntities(out.get());
    ASSERT_EQ(copies.size(), ids.size());
    // Source and copy are paired by position, so write-block must also keep the drawing order; the
    // size check above keeps the index in range.
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(copies[i].database(), out.get());
        EXPECT_EQ(deepGroups(copies[i]), deepGroups(ids[i])) << kindOf(ids[i]);
    }
    EXPECT_TRUE(out->openObjects().empty());
    EXPECT_TRUE(db->openObjects().empty());
}
