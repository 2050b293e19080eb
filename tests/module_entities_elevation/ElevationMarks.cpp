/*
 * Sets and reads the stored fields of an elevation mark by passing bytes through its binary
 * filing, without needing setters or getters. setFields writes a full filing and lets the mark
 * read it; fieldsOf lets the mark write one, cuts off the entity part and reads the rest. Both
 * spell out the same order of items as the class, so a change in its filing must be made in both.
 * The fixture registers the class before a test makes marks and removes it before the base fixture
 * is torn down.
 */
#include "module_entities_elevation/ElevationMarks.h"

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "db/AcDbBlockTable.h"
#include "db/BinaryFiler.h"
#include "dxf/DxfFormat.h"
#include "module/frame/ClassRegistration.h"

namespace {

const ModuleClass kElevationClass[] = {{&AcDbElevation::rxInit, &AcDbElevation::gpDesc}};

// Where the mark's own items start in its binary filing: after what the entity part writes.
size_t entityPartSize(const AcDbElevation& mark) {
    zk::db::BinaryFiler base;
    // The qualified name bypasses the override, so just the entity part is written and its length
    // is where the mark's own items begin.
    mark.AcDbEntity::dwgOutFields(&base);
    return base.data().size();
}

}  // namespace

MarkFields rightwardMark() {
    MarkFields f;
    f.tip = AcGePoint3d(0, 0, 0);
    f.start = AcGePoint3d(-2, 4, 0);
    f.corner = AcGePoint3d(2, 4, 0);
    f.end = AcGePoint3d(10, 4, 0);
    f.text = L"12.50";
    return f;
}

void setFields(AcDbElevation& mark, const MarkFields& f) {
    zk::db::BinaryFiler out;
    // dwgInFields reads the entity part first, so the bytes must begin with one. Using the mark's
    // own leaves its entity data as it was.
    mark.AcDbEntity::dwgOutFields(&out);
    // The version number that precedes the mark's own items; fieldsOf steps over it.
    out.writeInt16(0);
    for (const AcGePoint3d& p : {f.tip, f.start, f.corner, f.end}) out.writePoint3d(p);
    out.writeString(f.text);
    out.writeDouble(f.height);
    out.writeUInt16(f.lineWeight);
    out.writeUInt16(f.color);
    out.writeBoolean(f.filled);
    zk::db::BinaryFiler in(AcDb::kCopyFiler, out.takeData());
    ASSERT_EQ(mark.dwgInFields(&in), Acad::eOk);
    // Bytes left over mean that the order or types written above no longer match what the class
    // reads.
    ASSERT_TRUE(in.atEnd());
}

std::unique_ptr<AcDbElevation> makeMark(const MarkFields& f) {
    auto mark = std::make_unique<AcDbElevation>();
    setFields(*mark, f);
    return mark;
}

MarkFields fieldsOf(const AcDbElevation& mark) {
    zk::db::BinaryFiler out;
    EXPECT_EQ(mark.dwgOutFields(&out), Acad::eOk);
    std::vector<std::uint8_t> bytes = out.takeData();
    // What remains starts at the version number, as the reads below expect.
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<long>(entityPartSize(mark)));
    zk::db::BinaryFiler in(AcDb::kCopyFiler, std::move(bytes));
    MarkFields f;
    Adesk::Int16 version = 0;
    in.readInt16(&version);
    // Pointers, because the elements of a braced list are const copies and could not be read into.
    for (AcGePoint3d* p : {&f.tip, &f.start, &f.corner, &f.end}) in.readPoint3d(p);
    in.readString(f.text);
    in.readDouble(&f.height);
    in.readUInt16(&f.lineWeight);
    in.readUInt16(&f.color);
    Adesk::Boolean filled = false;
    in.readBoolean(&filled);
    f.filled = filled;
    EXPECT_TRUE(in.atEnd());
    return f;
}

void ElevationTest::SetUp() {
    ModuleTest::SetUp();
    zk::dxf::registerDxfFormat();
    // A failed assertion in SetUp keeps the test body from running, so no test works with an
    // unregistered class.
    ASSERT_TRUE(registerModuleClasses(kElevationClass));
}

void ElevationTest::TearDown() {
    unregisterModuleClasses(kElevationClass);
    ModuleTest::TearDown();
}

AcDbObjectId ElevationTest::layerNamed(const wchar_t* name) { return ArxLayer::Arx_getOrMakeLayer(name); }

AcDbObjectId ElevationTest::addMark(const MarkFields& f, const wchar_t* layer) {
    auto mark = makeMark(f);
    mark->setLayer(layerNamed(layer));
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(mark.get(), id), Acad::eOk);
    // The database owns the mark now, so it is closed and not deleted.
    mark.release()->close();
    return id;
}

std::vector<AcDbObjectId> ElevationTest::liveEntities(AcDbDatabase& in) {
    std::vector<AcDbObjectId> ids;
    AcDbBlockTableRecord* space = nullptr;
    // A model space that cannot be opened gives an empty list, not a test failure.
    if (acdbOpenObject(space, in.modelSpaceId(), AcDb::kForRead) != Acad::eOk) return ids;
    for (const AcDbObjectId& id : space->entityIds())
        if (!id.isErased()) ids.push_back(id);
    space->close();
    return ids;
}

std::vector<std::wstring> ElevationTest::liveTypes(AcDbDatabase& in) {
    std::vector<std::wstring> types;
    for (const AcDbObjectId& id : liveEntities(in)) {
        AcDbEntity* ent = nullptr;
        // An entity that cannot be opened is left out, so this list can be shorter than the one
        // from liveEntities.
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        types.emplace_back(ent->isA()->name());
        ent->close();
    }
    return types;
}
