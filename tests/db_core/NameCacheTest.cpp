// Layer names read from files go through a cache of names to record ids: it must follow
// renames, and must not give a new drawing the ids of one that lived at the same address.
#include <gtest/gtest.h>
#include <optional>
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/HostClasses.h"
#include "db/SymbolLookup.h"

TEST(NameCache, ANewDrawingAtAFreedOnesAddressFindsNoneOfItsRecords) {
    zk::db::registerHostClasses();
    std::optional<AcDbDatabase> place;
    place.emplace();
    AcDbDatabase* first = &*place;
    const AcDbObjectId walls = zk::db::recordByName(first, AcDbDatabase::kLayer, std::string_view("Walls"), true);
    ASSERT_FALSE(walls.isNull());
    EXPECT_EQ(zk::db::recordByName(first, AcDbDatabase::kLayer, std::string_view("WALLS"), false), walls);
    place.reset();
    place.emplace(false);       // empty, as a file is read into: nothing in it changes a name
    ASSERT_EQ(&*place, first);  // the same address on purpose
    EXPECT_TRUE(zk::db::recordByName(&*place, AcDbDatabase::kLayer, std::string_view("Walls"), false).isNull());
}

TEST(NameCache, ARenamedLayerIsNotFoundByItsOldName) {
    zk::db::registerHostClasses();
    AcDbDatabase db;
    const AcDbObjectId walls = zk::db::recordByName(&db, AcDbDatabase::kLayer, std::string_view("Walls"), true);
    ASSERT_EQ(zk::db::recordByName(&db, AcDbDatabase::kLayer, std::string_view("Walls"), false), walls);
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, walls, AcDb::kForWrite), Acad::eOk);
    layer->setName(L"Fences");
    layer->close();
    EXPECT_TRUE(zk::db::recordByName(&db, AcDbDatabase::kLayer, std::string_view("Walls"), false).isNull());
    EXPECT_EQ(zk::db::recordByName(&db, AcDbDatabase::kLayer, std::string_view("fences"), false), walls);
    EXPECT_EQ(zk::db::recordNameUtf8(walls), "Fences");
}
