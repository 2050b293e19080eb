// Damaged and hostile files: every one gives a DxfError that names a line, or reads; none
// crashes or takes memory without bound.
#include <gtest/gtest.h>

#include "DxfTestSupport.h"
#include "db/AcDbBlockTable.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfError.h"
#include "dxf/DxfReader.h"

using namespace zk::test;

namespace {

// A small drawing's file, cut at every line below.
std::string smallDrawing() {
    AcDbDatabase db;
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    // The text is not ASCII, so the cuts below also run over a file with encoded characters in it.
    for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{new AcDbLine({0, 0, 0}, {1, 1, 0}),
                                                            new AcDbCircle({2, 2, 0}, AcGeVector3d::kZAxis, 1),
                                                            new AcDbText({0, 5, 0}, L"文字")}) {
        ms->appendAcDbEntity(e);
        e->close();
    }
    ms->close();
    return writeText(db);
}

// Reads and reports the error's line (0 when the file read). A drawing read is also indexed
// (entity extents, block contents) and written, which must end as well.
long errorLine(const std::string& dxf, std::string* message = nullptr) {
    // The return value carries both outcomes: 0 for a file that read and a positive line for an
    // error. A DxfError without a line would look like success, so the EXPECT in the handler
    // reports it.
    try {
        auto db = readText(dxf);
        AcDbObjectIdArray hits;
        // The box spans 2e9 units each way, wide enough to take in the small coordinates used
        // here, and the query makes the database work out extents through the block references.
        db->entitiesInBox({-1e9, -1e9, 1e9, 1e9}, false, hits);
        writeText(*db);
        return 0;
    } catch (const zk::dxf::DxfError& e) {
        if (message) *message = e.what();
        EXPECT_GT(e.line, 0) << e.what();
        return e.line;
    }
}

const std::string kHead = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n";

// Puts entity groups behind a header with a version and closes the section and the file, so a case
// need only hold what is wrong in the entities themselves.
std::string withEntities(const std::string& entities) {
    return kHead + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// Blocks 12 deep holding 10 references each of the one below (10^11 lines in a reference).
std::string nestedBlocks() {
    // B0 is the bottom of the nest and holds a single line.
    std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB0\n70\n0\n10\n0\n20\n0\n30\n0\n"
                      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n8\n0\n";
    // Each level multiplies the lines by ten: B1 stands for 10, B2 for 100, and B11 for 10^11. The
    // file stays small, about 110 references in the blocks, so only code that expands every
    // reference in turn would fail to end.
    for (int d = 1; d < 12; ++d) {
        dxf += "0\nBLOCK\n8\n0\n2\nB" + std::to_string(d) + "\n70\n0\n10\n0\n20\n0\n30\n0\n";
        // The references stand 2 units apart, at x = 0 to 18, so they do not fall on one another.
        for (int k = 0; k < 10; ++k)
            dxf += "0\nINSERT\n8\n0\n2\nB" + std::to_string(d - 1) + "\n10\n" + std::to_string(2 * k) + "\n20\n0\n30\n0\n";
        dxf += "0\nENDBLK\n8\n0\n";
    }
    dxf += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    // Ten references to B11 in the drawing itself bring the total to 10^12 lines, and make the
    // nest reachable from model space.
    for (int k = 0; k < 10; ++k) dxf += "0\nINSERT\n8\n0\n2\nB11\n10\n" + std::to_string(k) + "\n20\n0\n30\n0\n";
    return dxf + "0\nENDSEC\n0\nEOF\n";
}

}  // namespace

