// What the host does not know is kept: unknown header variables, class records, tables,
// groups, entities, objects and sections come back unchanged, in place.
#include <gtest/gtest.h>

#include "DxfTestSupport.h"
#include "db/AcDbBlockTable.h"
#include "db/proxies/AcDbProxyEntity.h"
#include "db/proxies/AcDbProxyObject.h"
#include "dxf/DxfError.h"
#include "dxf/DxfFormat.h"
#include "rx/AcRxClass.h"

using namespace zk::test;

namespace {

// A drawing with something unknown in every section.
const char* const kUnknowns = R"(0
SECTION
2
HEADER
9
$ACADVER
1
AC1024
9
$HANDSEED
5
100
9
$ZKFUTURE
10
1.5
20
2.5
1
future text
0
ENDSEC
0
SECTION
2
CLASSES
0
CLASS
1
FUTURE_ENTITY
2
AcDbFuture
3
FutureApp
90
0
91
7
280
0
281
1
0
CLASS
1
ZZUNUSED
2
AcDbUnused
3
FutureApp
90
1
91
0
280
0
281
0
0
ENDSEC
0
SECTION
2
TABLES
0
TABLE
2
LAYER
5
2
330
0
100
AcDbSymbolTable
70
1
0
LAYER
5
10
330
2
100
AcDbSymbolTableRecord
100
AcDbLayerTableRecord
2
L1
70
0
62
5
6
Continuous
0
ENDTAB
0
TABLE
2
ZKTABLE
5
20
330
0
100
AcDbSymbolTable
70
1
0
ZKRECORD
5
21
330
20
2
ONE
0
ENDTAB
0
ENDSEC
0
SECTION
2
ENTITIES
0
LINE
5
30
330
1F
100
AcDbEntity
8
L1
390
F
100
AcDbLine
10
1.0
20
2.0
30
0.0
11
3.0
21
4.0
31
0.0
1
line note
100
AcDbFutureLine
90
5
0
FUTURE_ENTITY
5
31
330
1F
100
AcDbEntity
8
L1
100
AcDbFuture
10
7.0
20
8.0
30
0.0
1
某个文字
330
30
1001
ACAD
1000
kept xdata
1070
3
0
ENDSEC
0
SECTION
2
OBJECTS
0
DICTIONARY
5
C
330
0
100
AcDbDictionary
281
1
3
FUTURE
350
40
0
FUTURE_OBJECT
5
40
330
C
100
AcDbFutureObject
90
42
2
name
0
ENDSEC
0
SECTION
2
THUMBNAILIMAGE
90
4
310
DEADBEEF
0
ENDSEC
0
SECTION
2
ACDSDATA
70
2
0
ACDSSCHEMA
90
0
1
AcDb3DSolid_ASM_Data
0
ACDSRECORD
90
0
2
ASM_Data
0
ENDSEC
0
EOF
)";

