// Every table record kind, dictionary and xrecord read from DXF groups, written back, and
// copied through the binary filer (undo snapshots, clones) without losing a field.
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include "MemoryDxfFiler.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbSymbolTables.h"
#include "db/BinaryFiler.h"
#include "db/DbStub.h"
#include "db/ObjectAccess.h"
#include "db/SymbolLookup.h"

namespace {

// Checks that table records, dictionaries and xrecords keep their data through DXF groups and
// through binary snapshots. kinds() pairs a maker for each class with the groups a file would
// hold. The parameterised test reads them into an object, writes them out, reads that output into
// a second object and restores a snapshot into a third, then compares what they write. The tests
// after it use readKind to load one entry by name and check how single groups turn into
// properties. Those tests rely on the literal values in the table, so a change there must be
// carried into them.
struct Kind {
    const char* name;
    // Gives a new object outside any database; the caller owns it.
    std::function<AcDbObject*()> make;
    std::vector<Group> groups;  // as a file holds them after the "0 TYPE" group
};

// GoogleTest finds this by argument lookup, so a failure shows the kind's name instead of a dump
// of its bytes.
void PrintTo(const Kind& k, std::ostream* os) { *os << k.name; }

// The handles in these groups are hexadecimal and mostly name objects that are not in the list.
// Related groups must stay in sequence: a dictionary's 3 is followed by the 360 it names, and the
// details of a line type dash follow its 49.
std::vector<Kind> kinds() {
    return {
        {"LAYER", [] { return new AcDbLayerTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbLayerTableRecord"}, {2, "地形"}, {70, "7"}, {62, "-3"},
          {420, "16744448"}, {6, "DASHED"}, {290, "0"}, {370, "35"}, {390, "F"}, {347, "1A"}}},
        {"STYLE", [] { return new AcDbTextStyleTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbTextStyleTableRecord"}, {2, "HZ"}, {70, "68"},
          {40, "3.5"}, {41, "0.8"}, {50, "15"}, {71, "2"}, {42, "2.5"}, {3, "romans.shx"}, {4, "hztxt.shx"},
          {1001, "ACAD"}, {1000, "SimSun"}, {1071, "33588737"}}},
        {"LTYPE", [] { return new AcDbLinetypeTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbLinetypeTableRecord"}, {2, "GAS"}, {70, "0"},
          {3, "Gas line ---- GAS ----"}, {72, "65"}, {73, "3"}, {40, "1.5"}, {49, "1.0"}, {74, "0"},
          {49, "-0.2"}, {74, "2"}, {75, "0"}, {340, "11"}, {46, "0.1"}, {50, "0.0"}, {44, "-0.1"},
          {45, "-0.05"}, {9, "GAS"}, {49, "-0.3"}, {74, "0"}}},
        {"APPID", [] { return new AcDbRegAppTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbRegAppTableRecord"}, {2, "TIREL"}, {70, "0"}}},
        {"VIEW", [] { return new AcDbViewTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbViewTableRecord"}, {2, "Site"}, {70, "0"},
          {40, "120"}, {10, "50"}, {20, "60"}, {41, "200"}, {11, "0"}, {21, "0"}, {31, "1"}, {12, "5"},
          {22, "6"}, {32, "0"}, {42, "50"}, {50, "30"}, {71, "0"}}},
        {"VPORT", [] { return new AcDbViewportTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbViewportTableRecord"}, {2, "*Active"}, {70, "0"},
          {10, "0"}, {20, "0"}, {11, "1"}, {21, "1"}, {12, "500"}, {22, "400"}, {13, "0"}, {23, "0"},
          {16, "0"}, {26, "0"}, {36, "1"}, {17, "1"}, {27, "2"}, {37, "3"}, {40, "300"}, {41, "1.5"},
          {51, "90"}, {71, "0"}, {76, "1"}}},
        {"UCS", [] { return new AcDbUCSTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbUCSTableRecord"}, {2, "Local"}, {70, "0"}, {10, "100"},
          {20, "200"}, {30, "0"}, {11, "0"}, {21, "1"}, {31, "0"}, {12, "-1"}, {22, "0"}, {32, "0"},
          {79, "0"}}},
        {"DIMSTYLE", [] { return new AcDbDimStyleTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"}, {2, "Survey"}, {70, "0"},
          {41, "2.5"}, {140, "3.0"}, {340, "11"}}},
        {"BLOCK_RECORD", [] { return new AcDbBlockTableRecord(); },
         {{100, "AcDbSymbolTableRecord"}, {100, "AcDbBlockTableRecord"}, {2, "Tree"}, {340, "22"},
          {70, "6"}, {280, "1"}, {281, "0"}}},
        {"DICTIONARY", [] { return new AcDbDictionary(); },
         {{330, "C"}, {100, "AcDbDictionary"}, {280, "1"}, {281, "1"}, {3, "系统初始化"}, {360, "2A"},
          {3, "Other"}, {360, "2B"}}},
        {"XRECORD", [] { return new AcDbXrecord(); },
         {{330, "2A"}, {100, "AcDbXrecord"}, {280, "1"}, {1, "比例字高"}, {70, "1000"}, {70, "-2"},
          {40, "2.5"}, {10, "1"}, {20, "2"}, {30, "3"}, {90, "70000"}, {160, "12345678901"}, {310, "00FF10"},
          {330, "1A"}, {280, "7"}, {100, "Data"}, {300, "tail"}}},
    };
}

// The objects the groups refer to by handle, as the rest of a file would bring them.
void giveReferencedObjects(AcDbDatabase& db) {
    // Must run after a read, since reading is what brings the handles in the groups into the
    // database as ids. Ids that already have an object, such as those of the default drawing, are
    // left alone; the rest get a blank xrecord, whatever class the reference expects.
    db.forEachObjectId([](AcDbObjectId id) {
        if (id.stub()->obj == nullptr) zk::db::ObjectAccess::attachRead(new AcDbXrecord(), id.stub());
    });
}

class RecordFiling : public ::testing::TestWithParam<Kind> {};

// Reading a file's groups and writing them back gives groups that read back the same, and a
// binary copy writes the same groups again.
TEST_P(RecordFiling, SurvivesDxfAndBinaryRoundTrips) {
    // The first written groups are the reference for everything after. Comparing with them, not
    // with the file's groups, lets numbers be spelled differently and defaults be added.
    const Kind& kind = GetParam();
    AcDbDatabase db;
    std::unique_ptr<AcDbObject> read(kind.make());
    ASSERT_EQ(readDxfGroups(read.get(), &db, kind.groups), Acad::eOk);
    giveReferencedObjects(db);
    const std::vector<Group> written = dxfGroupsOf(read.get());

    std::unique_ptr<AcDbObject> reread(kind.make());
    // The status is not checked here; a failed read would show as a difference in the next
    // comparison.
    readDxfGroups(reread.get(), &db, written);
    EXPECT_EQ(dxfGroupsOf(reread.get()), written);

    // Every group of the file is written back (values may be spelled anew).
    for (const Group& g : kind.groups) {
        // Subclass markers are framing, not data. Codes 72 and 73 are checked by the exact code
        // list in the LinetypeGroups test.
        if (g.code == 72 || g.code == 73 || g.code == 100) continue;
        bool present = false;
        // Looks for the code alone, so a code that repeats, such as 49, counts as present once one
        // is written. The line type test checks number and order.
        for (const Group& w : written) present = present || w.code == g.code;
        EXPECT_TRUE(present) << kind.name << " lost group " << g.code;
    }

    std::unique_ptr<AcDbObject> copy(kind.make());
    ASSERT_EQ(zk::db::restoreSnapshot(copy.get(), zk::db::snapshotOf(read.get())), Acad::eOk);
    EXPECT_EQ(dxfGroupsOf(copy.get()), written);
    // Comparing the snapshots themselves also covers state that the binary filer holds but the DXF
    // groups would not show.
    EXPECT_EQ(zk::db::snapshotOf(copy.get()), zk::db::snapshotOf(read.get()));
}

// GoogleTest needs unique test names made of letters, digits and underscores, so a new kind's name
// must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryKind, RecordFiling, ::testing::ValuesIn(kinds()),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds the object of the named kind and fills it from its groups. T has to be the class that
// kind makes. A name not in the list gives null.
template <class T>
std::unique_ptr<T> readKind(AcDbDatabase& db, const char* name) {
    for (const Kind& k : kinds())
        if (std::string(k.name) == name) {
            auto obj = std::unique_ptr<T>(T::cast(k.make()));
            readDxfGroups(obj.get(), &db, k.groups);
            return obj;
        }
    return nullptr;
}

TEST(LayerGroups, ColourSignFlagsAndLinetype) {
    AcDbDatabase db;
    auto layer = readKind<AcDbLayerTableRecord>(db, "LAYER");
    EXPECT_EQ(layer->name(), L"地形");
    // The sign of group 62 carries the on/off state: -3 is an off layer. Group 70 is 7, which is 1
    // for frozen, 4 for locked and a 2 that has no property here.
    EXPECT_TRUE(layer->isOff());
    EXPECT_TRUE(layer->isFrozen());
    EXPECT_TRUE(layer->isLocked());
    EXPECT_TRUE(layer->color().isByColor());
    // 16744448 is 0xFF8000. The true colour in group 420 takes precedence over the index in group
    // 62.
    EXPECT_EQ(layer->color().rgb(), 0xFF8000u);
    EXPECT_FALSE(layer->isPlottable());
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt035);
    // The line type named is made in the drawing when missing.
    EXPECT_EQ(layer->linetypeObjectId(), zk::db::recordByName(&db, AcDbDatabase::kLinetype, L"DASHED", false));
    EXPECT_FALSE(layer->linetypeObjectId().isNull());

    layer->setIsLocked(false);
    layer->setIsOff(false);
    const auto groups = dxfGroupsOf(layer.get());
    // Unlocking takes 4 from the 7 that was read and leaves 3.
    EXPECT_EQ(groupText(groups, 70), "3");  // frozen, and bit 2 kept as read
    // With the layer switched on again, the index is written without the minus sign.
    EXPECT_EQ(groupText(groups, 62), std::to_string(layer->color().colorIndex()));
    EXPECT_EQ(groupText(groups, 6), "DASHED");
    EXPECT_EQ(groupText(groups, 390), "F");

    // ByLayer sends an entity to its layer for the weight, so a layer cannot have it as its own.
    EXPECT_EQ(layer->setLineWeight(AcDb::kLnWtByLayer), Acad::eInvalidInput);
}

TEST(TextStyleGroups, AnglesFlagsAndTrueTypeFace) {
    AcDbDatabase db;
    auto style = readKind<AcDbTextStyleTableRecord>(db, "STYLE");
    // The file holds degrees and the object radians; the write turns them back, as the check of
    // group 50 below shows.
    EXPECT_NEAR(style->obliquingAngle(), 15 * M_PI / 180, 1e-12);
    // Group 70 is 68: 4 for vertical text plus 64, which is kept among the extra flags. The shape
    // file bit, 1, is not set.
    EXPECT_TRUE(style->isVertical());
    EXPECT_FALSE(style->isShapeFile());
    EXPECT_EQ(style->extraFlags() & 64, 64);
    EXPECT_EQ(style->flagBits(), 2);
    EXPECT_EQ(style->fileNameText(), L"romans.shx");
    EXPECT_EQ(style->bigFontText(), L"hztxt.shx");
    EXPECT_EQ(style->typefaceText(), L"SimSun");

    ACHAR* face = nullptr;
    // Both start as the opposite of what is expected, so the test fails if font() leaves either of
    // them unset.
    bool bold = false, italic = true;
    int charset = 0, pitch = 0;
    style->font(face, bold, italic, charset, pitch);
    EXPECT_STREQ(face, L"SimSun");
    // Group 1071 is 33588737, or 0x02008601: 0x02000000 for bold, 0x86 for character set 134 and 1
    // for the pitch. The italic bit, 0x01000000, is clear.
    EXPECT_TRUE(bold);
    EXPECT_FALSE(italic);
    EXPECT_EQ(charset, 134);
    EXPECT_EQ(pitch, 1);
    // font() allocates the face name and the caller frees it.
    acutDelString(face);

    // A new face replaces the extended data; an empty one removes it.
    style->setFont(L"Arial", false, true, 0, 34);
    auto groups = dxfGroupsOf(style.get());
    EXPECT_EQ(groupText(groups, 1000), "Arial");
    EXPECT_EQ(groupText(groups, 1071), std::to_string(0x01000000 | 34));
    EXPECT_NEAR(std::stod(groupText(groups, 50)), 15, 1e-12);
    style->setFont(L"", false, false, 0, 0);
    EXPECT_EQ(style->typefaceText(), L"");
    // The application name goes along with the face, so no empty ACAD entry is left in the
    // extended data.
    EXPECT_EQ(groupText(dxfGroupsOf(style.get()), 1001), "<none>");
}

TEST(LinetypeGroups, DashesKeepTheirComplexElements) {
    AcDbDatabase db;
    auto lt = readKind<AcDbLinetypeTableRecord>(db, "LTYPE");
    ASSERT_EQ(lt->numDashes(), 3);
    EXPECT_EQ(lt->dashLengthAt(1), -0.2);
    // The lengths 1.0, -0.2 and -0.3 add up to 1.5 when their signs are dropped; a negative length
    // is a gap.
    EXPECT_EQ(lt->patternLength(), 1.5);
    EXPECT_EQ(lt->comments(), L"Gas line ---- GAS ----");
    const auto groups = dxfGroupsOf(lt.get());
    std::vector<int> codes;
    for (const auto& g : groups)
        if (g.code != 100 && g.code != 330) codes.push_back(g.code);
    // The run from 75 to 9 belongs to the second dash and must come between its 74 and the third
    // 49. Moved elsewhere, it would attach to another dash on the next read.
    EXPECT_EQ(codes, (std::vector<int>{2, 70, 3, 72, 73, 40, 49, 74, 49, 74, 75, 340, 46, 50, 44, 45, 9, 49, 74}));

    lt->setNumDashes(4);
    lt->setDashLengthAt(3, 0.25);
    // The count in group 73 follows the dashes the record now has, not the 3 that was read.
    EXPECT_EQ(groupText(dxfGroupsOf(lt.get()), 73), "4");
}

TEST(ViewportGroups, AspectRatioGivesTheWidthInEitherOrder) {
    AcDbDatabase db;
    auto vp = readKind<AcDbViewportTableRecord>(db, "VPORT");
    EXPECT_EQ(vp->height(), 300);
    // The file gives no width, only the height 300 and the ratio 1.5: 300 * 1.5 = 450.
    EXPECT_EQ(vp->width(), 450);
    EXPECT_EQ(vp->centerPoint().x, 500);
    EXPECT_EQ(vp->target().z, 3);
    EXPECT_NEAR(vp->viewTwist(), M_PI / 2, 1e-12);

    AcDbViewportTableRecord other;
    // Here the ratio comes before the height, so it has to be held until the height is known: 2 *
    // 10 = 20.
    readDxfGroups(&other, &db, {{2, "V2"}, {41, "2"}, {40, "10"}});
    EXPECT_EQ(other.width(), 20);
}

TEST(BlockRecordGroups, UnitsAreNotBlockFlags) {
    AcDbDatabase db;
    auto rec = readKind<AcDbBlockTableRecord>(db, "BLOCK_RECORD");
    // Group 70 holds the units in this record. Taken as block flags, the 6 would include the 2
    // that marks attribute definitions, which the next check rules out.
    EXPECT_EQ(rec->extraFlags(), 6);
    EXPECT_FALSE(rec->hasAttributeDefinitions());
    EXPECT_FALSE(rec->getLayoutId().isNull());
    EXPECT_EQ(groupText(dxfGroupsOf(rec.get()), 70), "6");
}

TEST(DictionaryGroups, EntriesFromNamesAndIds) {
    AcDbDatabase db;
    auto dict = readKind<AcDbDictionary>(db, "DICTIONARY");
    EXPECT_TRUE(dict->isHardOwner());
    ASSERT_EQ(dict->entries().size(), 2u);
    EXPECT_EQ(dict->entries()[0].name, L"系统初始化");
    // Handles are read as hexadecimal, and the id is set although no object with that handle was
    // loaded.
    EXPECT_EQ(dict->entries()[0].id.handle().value(), 0x2Au);
    EXPECT_EQ(dict->ownerId().handle().value(), 0xCu);
}

}  // namespace
