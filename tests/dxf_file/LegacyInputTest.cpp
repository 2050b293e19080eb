// Older and partial inputs: R12 files (no handles, no subclass markers) come out as R2010
// entities with the markers an upgrade gives them; code pages, escapes and carets are read;
// files of only an ENTITIES section and the quirks of other writers are accepted.
#include <gtest/gtest.h>

#include "DxfTestSupport.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTables.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDbText.h"
#include "dxf/DxfRecordName.h"

using namespace zk::test;

namespace {

// R12, GBK strings, no handles: a block with an attribute definition, a reference with its
// attribute, and the entity kinds the host keeps as they are.
const std::string kR12 =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$DWGCODEPAGE\n3\nANSI_936\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n"
    "0\nLAYER\n2\n\xd7\xf8\xb1\xea\n70\n0\n62\n3\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nBLOCKS\n"
    "0\nBLOCK\n8\n0\n2\nTAG\n70\n2\n10\n0.0\n20\n0.0\n30\n0.0\n3\nTAG\n"
    "0\nATTDEF\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n40\n1.0\n1\ndefault\n3\nprompt\n2\nNAME\n70\n0\n"
    "0\nENDBLK\n8\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nSOLID\n8\n\xd7\xf8\xb1\xea\n10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n0.0\n31\n0.0\n"
    "12\n0.0\n22\n1.0\n32\n0.0\n13\n1.0\n23\n1.0\n33\n0.0\n"
    "0\nTRACE\n8\n0\n10\n2.0\n20\n0.0\n30\n0.0\n11\n3.0\n21\n0.0\n31\n0.0\n"
    "12\n2.0\n22\n1.0\n32\n0.0\n13\n3.0\n23\n1.0\n33\n0.0\n"
    "0\n3DFACE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n0.0\n31\n0.0\n"
    "12\n1.0\n22\n1.0\n32\n1.0\n13\n0.0\n23\n1.0\n33\n1.0\n"
    "0\nTEXT\n8\n\xd7\xf8\xb1\xea\n10\n1.0\n20\n2.0\n30\n0.0\n40\n2.5\n1\n\xbd\xe7\xd6\xb7\xb5\xe3\x20\x4a\x31\n"
    "0\nINSERT\n8\n0\n66\n1\n2\nTAG\n10\n5.0\n20\n5.0\n30\n0.0\n"
    "0\nATTRIB\n8\n0\n10\n5.0\n20\n5.0\n30\n0.0\n40\n1.0\n1\nJ1\n2\nNAME\n70\n0\n"
    "0\nSEQEND\n8\n0\n"
    "0\nDIMENSION\n8\n0\n2\n*D1\n10\n0.0\n20\n0.0\n30\n0.0\n11\n5.0\n21\n1.0\n31\n0.0\n70\n1\n"
    "13\n0.0\n23\n0.0\n33\n0.0\n14\n10.0\n24\n0.0\n34\n0.0\n"
    "0\nPOLYLINE\n8\n0\n66\n1\n70\n0\n10\n0.0\n20\n0.0\n30\n0.0\n"
    "0\nVERTEX\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n0\nVERTEX\n8\n0\n10\n1.0\n20\n1.0\n30\n0.0\n"
    "0\nSEQEND\n8\n0\n"
    "0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n11\n1.0\n21\n1.0\n31\n0.0\n"
    "0\nENDSEC\n0\nEOF\n";

// The objects of a DXF text of one type, each as its groups.
std::vector<std::vector<Group>> objectsOfType(const std::string& text, const std::string& type) {
    std::vector<std::vector<Group>> out;
    const auto all = groupsOf(text);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] != Group{0, type}) continue;
        size_t end = i + 1;
        while (end < all.size() && all[end].first != 0) ++end;
        out.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(i), all.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return out;
}