// The groups of the section of that name, between its name and its ENDSEC.
std::vector<Group> sectionGroups(const std::string& text, const std::string& name) {
    // Works on split groups, so padding around the codes makes no difference when a written file
    // is compared with the source text.
    auto all = groupsOf(text);
    for (size_t i = 0; i + 1 < all.size(); ++i) {
        if (all[i] != Group{0, "SECTION"} || all[i + 1] != Group{2, name}) continue;
        // The two groups skipped are SECTION and its name. Only ENDSEC ends the span, so the 0
        // groups of records inside the section, such as ACDSSCHEMA and ACDSRECORD, stay in the
        // result.
        size_t end = i + 2;
        while (end < all.size() && all[end] != Group{0, "ENDSEC"}) ++end;
        return {all.begin() + static_cast<std::ptrdiff_t>(i + 2), all.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    return {};
}

// The groups from one group to the next 0 group.
std::vector<Group> from(const std::vector<Group>& groups, const Group& first) {
    auto it = std::find(groups.begin(), groups.end(), first);
    if (it == groups.end()) return {};
    // The search starts one past the match, as a first group that is itself a 0 group would
    // otherwise end the span at once.
    auto end = std::find_if(it + 1, groups.end(), [](const Group& g) { return g.first == 0; });
    return {it, end};
}

}  // namespace

// The first text written is compared with the second, not with the source: reading adds what the
// drawing lacks, such as model space, so the first pass may differ from the source, but from then
// on nothing may change.
TEST(KeptContent, FileWithUnknownsIsStableOverRoundTrips) {
    const std::string once = writeText(*readText(kUnknowns));
    const std::string twice = writeText(*readText(once));
    EXPECT_EQ(once, twice);
}

// Object 30 is a LINE, a class the host knows, with three things it does not: a 390 group under
// AcDbEntity, a text under AcDbLine and a whole AcDbFutureLine subclass.
TEST(KeptContent, UnknownGroupsOfKnownEntitiesStayWithTheirSubclass) {
    const std::string out = writeText(*readText(kUnknowns));
    const auto line = objectGroups(out, "30");
    EXPECT_EQ(markersOf(line), (std::vector<std::string>{"AcDbEntity", "AcDbLine", "AcDbFutureLine"}));
    // Gives the position of a group, or the size of the list when it is missing. A lost group
    // cannot slip through: each one that stands on the right of a comparison stands on the left of
    // the next, where the list's size is too large to pass.
    auto at = [&](const Group& g) { return std::find(line.begin(), line.end(), g) - line.begin(); };
    EXPECT_LT(at({100, "AcDbEntity"}), at({390, "F"}));
    EXPECT_LT(at({390, "F"}), at({100, "AcDbLine"}));
    EXPECT_LT(at({100, "AcDbLine"}), at({1, "line note"}));
    EXPECT_LT(at({1, "line note"}), at({100, "AcDbFutureLine"}));
    // The value must follow its marker directly; if it were lost, or moved behind other groups,
    // the subclass would no longer read the same.
    EXPECT_EQ(at({100, "AcDbFutureLine"}) + 1, at({90, "5"}));
}

// FUTURE_ENTITY and FUTURE_OBJECT have no class in the host, so they are held as proxies that keep
// their groups.
TEST(KeptContent, UnknownEntitiesAndObjectsAreWrittenAsRead) {
    auto db = readText(kUnknowns);
    const auto* proxy = AcDbProxyEntity::cast(objectAt(*db, 0x31));
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->originalDxfName(), "FUTURE_ENTITY");
    // The class name comes from the CLASSES record and the subclass marker, which agree on
    // AcDbFuture in this file; the DXF name comes from the 0 group.
    EXPECT_EQ(proxy->originalClassName(), L"AcDbFuture");
    // The layer is a common entity property, so it is readable even though the entity's own class
    // is unknown.
    EXPECT_EQ(proxy->layerName(), L"L1");
    // The file names 1F as owner but defines no such record; an entity of the ENTITIES section
    // then belongs to model space.
    EXPECT_EQ(proxy->ownerId(), db->modelSpaceId());
    ASSERT_NE(AcDbProxyObject::cast(objectAt(*db, 0x40)), nullptr);

    const std::string out = writeText(*db);
    const auto in = groupsOf(kUnknowns);
    // The owner group names model space as the drawing has it (the file has no record 1F,
    // so model space was made afresh); everything else is as read.
    auto entityIn = from(in, {0, "FUTURE_ENTITY"}), entityOut = from(groupsOf(out), {0, "FUTURE_ENTITY"});
    // Equal sizes let the loop below index both lists.
    ASSERT_EQ(entityIn.size(), entityOut.size());
    // Index 0 is the entity's name, 1 its handle 31 and 2 its owner in group 330, the one value
    // that may differ.
    for (size_t i = 0; i < entityIn.size(); ++i)
        if (i != 2) {
            EXPECT_EQ(entityIn[i], entityOut[i]) << i;
        }
    EXPECT_EQ(entityOut[2], (Group{330, db->modelSpaceId().handle().hex()}));
    // The object's owner is dictionary C, which the file does define, so here the owner group must
    // match as well.
    EXPECT_EQ(from(in, {0, "FUTURE_OBJECT"}), from(groupsOf(out), {0, "FUTURE_OBJECT"}));
}

// These three kinds of content have no place among the database's known objects, so they must be
// carried through as groups.
TEST(KeptContent, UnknownSectionsTablesAndHeaderVariablesComeBack) {
    const std::string out = writeText(*readText(kUnknowns));
    const std::string in = kUnknowns;
    EXPECT_EQ(sectionGroups(out, "THUMBNAILIMAGE"), sectionGroups(in, "THUMBNAILIMAGE"));
    EXPECT_EQ(sectionGroups(out, "ACDSDATA"), sectionGroups(in, "ACDSDATA"));
    const auto written = groupsOf(out);
    // The comparison takes in handle 21 and owner 20, so the unknown table's record must keep its
    // handle and not be numbered anew.
    EXPECT_EQ(from(written, {0, "ZKRECORD"}), from(groupsOf(in), {0, "ZKRECORD"}));
    // The span runs to the next 0 group, the section's ENDSEC. Besides the three values this
    // covers whatever follows in the header, so the variable must also come last, as in the
    // source.
    EXPECT_EQ(from(written, {9, "$ZKFUTURE"}), from(groupsOf(in), {9, "$ZKFUTURE"}));
}

