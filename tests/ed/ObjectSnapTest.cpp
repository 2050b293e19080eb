// Object snap overrides at point prompts: the mode word, then the point to snap from.
#include <gtest/gtest.h>
#include "EditorFixture.h"
#include "db/AdsCodes.h"
#include "db/AcDbPoint.h"
#include "db/AcDbPolyline.h"
#include "ed/AcedPrompts.h"

namespace {

class ObjectSnapTest : public EditorTest {};

struct SnapCase {
    const char* input;  // mode word and pick, as script lines
    AcGePoint3d expected;
};

TEST_F(ObjectSnapTest, OverridesSnapToThePickedEntity) {
    addLine({0, 0, 0}, {10, 0, 0});
    addCircle({20, 0, 0}, 5);
    const SnapCase cases[] = {
        {"END\n9,0.01\n", {10, 0, 0}},       // the nearer end, not the pick
        {"endpoint\n1,0.01\n", {0, 0, 0}},   // the full word, any case
        {"MID\n8,0.01\n", {5, 0, 0}},
        {"CEN\n25,0.01\n", {20, 0, 0}},      // a circle picked on its edge
        {"QUA\n20.1,5.01\n", {20, 5, 0}},
    };
    for (const SnapCase& c : cases) {
        script(c.input);
        ads_point pt;
        ASSERT_EQ(acedGetPoint(nullptr, L"\n指定点: ", pt), RTNORM) << c.input;
        EXPECT_TRUE(asPnt3d(pt).isEqualTo(c.expected, AcGeTol())) << c.input << " gave " << pt[0] << "," << pt[1];
    }
}

// The snap looks at every entity within the aperture, not only at the one a pick would take.
TEST_F(ObjectSnapTest, FindsTheModesPointAmongAllEntitiesInTheAperture) {
    append(new AcDbPoint({10, 0, 0}));
    auto* pline = new AcDbPolyline();
    pline->addVertexAt(0, {0, 0});
    pline->addVertexAt(1, {10, 0});
    pline->addVertexAt(2, {10, 10});
    append(pline);  // drawn last: a pick on the vertex takes the polyline
    addLine({10.3, -5, 0}, {10.3, 5, 0});
    const SnapCase cases[] = {
        {"NOD\n10.01,0.01\n", {10, 0, 0}},   // the point on the polyline's vertex
        {"END\n10.2,0.1\n", {10, 0, 0}},     // of the ends in reach, the nearest
        {"END\n10.3,4\n", {10.3, 5, 0}},     // the line's nearer end
    };
    for (const SnapCase& c : cases) {
        script(c.input);
        ads_point pt;
        ASSERT_EQ(acedGetPoint(nullptr, L"\n指定点: ", pt), RTNORM) << c.input;
        EXPECT_TRUE(asPnt3d(pt).isEqualTo(c.expected, AcGeTol())) << c.input << " gave " << pt[0] << "," << pt[1];
    }
}

TEST_F(ObjectSnapTest, NothingUnderThePickAsksAgain) {
    addLine({0, 0, 0}, {10, 0, 0});
    script("END\n50,50\n3,4\n");
    ads_point pt;
    ASSERT_EQ(acedGetPoint(nullptr, L"\n指定点: ", pt), RTNORM);
    EXPECT_TRUE(transcriptHas(L"找不到对象捕捉点。"));
    EXPECT_TRUE(asPnt3d(pt).isEqualTo({3, 4, 0}));
}

TEST_F(ObjectSnapTest, EscapeAfterTheModeCancels) {
    addLine({0, 0, 0}, {10, 0, 0});
    script("END\n^C\n");
    ads_point pt;
    EXPECT_EQ(acedGetPoint(nullptr, L"\n指定点: ", pt), RTCAN);
}

TEST_F(ObjectSnapTest, KeywordsOfThePromptComeFirst) {
    addLine({0, 0, 0}, {10, 0, 0});
    acedInitGet(0, L"ENd Close");
    script("END\n");
    ads_point pt;
    EXPECT_EQ(acedGetPoint(nullptr, L"\n指定点: ", pt), RTKWORD);
}

}  // namespace