// Position of the first group of that code after the marker (-1 when missing).
long codeAfterMarker(const std::vector<Group>& groups, const std::string& marker, int code) {
    auto m = std::find(groups.begin(), groups.end(), Group{100, marker});
    if (m == groups.end()) return -1;
    for (auto it = m + 1; it != groups.end() && it->first != 100; ++it)
        if (it->first == code) return it - groups.begin();
    return -1;
}

}  // namespace

struct UpgradeCase {
    const char* type;
    std::vector<std::string> markers;
    int code;            // a group of the type's own
    const char* marker;  // under which it must come
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.type; }

class R12Upgrade : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(R12Upgrade, EntityGetsTheMarkersOfR2000AndItsGroupsGoUnderThem) {
    const UpgradeCase& c = GetParam();
    const std::string out = writeText(*readText(kR12));
    const auto objects = objectsOfType(out, c.type);
    ASSERT_EQ(objects.size(), 1u) << c.type;
    const auto& g = objects[0];
    EXPECT_EQ(g[1].first, 5) << "a handle";
    EXPECT_EQ(g[2].first, 330) << "an owner";
    EXPECT_EQ(markersOf(g), c.markers);
    EXPECT_GT(codeAfterMarker(g, "AcDbEntity", 8), 0);
    EXPECT_GT(codeAfterMarker(g, c.marker, c.code), 0) << c.type << " group " << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Types, R12Upgrade,
    ::testing::Values(UpgradeCase{"SOLID", {"AcDbEntity", "AcDbTrace"}, 13, "AcDbTrace"},
                      UpgradeCase{"TRACE", {"AcDbEntity", "AcDbTrace"}, 12, "AcDbTrace"},
                      UpgradeCase{"3DFACE", {"AcDbEntity", "AcDbFace"}, 13, "AcDbFace"},
                      UpgradeCase{"ATTDEF", {"AcDbEntity", "AcDbText", "AcDbAttributeDefinition"}, 3,
                                  "AcDbAttributeDefinition"},
                      UpgradeCase{"ATTRIB", {"AcDbEntity", "AcDbText", "AcDbAttribute"}, 2, "AcDbAttribute"},
                      UpgradeCase{"DIMENSION", {"AcDbEntity", "AcDbDimension", "AcDbAlignedDimension"}, 14,
                                  "AcDbAlignedDimension"}),
    [](const auto& info) { return std::string(info.param.type[0] == '3' ? "Face3d" : info.param.type); });

TEST(LegacyInput, R12DrawingReadsAndIsStable) {
    auto db = readText(kR12);
    // Strings decoded from GBK; the reference keeps its attribute and SEQEND.
    EXPECT_FALSE(zk::db::recordByName(db.get(), AcDbDatabase::kLayer, L"坐标", false).isNull());
    const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->obj);
    std::vector<std::string> types;
    std::wstring text;
    for (const auto& id : ms->entityIds()) {
        types.push_back(zk::dxf::dxfRecordName(id.stub()->obj));
        if (const auto* t = AcDbText::cast(id.stub()->obj)) text = t->textStringConst();
    }
    EXPECT_EQ(types, (std::vector<std::string>{"SOLID", "TRACE", "3DFACE", "TEXT", "INSERT", "DIMENSION", "POLYLINE",
                                               "LINE"}));
    EXPECT_EQ(text, L"界址点 J1");
    const std::string once = writeText(*db);
    EXPECT_EQ(writeText(*readText(once)), once);
    const auto header = groupsOf(once);
    EXPECT_NE(std::find(header.begin(), header.end(), Group{1, "AC1024"}), header.end());
    EXPECT_NE(std::find(header.begin(), header.end(), Group{3, "ANSI_1252"}), header.end());
    EXPECT_NE(once.find("界址点 J1"), std::string::npos);  // UTF-8 out
    EXPECT_EQ(objectsOfType(once, "SEQEND").size(), 2u);  // the reference's and the polyline's
    EXPECT_EQ(objectsOfType(once, "VERTEX").size(), 2u);
}