// Cuts fall between lines, so each shortened file has whole lines but may end inside a group, an
// entity, a section or just before the end marker. None of these may pass for a complete drawing.
TEST(HostileInput, FileCutAtAnyLineGivesAnErrorWithItsLine) {
    const std::string whole = smallDrawing();
    std::vector<size_t> ends;  // offsets after each line
    // For a text that begins "0\nSECTION\n" the first offsets are 2 and 10, so substr(0, ends[0])
    // is the first line with its line break.
    for (size_t i = 0; i < whole.size(); ++i)
        if (whole[i] == '\n') ends.push_back(i + 1);
    const long lines = static_cast<long>(ends.size());
    for (size_t k = 0; k + 1 < ends.size(); ++k) {  // the last cut is the whole file
        std::string message;
        long line = errorLine(whole.substr(0, ends[k]), &message);
        // ASSERT stops at the first cut that reads, since the ones after it would probably fail
        // the same way and bury the useful message.
        ASSERT_GT(line, 0) << "cut after line " << k + 1 << " read without error";
        // The reader may name the line where the text stops or an earlier one, but never one past
        // the end of the whole file.
        EXPECT_LE(line, lines) << message;
    }
    // Without this the loop would prove little: a reader that refused the uncut file would pass
    // every cut.
    EXPECT_EQ(errorLine(whole), 0);
}

struct BadFile {
    const char* name;
    std::string dxf;
    // Matched as a substring, so the reader may add words around it without breaking the case.
    const char* message;  // part of the error; null when the file must read
};

// Keeps the file text, long in some cases, out of GoogleTest's output.
void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class HostileFile : public ::testing::TestWithParam<BadFile> {};

// Also covers the steps errorLine takes after reading: a file that must read has to get through
// the box query and the writer without an error.
TEST_P(HostileFile, ReadsOrFailsWithALine) {
    const BadFile& b = GetParam();
    std::string message;
    long line = errorLine(b.dxf, &message);
    if (b.message == nullptr) {
        EXPECT_EQ(line, 0) << message;
    } else {
        EXPECT_GT(line, 0);
        EXPECT_NE(message.find(b.message), std::string::npos) << message;
    }
}

