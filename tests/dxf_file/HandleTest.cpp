// Handles of a file read: objects the reader makes never take a handle the file gives an
// object, references keep their targets, and handles never wrap.
#include <gtest/gtest.h>

#include "DxfTestSupport.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDictionary.h"
#include "db/entities/AcDbLine.h"
#include "dxf/DxfError.h"

using namespace zk::test;

namespace {

// An empty seed leaves $HANDSEED out altogether, which is a different case from a seed of 0.
std::string header(const std::string& seed) {
    std::string h = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n";
    if (!seed.empty()) h += "9\n$HANDSEED\n5\n" + seed + "\n";
    return h + "0\nENDSEC\n";
}

// Low handles that the reader's own tables, layer and application would have taken: the
// dictionary (3) names the extended record (4), the line (5) names a layer and an
// application the file lacks.
const std::string kBody =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n5\n5\n100\nAcDbEntity\n8\nMADE\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
    "1001\nNEWAPP\n1000\nx\n"
    "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n"
    "0\nDICTIONARY\n5\n3\n100\nAcDbDictionary\n3\nMYREC\n350\n4\n"
    "0\nXRECORD\n5\n4\n330\n3\n100\nAcDbXrecord\n1\nhello\n"
    "0\nENDSEC\n0\nEOF\n";

// Run on the first read and again on the file written from it, so it may rest only on handles the
// file gave: 3, 4 and 5. A failed ASSERT here leaves this function but not the test that called
// it.
void expectReferencesKept(AcDbDatabase& db) {
    auto* dict = AcDbDictionary::cast(objectAt(db, 3));
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(db.namedObjectsDictionaryId(), dict->objectId());
    AcDbObjectId entry;
    ASSERT_EQ(dict->getAt(L"MYREC", entry), Acad::eOk);
    // The entry must still point at handle 4. If the reader had given 4 to a table or layer of its
    // own, the dictionary would name that object, and the cast below would fail.
    EXPECT_EQ(entry.handle().value(), 4u);
    EXPECT_NE(AcDbXrecord::cast(entry.stub()->obj), nullptr);
    EXPECT_NE(AcDbLine::cast(objectAt(db, 5)), nullptr);
    // What the reader made lies above every handle of the file.
    EXPECT_EQ(objectAt(db, 1), nullptr);
    EXPECT_EQ(objectAt(db, 2), nullptr);
    // Handle 0 stands for no object, and it is also what a counter that wrapped past the last
    // handle would give.
    db.forEachObjectId([&](AcDbObjectId id) { EXPECT_NE(id.handle().value(), 0u); });
    // 5 is the highest handle in the body, so the next one to be given out must lie above it
    // whatever seed the header held.
    EXPECT_GT(db.handseed().value(), 5u);
}

}  // namespace

// The parameter is the text of the $HANDSEED value, or "" for a file without one.
class SeedCase : public ::testing::TestWithParam<const char*> {};

TEST_P(SeedCase, MadeObjectsTakeNoHandleOfTheFile) {
    auto db = readText(header(GetParam()) + kBody);
    expectReferencesKept(*db);
    // The file written reads back with the same references, and writes the same again.
    const std::string once = writeText(*db);
    // The second read starts from a file that holds the made objects too, with handles of their
    // own, so it checks that these are taken as given and not numbered anew.
    auto again = readText(once);
    expectReferencesKept(*again);
    EXPECT_EQ(writeText(*again), once);
}

// The seeds given lie below the handles in use, so a reader that trusted a seed of 1 would hand
// out 3, 4 and 5 to its own objects. The test name needs a word for the empty seed, hence "none".
INSTANTIATE_TEST_SUITE_P(Seeds, SeedCase, ::testing::Values("", "1", "2", "0"),
                         [](const auto& info) { return std::string("seed_") + (*info.param ? info.param : "none"); });