TEST(LegacyInput, FileOfOnlyEntitiesGetsTheTablesItsEntitiesName) {
    auto db = readText(entitiesFile("0\nLINE\n8\nNEWLAYER\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
                                    "0\nLINE\n5\n2A\n8\n0\n67\n1\n10\n0\n20\n0\n30\n0\n11\n2\n21\n2\n31\n0\n"));
    EXPECT_FALSE(zk::db::recordByName(db.get(), AcDbDatabase::kLayer, L"NEWLAYER", false).isNull());
    const auto* ms = AcDbBlockTableRecord::cast(db->modelSpaceId().stub()->obj);
    const auto* ps = AcDbBlockTableRecord::cast(db->paperSpaceId().stub()->obj);
    ASSERT_EQ(ms->entityIds().size(), 1u);
    ASSERT_EQ(ps->entityIds().size(), 1u);  // by its paper-space flag
    EXPECT_EQ(ps->entityIds()[0].handle().value(), 0x2Au);
    const std::string out = writeText(*db);
    for (const char* section : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"})
        EXPECT_NE(out.find(std::string("SECTION\n  2\n") + section), std::string::npos) << section;
    EXPECT_EQ(valueOf(objectGroups(out, "2A"), 67), "1");
    EXPECT_EQ(writeText(*readText(out)), out);
}

// The code page of a file's strings: the one its header names, else UTF-8 where the text is
// valid UTF-8 (files of scripts, with no header) and ANSI_1252 where it is not.
struct CodePageCase {
    const char* name;
    std::string header;  // groups of a HEADER section, or none
    std::string bytes;   // a layer name and a text, as written in the file
    std::wstring read;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.name; }

class FileCodePage : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(FileCodePage, StringsAreReadInTheFilesCodePage) {
    const CodePageCase& c = GetParam();
    const std::string header = c.header.empty() ? "" : "0\nSECTION\n2\nHEADER\n" + c.header + "0\nENDSEC\n";
    auto db = readText(header + "0\nSECTION\n2\nENTITIES\n0\nTEXT\n5\n2C\n8\n" + c.bytes +
                       "\n10\n0\n20\n0\n30\n0\n40\n1\n1\n" + c.bytes + "\n0\nENDSEC\n0\nEOF\n");
    const auto* t = AcDbText::cast(objectAt(*db, 0x2C));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::wstring(t->textStringConst()), c.read);
    EXPECT_EQ(t->layerName(), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    LegacyInput, FileCodePage,
    ::testing::Values(
        CodePageCase{"NoHeaderUtf8", "", "\xe7\x95\x8c\xe5\x9d\x80 J1", L"界址 J1"},
        CodePageCase{"NoHeaderAnsi1252", "", "Caf\xe9 \xb5", L"Café µ"},
        CodePageCase{"HeaderWithoutCodePageUtf8", "9\n$INSUNITS\n70\n6\n", "\xe7\x95\x8c\xe5\x9d\x80 J1",
                     L"界址 J1"},
        CodePageCase{"NamedAnsi1252KeepsUtf8BytesAsCharacters",
                     "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "\xc3\xa9", L"Ã©"},
        CodePageCase{"NamedAnsi936", "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_936\n",
                     "\xbd\xe7\xd6\xb7 J1", L"界址 J1"},
        CodePageCase{"R2007OnIsUtf8", "9\n$ACADVER\n1\nAC1021\n9\n$DWGCODEPAGE\n3\nANSI_936\n",
                     "\xe7\x95\x8c\xe5\x9d\x80 J1", L"界址 J1"}),
    [](const ::testing::TestParamInfo<CodePageCase>& info) { return std::string(info.param.name); });

TEST(LegacyInput, EscapesAndCaretsAreReadAndCaretsWritten) {
    const std::string in = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n" +
                           std::string("0\nSECTION\n2\nENTITIES\n0\nTEXT\n5\n2B\n8\n0\n10\n0\n20\n0\n30\n0\n40\n1\n"
                                       "1\nline^Jtwo \\U+4E2D^ caret\n0\nENDSEC\n0\nEOF\n");
    auto db = readText(in);
    const auto* t = AcDbText::cast(objectAt(*db, 0x2B));
    ASSERT_NE(t, nullptr);
    // "^ " is a caret itself.
    EXPECT_EQ(std::wstring(t->textStringConst()), L"line\ntwo 中^caret");
    EXPECT_EQ(valueOf(objectGroups(writeText(*db), "2B"), 1), "line^Jtwo 中^ caret");
}

TEST(LegacyInput, HeaderGoesOnAfterAnEarlyEndOfSection) {
    // dxflib 2 writes "0 ENDSEC" after $HANDSEED and the rest of the header after it.
    auto db = readText("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$HANDSEED\n5\nFFFF\n0\nENDSEC\n"
                       "9\n$DIMASZ\n40\n3.0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    double v = 0;
    EXPECT_TRUE(db->headerVars().getReal("$DIMASZ", v));
    EXPECT_EQ(v, 3.0);
    EXPECT_GE(db->handseed().value(), 0xFFFFu);
}

TEST(LegacyInput, BlockWhoseOwnerHandleIsMissingIsFoundByName) {
    // dxfrw gives the paper space's BLOCK the handle of a record the file does not have.
    auto db = readText(
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nBLOCK_RECORD\n5\n1\n330\n0\n100\nAcDbSymbolTable\n70\n1\n"
        "0\nBLOCK_RECORD\n5\n1E\n330\n1\n100\nAcDbSymbolTableRecord\n100\nAcDbBlockTableRecord\n2\nMARK\n"
        "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n"
        "0\nBLOCK\n5\n1C\n330\n1B\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockBegin\n2\nMARK\n70\n0\n10\n7\n20\n8\n30\n0\n3\nMARK\n"
        "0\nLINE\n5\n40\n330\n1B\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
        "0\nENDBLK\n5\n1D\n330\n1B\n100\nAcDbEntity\n8\n0\n100\nAcDbBlockEnd\n0\nENDSEC\n0\nEOF\n");
    const auto* mark = AcDbBlockTableRecord::cast(objectAt(*db, 0x1E));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->origin(), AcGePoint3d(7, 8, 0));
    EXPECT_EQ(mark->blockBeginId().handle().value(), 0x1Cu);
    EXPECT_EQ(mark->blockEndId().handle().value(), 0x1Du);
    ASSERT_EQ(mark->entityIds().size(), 1u);
    EXPECT_EQ(mark->entityIds()[0].handle().value(), 0x40u);
}

TEST(LegacyInput, R12MeshKeepsItsVerticesWithTheMarkersOfTheirKind) {
    // A polyface mesh: two vertices and a face record, kept as proxies up to their SEQEND.
    const std::string in = entitiesFile(
        "0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n71\n2\n72\n1\n10\n0\n20\n0\n30\n0\n"
        "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n192\n"
        "0\nVERTEX\n8\n0\n10\n1\n20\n0\n30\n1\n70\n192\n"
        "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n"
        "0\nSEQEND\n8\n0\n");
    const std::string out = writeText(*readText(in));
    EXPECT_EQ(markersOf(objectsOfType(out, "POLYLINE").at(0)), (std::vector<std::string>{"AcDbEntity", "AcDbPolyFaceMesh"}));
    const auto vertices = objectsOfType(out, "VERTEX");
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(markersOf(vertices[0]), (std::vector<std::string>{"AcDbEntity", "AcDbVertex", "AcDbPolyFaceMeshVertex"}));
    EXPECT_EQ(markersOf(vertices[2]), (std::vector<std::string>{"AcDbEntity", "AcDbVertex", "AcDbFaceRecord"}));
    EXPECT_GT(codeAfterMarker(vertices[2], "AcDbFaceRecord", 71), 0);
    // The vertices belong to the mesh, which comes before them.
    const std::string mesh = objectsOfType(out, "POLYLINE").at(0)[1].second;
    for (const auto& v : vertices) EXPECT_EQ(valueOf(v, 330), mesh);
    EXPECT_EQ(writeText(*readText(out)), out);
}
