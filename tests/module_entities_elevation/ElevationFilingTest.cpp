// Elevation marks in drawing files: binary copies, and DXF files written and read back,
// including files from writers that stored none of the mark's own groups.
#include <gtest/gtest.h>
#include "TestFiles.h"

#include <filesystem>
#include <fstream>

#include "ArxBase/ArxEntity.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTables.h"
#include "db_entities/RecordingDraw.h"
#include "db_core/MemoryDxfFiler.h"
#include "module_entities_elevation/ElevationMarks.h"

namespace {

// No field here keeps its MarkFields default (height 4.0, line weight 25, colour 7, hollow), so a
// field lost in filing comes back as the default and fails the comparison. Keep that so when a
// field is added.
MarkFields unusualMark() {
    MarkFields f;
    f.tip = AcGePoint3d(512345.125, 3012345.5, 12.75);
    f.start = AcGePoint3d(512343.125, 3012349.5, 12.75);
    f.corner = AcGePoint3d(512347.125, 3012349.5, 12.75);
    f.end = AcGePoint3d(512331.0, 3012349.5, 12.75);
    f.text = L"  ▽ 标高 12.750 ";  // blanks are kept as stored
    f.height = 2.5;
    // The constant is negative and the field unsigned: -3 is held as 65533. The DXF test below
    // expects it to come out as -3 again.
    f.lineWeight = static_cast<Adesk::UInt16>(AcDb::kLnWtByLwDefault);
    f.color = 256;
    f.filled = true;
    return f;
}

class ElevationFiling : public ElevationTest {
protected:
    std::wstring path(const char* name) const { return zk::utf8ToWide((dir / name).string()); }
    // Reads the file into `read` and gives its marks.
    std::vector<AcDbElevation*> readMarks(const std::wstring& file) {
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After a
        // failed read the marks found so far are still returned, so callers check the count before
        // they index.
        EXPECT_EQ(read.readDxfFile(file.c_str()), Acad::eOk) << read.lastFileError();
        std::vector<AcDbElevation*> marks;
        // The objects are taken straight from their stubs without being opened, so there is
        // nothing to close. They belong to `read` and the pointers last only as long as it does.
        // Entities of another class give null from the cast and are passed over.
        for (const AcDbObjectId& id : liveEntities(read))
            if (auto* mark = AcDbElevation::cast(id.stub()->obj)) marks.push_back(mark);
        return marks;
    }
    void writeText(const char* name, const std::string& text) const {
        zk::test::writeFile(dir / name, text);
    }

