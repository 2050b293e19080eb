// Line weights a file gives that are none of the defined ones read as "by layer" (a layer's as
// the default) with a warning naming the line, and are never written back.
#include <gtest/gtest.h>
#include "ParamName.h"

#include "DxfTestSupport.h"
#include "db/AcDbSymbolTables.h"
#include "db/SymbolLookup.h"
#include "db/entities/AcDbLine.h"

using namespace zk::test;

namespace {

// The text in value goes unchanged into the group 370 of both a layer and a line, so one case
// covers both readings. The two results can differ: "-2" stays -2 on the line but becomes -3 on
// the layer.
struct WeightCase {
    const char* value;
    int entityWeight;  // as read
    int layerWeight;
    bool valid;        // for an entity
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.value; }

// The layer gets handle 20 and the line handle 30, which is how the test finds them again, both in
// the database and in the text written back.
std::string drawing(const std::string& weight) {
    return "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n5\n20\n100\nAcDbSymbolTableRecord\n100\n"
           "AcDbLayerTableRecord\n2\nL\n70\n0\n62\n1\n370\n" + weight + "\n0\nENDTAB\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n0\nLINE\n5\n30\n100\nAcDbEntity\n8\nL\n370\n" + weight +
           "\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n";
}

}  // namespace

class LineWeightRead : public ::testing::TestWithParam<WeightCase> {};

TEST_P(LineWeightRead, InvalidOnesReadAsByLayerWithAWarning) {
    const WeightCase& c = GetParam();
    auto db = readText(drawing(c.value));
    auto* line = AcDbLine::cast(objectAt(*db, 0x30));
    auto* layer = AcDbLayerTableRecord::cast(objectAt(*db, 0x20));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(line->lineWeight(), c.entityWeight);
    EXPECT_EQ(layer->lineWeight(), c.layerWeight);
    // A layer accepts fewer weights than an entity, so its validity is derived: it holds when the
    // entity's does and both read the same. "25" expects no warning, "-2" one (the layer's, since
    // -3 differs from -2) and "7" two.
    const bool layerValid = c.valid && c.layerWeight == c.entityWeight;
    EXPECT_EQ(db->readWarnings().size(), (c.valid ? 0u : 1u) + (layerValid ? 0u : 1u));
    for (const auto& w : db->readWarnings()) {
        // rfind with position 0 can match at the very start and nowhere else, so this checks a
        // prefix.
        EXPECT_EQ(w.rfind("line ", 0), 0u) << w;
        EXPECT_NE(w.find(c.value), std::string::npos) << w;
    }
    const std::string text = writeText(*db);
    const auto lineGroups = objectGroups(text, "30");
    // -1 is the entity's default and is left out of the file, so an empty value is expected for
    // it. The layer's group is expected even when it holds its default, -3.
    EXPECT_EQ(valueOf(lineGroups, 370), c.entityWeight == -1 ? "" : std::to_string(c.entityWeight));
    EXPECT_EQ(valueOf(objectGroups(text, "20"), 370), std::to_string(c.layerWeight));
}

INSTANTIATE_TEST_SUITE_P(Weights, LineWeightRead,
                         ::testing::Values(WeightCase{"25", 25, 25, true}, WeightCase{"0", 0, 0, true},
                                           WeightCase{"-3", -3, -3, true}, WeightCase{"-2", -2, -3, true},
                                           WeightCase{"7", -1, -3, false}, WeightCase{"212", -1, -3, false},
                                           WeightCase{"-4", -1, -3, false}, WeightCase{"30000", -1, -3, false},
                                           WeightCase{"-32768", -1, -3, false}),
                         zk::test::NamedBy<&WeightCase::value>());

TEST(LineWeights, EntitiesAndLayersRefuseWeightsThatAreNone) {
    AcDbLine line;
    EXPECT_EQ(line.setLineWeight(AcDb::kLnWt030), Acad::eOk);
    EXPECT_EQ(line.setLineWeight(static_cast<AcDb::LineWeight>(7)), Acad::eInvalidInput);
    // The refused 7 must leave the weight set before it in place.
    EXPECT_EQ(line.lineWeight(), AcDb::kLnWt030);
    AcDbLayerTableRecord layer;
    EXPECT_EQ(layer.setLineWeight(static_cast<AcDb::LineWeight>(7)), Acad::eInvalidInput);
    // By layer is a real weight, but a layer has no layer to take it from, so it is refused here
    // although an entity reads as it.
    EXPECT_EQ(layer.setLineWeight(AcDb::kLnWtByLayer), Acad::eInvalidInput);
}

TEST(LineWeights, TheCurrentWeightOfTheHeaderIsMendedToo) {
    auto db = readText("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n9\n$CELWEIGHT\n370\n7777\n0\nENDSEC\n0\nEOF\n");
    EXPECT_EQ(db->celweight(), AcDb::kLnWtByLayer);
    ASSERT_EQ(db->readWarnings().size(), 1u);
    EXPECT_EQ(db->readWarnings()[0].rfind("line 12: $CELWEIGHT", 0), 0u) << db->readWarnings()[0];
    const auto groups = groupsOf(writeText(*db));
    const auto at = std::find(groups.begin(), groups.end(), Group{9, "$CELWEIGHT"});
    ASSERT_NE(at, groups.end());
    EXPECT_EQ(*(at + 1), (Group{370, "-1"}));
}