struct ExhaustedCase {
    const char* name;
    std::string dxf;
};
// GoogleTest prints the parameter through this, which gives the short name in place of the whole
// file text.
void PrintTo(const ExhaustedCase& c, std::ostream* os) { *os << c.name; }

class HandlesExhausted : public ::testing::TestWithParam<ExhaustedCase> {};

// The reader needs handles for objects it makes itself. Once the highest 64-bit value is taken
// there is none above it, and the read must stop with a DxfError and not go on from 0.
TEST_P(HandlesExhausted, FileIsRefusedWithAMessage) {
    try {
        readText(GetParam().dxf);
        FAIL() << "read";
    } catch (const zk::dxf::DxfError& e) {
        EXPECT_NE(std::string(e.what()).find("no handles are left"), std::string::npos) << e.what();
        EXPECT_GT(e.line, 0);
    }
}

// Three ways to reach the last handle: an entity owns it and the next LINE has none of its own; it
// appears only as an owner reference in group 330; or the header seed already stands there.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlesExhausted,
    ::testing::Values(
        ExhaustedCase{"LastHandleThenNone",
                      entitiesFile("0\nLINE\n5\nFFFFFFFFFFFFFFFF\n8\n0\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n1\n20\n1\n")},
        ExhaustedCase{"LastHandleReferenced", entitiesFile("0\nLINE\n5\n10\n330\nFFFFFFFFFFFFFFFF\n8\n0\n10\n0\n20\n0\n")},
        ExhaustedCase{"SeedAtTheLast", header("FFFFFFFFFFFFFFFF") + entitiesFile("0\nLINE\n5\n10\n8\n0\n10\n0\n20\n0\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// The seed leaves 256 handles, from FFFFFFFFFFFFFF00 to FFFFFFFFFFFFFFFF, which is enough for the
// objects the reader makes.
TEST(Handles, SeedNearTheEndIsWrittenAboveEveryHandle) {
    auto db = readText(header("FFFFFFFFFFFFFF00") + entitiesFile("0\nLINE\n5\n10\n8\n0\n10\n0\n20\n0\n"));
    const std::string text = writeText(*db);
    std::uint64_t seed = 0, highest = 0;
    const auto groups = groupsOf(text);
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        // Stepping i on here consumes the seed's own group 5, which would otherwise be counted as
        // an object's handle and make the seed equal to the highest.
        if (groups[i] == Group{9, "$HANDSEED"}) seed = std::stoull(groups[++i].second, nullptr, 16);
        else if (groups[i].first == 5 || groups[i].first == 105)
            highest = std::max<std::uint64_t>(highest, std::stoull(groups[i].second, nullptr, 16));
    }
    EXPECT_GT(seed, highest);
    // The file itself gives only handle 10, so a highest handle in this range shows that the made
    // objects were numbered from the seed upwards.
    EXPECT_GE(highest, 0xFFFFFFFFFFFFFF00u);
}

TEST(Handles, NewObjectsAreRefusedOnceTheLastHandleIsTaken) {
    AcDbDatabase db;
    // The seed is the next handle to be given, so the first object added takes the last one there
    // is.
    db.setHandseed(AcDbHandle(~0ull));
    auto* last = new AcDbLine({0, 0, 0}, {1, 1, 0});
    AcDbObjectId id;
    ASSERT_EQ(db.addAcDbObject(id, last), Acad::eOk);
    last->close();
    EXPECT_EQ(id.handle().value(), ~0ull);
    EXPECT_TRUE(db.handlesExhausted());
    auto* more = new AcDbLine({0, 0, 0}, {1, 1, 0});
    EXPECT_NE(db.addAcDbObject(id, more), Acad::eOk);
    // The refused object was not taken over by the database, so it still belongs to the caller.
    delete more;
    try {
        // A seed above every handle cannot be written any more, so the writer must refuse this
        // database with an error as well.
        writeText(db);
        FAIL() << "written";
    } catch (const zk::dxf::DxfError& e) {
        EXPECT_NE(std::string(e.what()).find("used up"), std::string::npos) << e.what();
    }
}
