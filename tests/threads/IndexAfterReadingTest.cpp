// The spatial index of a just-read drawing, whose boxes are found on other threads while the
// file is read: each entity's own box, and what changed before the index was first used is
// measured again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IndexedBoxes.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "db/DbStub.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"

namespace {

constexpr int kEntities = 15000;  // several batches of entities handed over while reading

// Lines, circles and texts in a style the file does not define (the reader makes it while
// it reads the entities) and in the standard style.
std::string siteFile() {
    std::string groups;
    for (int i = 0; i < kEntities; ++i) {
        const std::string x = std::to_string((i % 120) * 10), y = std::to_string((i / 120) * 10);
        switch (i % 3) {
            case 0: groups += "0\nLINE\n8\n0\n10\n" + x + "\n20\n" + y + "\n30\n0\n11\n" + x + "5\n21\n" + y + "\n31\n0\n"; break;
            case 1: groups += "0\nCIRCLE\n8\n0\n10\n" + x + "\n20\n" + y + "\n30\n0\n40\n2.5\n"; break;
            default:
                groups += "0\nTEXT\n8\n0\n10\n" + x + "\n20\n" + y + "\n30\n0\n40\n2\n1\nJ" + std::to_string(i) +
                          " 界址\n7\n" + (i % 2 ? "Survey" : "Standard") + "\n";
        }
    }
    return "0\nSECTION\n2\nENTITIES\n" + groups + "0\nENDSEC\n0\nEOF\n";
}

std::unique_ptr<AcDbDatabase> readText(const std::string& dxf) {
    zk::dxf::registerDxfFormat();
    auto db = std::make_unique<AcDbDatabase>(false);
    zk::dxf::readDxfFromMemory(db.get(), dxf);
    return db;
}

AcDbText* firstText(AcDbDatabase& db, const wchar_t* style) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbText* found = nullptr;
    for (const AcDbObjectId& id : ms->entityIds()) {
        auto* t = AcDbText::cast(id.stub()->obj);
        if (t == nullptr || zk::db::recordName(t->textStyle()) != style) continue;
        EXPECT_EQ(acdbOpenObject(found, id, AcDb::kForWrite), Acad::eOk);
        break;
    }
    ms->close();
    return found;
}

TEST(IndexAfterReading, BoxesFoundWhileReadingAreEachEntitysOwn) {
    auto db = readText(siteFile());
    zk::test::expectIndexedBoxesAreTheEntitiesOwn(*db, kEntities);
}

TEST(IndexAfterReading, AnEntityChangedBeforeTheFirstUseIsMeasuredAgain) {
    auto db = readText(siteFile());
    AcDbText* moved = firstText(*db, L"Standard");
    ASSERT_NE(moved, nullptr);
    moved->setPosition(AcGePoint3d(50000, 50000, 0));
    moved->close();
    zk::test::expectIndexedBoxesAreTheEntitiesOwn(*db, kEntities);
    AcDbObjectIdArray far;
    db->entitiesInBox({49990, 49990, 50100, 50100}, false, far);
    EXPECT_EQ(far.length(), 1);
}

TEST(IndexAfterReading, TextsOfAStyleChangedBeforeTheFirstUseAreMeasuredAgain) {
    auto db = readText(siteFile());
    // The style the reader made is given a font whose letters are wider.
    AcDbObjectId styleId;
    AcDbTextStyleTable* styles = nullptr;
    ASSERT_EQ(db->getTextStyleTable(styles, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(styles->getAt(L"Survey", styleId), Acad::eOk);
    styles->close();
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForWrite), Acad::eOk);
    style->setFileName(L"simsun.ttc");
    style->close();
    zk::test::expectIndexedBoxesAreTheEntitiesOwn(*db, kEntities);
}

}  // namespace