// Cases with a message break one rule each; 1e999, for one, is well formed but too large for a
// double. NulByte gives its length explicitly, as a string built from the bare literal would end
// at the zero byte. Cases with a null message are odd but must read: HugeVertexCount announces
// 2000000000 vertices and holds two, so the count must not decide how much memory is set aside.
// The last ones check that walks over owners, dictionaries and blocks end even where the
// references form a loop.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileFile,
    ::testing::Values(
        BadFile{"NotACode", withEntities("0\nLINE\nxx\n0\n"), "expected a group code"},
        BadFile{"NotANumber", withEntities("0\nLINE\n8\n0\n10\nnorth\n"), "expected a number"},
        BadFile{"NotAHandle", withEntities("0\nLINE\n5\nZZ\n"), "hexadecimal handle"},
        BadFile{"InfiniteNumber", withEntities("0\nLINE\n10\n1e999\n"), "expected a number"},
        BadFile{"CodeOutOfRange", withEntities("0\nLINE\n5000\n1\n"), "out of range"},
        BadFile{"NulByte", withEntities(std::string("0\nLINE\n8\nA\0B\n", 14)), "NUL"},
        BadFile{"NoEndOfSection", kHead + "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n0\nEOF\n", "unexpected \"EOF\""},
        BadFile{"NoEof", kHead, "ends early"},
        BadFile{"Garbage", "hello world\n", "expected a group code"},
        BadFile{"BinaryDxf", "AutoCAD Binary DXF\r\n\x1a", "binary DXF"},
        BadFile{"SectionWithoutName", "0\nSECTION\n9\nX\n0\nENDSEC\n0\nEOF\n", "section name"},
        BadFile{"BadExtendedData", withEntities("0\nLINE\n1001\nAPP\n8\n0\n"), "in extended data"},
        BadFile{"BadNumberInObject",
                kHead + "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nA1\n100\nAcDbDictionary\n3\nX\n350\nA2\n"
                        "0\nXRECORD\n5\nA2\n330\nA1\n100\nAcDbXrecord\n1\nname\n40\nnorth\n0\nENDSEC\n0\nEOF\n",
                "expected a number"},
        BadFile{"ObjectInEntities", withEntities("0\nDICTIONARY\n5\n20\n"), "in the place of an entity"},
        BadFile{"NestedBlock",
                "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n0\nBLOCK\n2\nB\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n", "no \"0 ENDBLK\""},
        BadFile{"BlockWithoutName", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n",
                "without its name"},
        BadFile{"TableWithoutEnd", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n0\nENDSEC\n0\nEOF\n",
                "no \"0 ENDTAB\""},
        BadFile{"EntityInTable", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLINE\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n",
                "unexpected \"LINE\""},
        // Counts that promise more than the file holds take no memory for it.
        BadFile{"HugeVertexCount",
                withEntities("0\nLWPOLYLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbPolyline\n90\n2000000000\n70\n0\n"
                             "10\n0\n20\n0\n10\n1\n20\n1\n"),
                nullptr},
        BadFile{"HugeLoopCount",
                withEntities("0\nHATCH\n5\n31\n100\nAcDbEntity\n8\n0\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n210\n0\n"
                             "220\n0\n230\n1\n2\nSOLID\n70\n1\n71\n0\n91\n2000000000\n92\n2\n72\n0\n73\n1\n"
                             "93\n2000000000\n10\n0\n20\n0\n10\n1\n20\n0\n97\n0\n75\n0\n76\n1\n98\n0\n"),
                nullptr},
        // Owners that point in circles, at themselves or at nothing, and repeated handles.
        BadFile{"OwnerCycles",
                withEntities("0\nLINE\n5\n30\n330\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n"
                             "11\n1\n21\n1\n31\n0\n0\nCIRCLE\n5\n31\n330\n99\n100\nAcDbEntity\n8\n0\n100\n"
                             "AcDbCircle\n10\n0\n20\n0\n30\n0\n40\n1\n"),
                nullptr},
        BadFile{"DictionaryCycle",
                kHead + "0\nSECTION\n2\nOBJECTS\n0\nDICTIONARY\n5\nA1\n330\nA2\n100\nAcDbDictionary\n3\nB\n350\nA2\n"
                        "0\nDICTIONARY\n5\nA2\n330\nA1\n100\nAcDbDictionary\n3\nA\n350\nA1\n0\nENDSEC\n0\nEOF\n",
                nullptr},
        BadFile{"DuplicateHandles",
                withEntities("0\nLINE\n5\n30\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nLINE\n5\n30\n8\n0\n10\n2\n20\n2\n11\n3\n21\n3\n"),
                nullptr},
        BadFile{"NestedBlocksTwelveDeep", nestedBlocks(), nullptr},
        BadFile{"BlockInsertingItself",
                "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nLOOP\n70\n0\n10\n0\n20\n0\n30\n0\n"
                "0\nINSERT\n8\n0\n2\nLOOP\n10\n1\n20\n1\n30\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"
                "0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nLOOP\n10\n5\n20\n5\n30\n0\n"
                "0\nENDSEC\n0\nEOF\n",
                nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The exact text is compared because an empty file has no line or group that the message could
// quote.
TEST(HostileInput, EmptyFileIsAnError) {
    try {
        readText("");
        FAIL() << "an empty file read";
    } catch (const zk::dxf::DxfError& e) {
        EXPECT_STREQ(e.what(), "the file is empty");
    }
}

// The table case above shows only that such a file reads; this one shows that neither line is lost
// and which of them keeps the handle.
TEST(HostileInput, DuplicateHandleGetsANewOneAndBothEntitiesStay) {
    auto db = readText(withEntities(
        "0\nLINE\n5\n30\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nLINE\n5\n30\n8\n0\n10\n2\n20\n2\n11\n3\n21\n3\n"));
    const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->obj);
    // Must hold before the two ids below are indexed, so it is an ASSERT.
    ASSERT_EQ(ms->entityIds().size(), 2u);
    // The first entity in file order keeps handle 30, so references to it lead to the first line
    // and not to the second.
    EXPECT_EQ(ms->entityIds()[0].handle().value(), 0x30u);
    EXPECT_NE(ms->entityIds()[1].handle().value(), 0x30u);
}

TEST(HostileInput, ReadingIntoADrawingThatHasContentIsRefused) {
    AcDbDatabase db;  // the default drawing
    std::string message;
    try {
        // Reading the same text into a new database first shows that the text is good, so the
        // error that follows comes from the target database.
        zk::test::readText(smallDrawing());  // fine into a new database
        // The reader is called directly here, as readText would make an empty database of its own.
        zk::dxf::readDxfFromMemory(&db, smallDrawing());
        FAIL();
    } catch (const zk::dxf::DxfError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("empty database"), std::string::npos);
}