    // Must stay above `dir`: members are initialised in the order they are declared, and `dir`
    // takes its value from `tmp`.
    zk::test::TempDir tmp{"elevation"};
    const std::filesystem::path dir = tmp.path;
    // Built without the default drawing contents, as a database that is to be filled from a file
    // should be.
    AcDbDatabase read{false};
};

TEST_F(ElevationFiling, BinaryCopyKeepsTheStoredFields) {
    const MarkFields f = unusualMark();
    auto mark = makeMark(f);
    std::unique_ptr<AcRxObject> copy(mark->clone());
    auto* copied = AcDbElevation::cast(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(fieldsOf(*copied), f);
}

TEST_F(ElevationFiling, WritesItsOwnGroupsAfterTheCommonOnes) {
    auto mark = makeMark(unusualMark());
    const std::vector<Group> groups = dxfGroupsOf(mark.get());
    auto own = std::find(groups.begin(), groups.end(), Group{100, "AcDbElevation"});
    ASSERT_NE(own, groups.end());
    // The search stops at the mark's own marker and returns that position when nothing is found.
    // It therefore passes only if the entity marker comes first.
    ASSERT_NE(std::find(groups.begin(), own, Group{100, "AcDbEntity"}), own);
    std::vector<int> codes;
    // Takes the codes up to the last group, so any group written after the mark's own ones fails
    // the test too. The four points give twelve codes (10, 20, 30 for the tip and so on), followed
    // by text, height, line weight, colour and fill.
    for (auto it = own + 1; it != groups.end(); ++it) codes.push_back(it->code);
    EXPECT_EQ(codes, (std::vector<int>{10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 1, 40, 70, 71, 290}));
    EXPECT_EQ(groupText(groups, 1), "  ▽ 标高 12.750 ");
    EXPECT_EQ(groupText(groups, 70), "-3");
    EXPECT_EQ(groupText(groups, 71), "256");
    EXPECT_EQ(groupText(groups, 290), "1");
}

TEST_F(ElevationFiling, DxfFileWrittenAndReadBackKeepsEveryMark) {
    const MarkFields marks[] = {unusualMark(), rightwardMark()};
    for (const MarkFields& f : marks) addMark(f, L"标高");
    ASSERT_EQ(db.saveAs(path("marks.dxf").c_str()), Acad::eOk) << db.lastFileError();

    const auto readBack = readMarks(path("marks.dxf"));
    ASSERT_EQ(readBack.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fieldsOf(*readBack[i]), marks[i]) << i;
        EXPECT_EQ(readBack[i]->layerName(), L"标高");
    }
}

TEST_F(ElevationFiling, MarkReadDrawsWithTheStyleOfItsOwnDrawing) {
    // The saved drawing's style uses another font than the one the working drawing gets.
    AcDbDatabase source;
    // Adding to model space and making the text style go to the working database, so `source` has
    // to be that one while the mark is built.
    acdbHostApplicationServices()->setWorkingDatabase(&source);
    auto mark = makeMark(rightwardMark());
    ASSERT_EQ(ArxEntity::Arx_addToModelSpace(mark.get()), Acad::eOk);
    // Once added, the mark belongs to the database. The unique_ptr must let go of it, and the mark
    // is closed instead of deleted.
    mark.release()->close();
    AcDbTextStyleTable* table = nullptr;
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(source.getTextStyleTable(table), Acad::eOk);
    // The style is expected to exist by now although the test never makes it. It is opened for
    // write in its own right, so the table can be closed before the style is changed.
    ASSERT_EQ(table->getAt(L"标高标注", style, AcDb::kForWrite), Acad::eOk);
    table->close();
    style->setFileName(L"gbenor.shx");
    style->close();
    ASSERT_EQ(source.saveAs(path("styled.dxf").c_str()), Acad::eOk) << source.lastFileError();

    // Switched back before reading, so that a style lookup through the working database would find
    // the wrong font and fail the test. Only a lookup in the mark's own database gives gbenor.shx.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const auto readBack = readMarks(path("styled.dxf"));
    ASSERT_EQ(readBack.size(), 1u);
    RecordingDraw draw;
    readBack[0]->worldDraw(&draw);
    const auto texts = draw.ofKind(DrawnItem::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->fontFile, L"gbenor.shx");
}

// Only the ENTITIES section, as small writers make it.
std::string entitiesFile(const std::string& markGroups) {
    // Code and value stand on alternating lines. `markGroups` is put in before the next 0 group,
    // so it must consist of whole pairs and end with a line break, or the pairs after it shift.
    return "0\nSECTION\n2\nENTITIES\n0\nAcDbElevation\n5\n2A\n100\nAcDbEntity\n8\n0\n" + markGroups +
           "0\nENDSEC\n0\nEOF\n";
}

TEST_F(ElevationFiling, FileWithoutTheMarksGroupsReadsAsDefaults) {
    writeText("old.dxf", entitiesFile(""));
    const auto readBack = readMarks(path("old.dxf"));
    ASSERT_EQ(readBack.size(), 1u);
    // Ties the initial values in MarkFields to what the class assumes when it reads nothing:
    // height 4, line weight 25, colour 7, hollow, no text. Change both together.
    EXPECT_EQ(fieldsOf(*readBack[0]), MarkFields{});
}

TEST_F(ElevationFiling, MissingGroupsTakeDefaultsAndUnknownOnesAreWrittenBack) {
    // Group 95 is not one of the mark's own and stands between known ones, so the reader has to
    // keep it and still go on to the text and the fill. Start, corner, end, height, line weight
    // and colour are left out.
    writeText("partial.dxf", entitiesFile("100\nAcDbElevation\n10\n1.5\n20\n2.5\n30\n0\n95\n7\n1\n36.20\n290\n1\n"));
    const auto readBack = readMarks(path("partial.dxf"));
    ASSERT_EQ(readBack.size(), 1u);
    MarkFields wanted;
    wanted.tip = AcGePoint3d(1.5, 2.5, 0);
    wanted.text = L"36.20";
    wanted.filled = true;
    EXPECT_EQ(fieldsOf(*readBack[0]), wanted);
    const std::vector<Group> groups = dxfGroupsOf(readBack[0]);
    auto own = std::find(groups.begin(), groups.end(), Group{100, "AcDbElevation"});
    // If the marker is missing, `own` is already the end, the search covers nothing and the check
    // fails, so no separate assertion is needed.
    EXPECT_NE(std::find(own, groups.end(), Group{95, "7"}), groups.end());
}

}  // namespace