// The class records keep what the file says about names, application and flags, but the instance
// count in group 91 is taken from the drawing.
TEST(KeptContent, ClassRecordsAreKeptWithTheirInstancesCounted) {
    const auto classes = sectionGroups(writeText(*readText(kUnknowns)), "CLASSES");
    // Starts at the name in group 1, just after the record's 0 group, and ends before the next
    // record, so the values below cannot come from another class.
    const auto future = from(classes, {1, "FUTURE_ENTITY"});
    EXPECT_EQ(valueOf(future, 2), "AcDbFuture");
    EXPECT_EQ(valueOf(future, 3), "FutureApp");
    EXPECT_EQ(valueOf(future, 91), "1");  // one in the drawing, whatever the file said
    EXPECT_EQ(valueOf(future, 281), "1");
    // A class with no instance in the drawing is not dropped, and its count stays 0.
    const auto unused = from(classes, {1, "ZZUNUSED"});
    EXPECT_EQ(valueOf(unused, 90), "1");
    EXPECT_EQ(valueOf(unused, 91), "0");
}

// ---- a module's class, filed through the platform's interface ----

namespace {

// An entity class such as a loaded module would bring, with a point in group 10 and a text in
// group 1 behind its own subclass marker. It uses only the filer interface, so it tests that path
// and not the code for the host's own entities.
class ZkTestMark : public AcDbEntity {
public:
    static AcRxClass* desc() {
        // The function-local static registers the class on the first call and gives the same
        // descriptor afterwards. Until desc has run, the reader has no factory for ZKTESTMARK, so
        // the test calls it before anything is read.
        static AcRxClass* d = newAcRxClass(L"ZkTestMark", L"AcDbEntity", 25, 1, 3071,
                                           []() -> AcRxObject* { return new ZkTestMark(); }, L"ZKTESTMARK",
                                           L"ZkTestApp");
        return d;
    }
    AcRxClass* isA() const override { return desc(); }
    static ZkTestMark* cast(const AcRxObject* p) {
        // A null pointer or an object of another class gives null, so the static_cast is reached
        // only for a real ZkTestMark.
        return p && p->isKindOf(desc()) ? static_cast<ZkTestMark*>(const_cast<AcRxObject*>(p)) : nullptr;
    }

    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {
        // The base class writes first, so its groups come before this class's marker; dxfInFields
        // reads in the same order.
        AcDbEntity::dxfOutFields(f);
        f->writeSubclass("ZkTestMark");
        f->writePoint3d(10, point);
        f->writeString(1, label.c_str());
        return f->filerStatus();
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {
        AcDbEntity::dxfInFields(f);
        // The marker must be next once the base class has taken its groups. If it is not, the
        // groups do not belong to this class, and reading them would fill the fields from another
        // subclass.
        if (!f->atSubclassData(L"ZkTestMark")) return Acad::eBadDxfSequence;
        resbuf rb;
        // Takes groups in whatever order they come until the filer has no more to give for this
        // subclass; codes other than 10 and 1 do not change the fields.
        while (f->readResBuf(&rb) == Acad::eOk) {
            if (rb.restype == 10) point.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
            if (rb.restype == 1) {
                // The wstring takes its own copy, so the buffer of the result can be freed right
                // after.
                label = rb.resval.rstring;
                std::free(rb.resval.rstring);
            }
        }
        return f->filerStatus();
    }

    AcGePoint3d point;
    std::wstring label;
};

}  // namespace

// Takes one entity all the way: registered class, entity in model space, class record and groups
// in the text, then a new database that builds a ZkTestMark again through the factory given to
// desc.
TEST(KeptContent, ModuleClassesGetTheirClassRecordAndReadBackThroughThePlatformInterface) {
    zk::dxf::registerDxfFormat();  // the host's classes first, as at start-up
    ZkTestMark::desc();
    AcDbDatabase db;
    auto* mark = new ZkTestMark();
    mark->point.set(1, 2, 3);
    mark->label = L"坐标 J1";
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    // This form of the call hands back the id, whose handle finds the entity again in the second
    // database.
    ms->appendAcDbEntity(id, mark);
    mark->close();
    ms->close();

    const std::string out = writeText(db);
    const auto record = from(sectionGroups(out, "CLASSES"), {1, "ZKTESTMARK"});
    // The whole record is compared, in order. Names, application and the 3071 in group 90 come
    // from the registration in desc, and 91 counts the one mark in the drawing.
    EXPECT_EQ(record, (std::vector<Group>{{1, "ZKTESTMARK"}, {2, "ZkTestMark"}, {3, "ZkTestApp"}, {90, "3071"},
                                          {91, "1"}, {280, "0"}, {281, "1"}}));
    auto back = readText(out);
    const auto* read = ZkTestMark::cast(objectAt(*back, id.handle().value()));
    // A null here would mean that the entity came back as another class, such as a proxy.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->point, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(read->label, L"坐标 J1");
    // Equal text shows that reading through dxfInFields lost nothing that dxfOutFields had
    // written.
    EXPECT_EQ(writeText(*back), out);
}

// Numbers in kept content are checked as they are read: a damaged one is an error on its line,
// an integer written another way is written back as plain digits.
struct KeptNumber {
    const char* name;
    std::string dxf;
    // Counts from 1 over the whole file, so a change to the text in front of the damaged value
    // moves it.
    long line;           // of the error; 0 when the file reads
    const char* wanted;  // the value written back, for files that read
};

void PrintTo(const KeptNumber& k, std::ostream* os) { *os << k.name; }

class KeptNumbers : public ::testing::TestWithParam<KeptNumber> {};

// One body serves both kinds of case: the line decides which outcome is right, and either branch
// fails when the other was wanted.
TEST_P(KeptNumbers, DamagedOnesAreRefusedWithTheirLine) {
    const KeptNumber& k = GetParam();
    try {
        auto db = readText(k.dxf);
        // Stops a damaged file that read by mistake before the search below, where its wanted text
        // is null.
        ASSERT_EQ(k.line, 0) << "read";
        const std::string text = writeText(*db);
        EXPECT_NE(text.find(k.wanted), std::string::npos) << text;
    } catch (const zk::dxf::DxfError& e) {
        // Also fails when a file that should read is refused, as its line is 0 and the error names
        // another.
        EXPECT_EQ(e.line, k.line) << e.what();
        EXPECT_NE(std::string(e.what()).find("expected"), std::string::npos) << e.what();
    }
}

namespace {
// Eight lines, with the header section left open so that a case can add variables before ENDSEC.
const std::string kHeadOnly = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n";
std::string header(const std::string& var) { return kHeadOnly + var + "0\nENDSEC\n0\nEOF\n"; }
std::string entity(const std::string& e) { return kHeadOnly + "0\nENDSEC\n" + entitiesFile(e); }
}  // namespace

// The damaged values sit in each place where unknown content is kept: header, subclass, proxy,
// class record, section and table. The mended ones are whole numbers in another form: 7.0 becomes
// 7, +12 becomes 12 and 1e3 becomes 1000. The wanted texts have a blank before the code because
// the writer pads group codes to three places.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptNumbers,
    ::testing::Values(
        KeptNumber{"HeaderReal", header("9\n$DIMTVP\n40\n0n0\n"), 12, nullptr},
        KeptNumber{"HeaderInteger", header("9\n$ZKFLAGS\n70\nseven\n"), 12, nullptr},
        KeptNumber{"HeaderIntegerMended", header("9\n$ZKFLAGS\n70\n7.0\n"), 0, "$ZKFLAGS\n 70\n7\n"},
        KeptNumber{"UnknownSubclass",
                   entity("0\nLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n11\n1\n21\n1\n"
                          "100\nAcDbFuture\n40\ninf\n"),
                   36, nullptr},
        KeptNumber{"UnknownGroupMended",
                   entity("0\nLINE\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n11\n1\n21\n1\n"
                          "100\nAcDbFuture\n90\n+12\n"),
                   0, "AcDbFuture\n 90\n12\n"},
        KeptNumber{"ProxyEntity", entity("0\nFUTURETHING\n5\n30\n100\nAcDbEntity\n8\n0\n100\nAcDbThing\n40\n1.5.1\n"),
                   26, nullptr},
        KeptNumber{"ClassRecordExtra",
                   kHeadOnly + "0\nENDSEC\n0\nSECTION\n2\nCLASSES\n0\nCLASS\n1\nTHING\n2\nAcDbThing\n3\nApp\n90\n0\n"
                               "91\n0\n280\n0\n281\n1\n40\nnan\n0\nENDSEC\n0\nEOF\n",
                   32, nullptr},
        KeptNumber{"UnknownSection", kHeadOnly + "0\nENDSEC\n0\nSECTION\n2\nFUTURE\n70\n1x\n0\nENDSEC\n0\nEOF\n", 16,
                   nullptr},
        KeptNumber{"UnknownSectionMended", kHeadOnly + "0\nENDSEC\n0\nSECTION\n2\nFUTURE\n70\n1e3\n0\nENDSEC\n0\nEOF\n",
                   0, "FUTURE\n 70\n1000\n"},
        KeptNumber{"UnknownTable",
                   kHeadOnly + "0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nFUTURE\n5\n40\n70\n1\n0\nFUTURE\n5\n41\n"
                               "40\n-\n0\nENDTAB\n0\nENDSEC\n0\nEOF\n",
                   28, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
