// Entity picks and selection sets on a small drawing of lines and circles.
#include <array>
#include "EditorFixture.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"

namespace {

// Checks how entities are found by picks, windows, polygons, modes and filters, and how the
// resulting sets are held and released. The fixture draws four entities in a fixed order, and the
// expected lists follow that order, so adding or reordering entities here changes many results.
// Most tests go through a helper that turns a selection into a list of ids. Tests that depend on
// the exact result code call the selection functions directly.
class SelectionTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        addLayer(L"道路");
        lineA = addLine({0, 0, 0}, {10, 0, 0});
        lineB = addLine({0, 1, 0}, {10, 1, 0}, L"道路");
        circle = addCircle({20, 0, 0}, 2);
        farLine = addLine({50, 50, 0}, {60, 50, 0});
    }

    // Turns any failure into an empty list, so an empty result does not tell a refused mode from
    // one that found nothing. The two pointers are untyped because their meaning depends on the
    // mode: window corners, or a point list for polygons.
    std::vector<AcDbObjectId> select(const ACHAR* mode, const void* p1 = nullptr, const void* p2 = nullptr,
                                     const resbuf* filter = nullptr) {
        ads_name ss;
        if (acedSSGet(mode, p1, p2, filter, ss) != RTNORM) return {};
        // This also frees the set, which keeps the limited table of open sets from filling up.
        return takeSet(ss);
    }

    AcDbObjectId lineA, lineB, circle, farLine;
};

using Ids = std::vector<AcDbObjectId>;

TEST_F(SelectionTest, EntSelPicksTheNearestByDrawnGeometry) {
    // 0.3 from lineA, 0.7 from lineB: lineA. The circle's box holds (18.9,1.1) but its curve is
    // 0.44 away, farther than the aperture of 0.375.
    script("5,0.3\n5,0.7\n18.9,1.1\n");
    ads_name ent;
    ads_point at;
    ASSERT_EQ(acedEntSel(L"\n选择:", ent, at), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, ent);
    EXPECT_EQ(id, lineA);
    EXPECT_TRUE(asPnt3d(at).isEqualTo({5, 0.3, 0}));
    ASSERT_EQ(acedEntSel(L"\n选择:", ent, at), RTNORM);
    acdbGetObjectId(id, ent);
    EXPECT_EQ(id, lineB);
    // A miss ends the call with an error, whereas a point prompt would ask again.
    EXPECT_EQ(acedEntSel(L"\n选择:", ent, at), RTERROR);
    EXPECT_TRUE(transcriptHas(L"未选中对象"));
}

TEST_F(SelectionTest, EntSelTieGoesToTheEntityDrawnLast) {
    const AcDbObjectId twin = addLine({0, 0, 0}, {10, 0, 0});
    script("5,0\n");
    ads_name ent;
    ads_point at;
    ASSERT_EQ(acedEntSel(L"", ent, at), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, ent);
    // Both lines lie at distance 0 from the pick, so only the drawing order can decide between
    // them.
    EXPECT_EQ(id, twin);
}

TEST_F(SelectionTest, EntSelEmptyKeywordAndCancel) {
    script("\n\nS\n^C\n");
    ads_name ent;
    ads_point at;
    EXPECT_EQ(acedEntSel(L"", ent, at), RTERROR);
    // With keywords set up, an empty answer changes from RTERROR to RTNONE. The setup lasts for
    // one prompt, so it is repeated before the next.
    acedInitGet(0, L"S ");
    EXPECT_EQ(acedEntSel(L"", ent, at), RTNONE);
    acedInitGet(0, L"S ");
    EXPECT_EQ(acedEntSel(L"", ent, at), RTKWORD);
    EXPECT_EQ(acedEntSel(L"", ent, at), RTCAN);
}

TEST_F(SelectionTest, WindowHoldsWhatIsInsideCrossingAlsoWhatTouches) {
    const ads_point a = {-1, -1, 0}, b = {5, 1, 0}, c = {-1, -1, 0}, d = {19, 3, 0};
    // Both lines run on to x = 10, past the window's right edge at x = 5, so neither is wholly
    // inside.
    EXPECT_TRUE(select(L"W", a, b).empty());
    EXPECT_EQ(select(L"C", a, b), (Ids{lineA, lineB}));  // lineB touches the edge y = 1
    // The circle crosses the window's edge at x = 19: crossing only.
    EXPECT_EQ(select(L"W", c, d), (Ids{lineA, lineB}));
    EXPECT_EQ(select(L"C", c, d), (Ids{lineA, lineB, circle}));
    // A window inside the circle, not touching its curve, selects nothing.
    const ads_point e = {19.5, -0.5, 0}, f = {20.5, 0.5, 0};
    EXPECT_TRUE(select(L"C", e, f).empty());
}

TEST_F(SelectionTest, ModesAllLastPreviousAndPolygon) {
    EXPECT_EQ(select(L"X"), (Ids{lineA, lineB, circle, farLine}));
    EXPECT_EQ(select(L"_L"), (Ids{farLine}));
    erase(farLine);
    // Erased entities are passed over, so the last one is now the circle.
    EXPECT_EQ(select(L"L"), (Ids{circle}));
    // The previous set is the one made by the selection just before, so the order of these lines
    // matters.
    EXPECT_EQ(select(L"P"), (Ids{circle}));
    EXPECT_EQ(select(L"A"), (Ids{lineA, lineB, circle}));

    // A triangle holding lineA's start only.
    const ads_point p1 = {-1, -1, 0}, p2 = {5, -1, 0}, p3 = {-1, 5, 0};
    resbuf* poly = acutBuildList(RTPOINT, p1, RTPOINT, p2, RTPOINT, p3, 0);
    EXPECT_TRUE(select(L"WP", poly).empty());
    // The slanted side is x + y = 4. It cuts lineA at (4,0) and lineB at (3,1), so both cross the
    // triangle and neither is wholly inside.
    EXPECT_EQ(select(L"CP", poly), (Ids{lineA, lineB}));
    acutRelRb(poly);
    const ads_point q1 = {-1, -1, 0}, q2 = {11, -1, 0}, q3 = {11, 0.5, 0}, q4 = {-1, 0.5, 0};
    poly = acutBuildList(RTPOINT, q1, RTPOINT, q2, RTPOINT, q3, RTPOINT, q4, 0);
    // The rectangle stops at y = 0.5, below lineB at y = 1.
    EXPECT_EQ(select(L"WP", poly), (Ids{lineA}));
    acutRelRb(poly);
    EXPECT_TRUE(select(L"Q").empty());
}

TEST_F(SelectionTest, FiltersByTypeLayerColourAndXdata) {
    setXdata(lineB, L"KPXSOFT_REGIONL");
    resbuf* byType = acutBuildList(RTDXF0, L"CIRCLE,ARC", 0);
    // Group 8 is the layer name and takes wildcards.
    resbuf* byLayer = acutBuildList(8, L"道*", 0);
    // The name differs in case from the one attached to lineB, and it must still match.
    resbuf* byApp = acutBuildList(-3, 1001, L"KPXSoft_RegionL", 0);
    // Group -4 holds operators: a bracket pair encloses the tests it governs, while a comparison
    // such as ">=" applies to the group right after it.
    resbuf* notCircle = acutBuildList(-4, L"<NOT", RTDXF0, L"CIRCLE", -4, L"NOT>", 0);
    resbuf* either = acutBuildList(-4, L"<OR", 8, L"道路", RTDXF0, L"CIRCLE", -4, L"OR>", 0);
    // Entities without a colour of their own count as 256, by layer, so all four pass.
    resbuf* colour = acutBuildList(-4, L">=", 62, 256, 0);
    // The opening bracket has no partner, so the filter is refused as a whole instead of matching
    // nothing.
    resbuf* broken = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", 0);
    EXPECT_EQ(select(L"X", nullptr, nullptr, byType), (Ids{circle}));
    EXPECT_EQ(select(L"X", nullptr, nullptr, byLayer), (Ids{lineB}));
    EXPECT_EQ(select(L"X", nullptr, nullptr, byApp), (Ids{lineB}));
    EXPECT_EQ(select(L"X", nullptr, nullptr, notCircle), (Ids{lineA, lineB, farLine}));
    EXPECT_EQ(select(L"X", nullptr, nullptr, either), (Ids{lineB, circle}));
    EXPECT_EQ(select(L"X", nullptr, nullptr, colour), (Ids{lineA, lineB, circle, farLine}));
    ads_name ss;
    EXPECT_EQ(acedSSGet(L"X", nullptr, nullptr, broken, ss), RTERROR);
    for (resbuf* rb : {byType, byLayer, byApp, notCircle, either, colour, broken}) acutRelRb(rb);
}

TEST_F(SelectionTest, InteractiveStepsPrintCounts) {
    // The pick takes lineA; the window finds both lines, one of them a duplicate, for a total of
    // 2. R switches to removing, and the pick at (5,1) drops lineB. A switches back to adding, L
    // brings in farLine, and the empty line ends the selection.
    script("5,0\nW\n-1,-1\n11,2\nR\n5,1\nA\nL\n\n");
    ads_name ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTNORM);
    EXPECT_EQ(takeSet(ss), (Ids{lineA, farLine}));
    EXPECT_TRUE(transcriptHas(L"\n选择对象: 5,0\n找到 1 个\n选择对象: W"));
    EXPECT_TRUE(transcriptHas(L"找到 2 个 (1 个重复)，总计 2 个"));
    EXPECT_TRUE(transcriptHas(L"\n删除对象: 5,1\n找到 1 个，删除 1 个，总计 1 个"));
    EXPECT_TRUE(transcriptHas(L"找到 1 个，总计 2 个"));
    // The set is the previous one now.
    EXPECT_EQ(select(L"P"), (Ids{lineA, farLine}));
}

TEST_F(SelectionTest, PickInEmptySpaceOpensAWindowOrACrossing) {
    // The first point of each pair hits nothing and becomes a corner; (5,0.5) is 0.5 from both
    // lines, beyond the aperture of 0.375. A second corner to the right makes a window. The one to
    // the left makes a crossing from y = -1 to 0.5, which reaches lineA but not lineB.
    script("-1,-1\n11,2\n\n5,0.5\n-1,-1\n\n");
    EXPECT_EQ(select(nullptr), (Ids{lineA, lineB}));
    EXPECT_EQ(select(nullptr), (Ids{lineA}));  // dragged to the left: a crossing
    script("30,30\n31,31\n\n^C\n");
    ads_name ss;
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTERROR);  // nothing selected
    EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
}

TEST_F(SelectionTest, SingleModeEndsAfterTheFirstFind) {
    script("5,0\n");
    // No empty line is needed to finish, unlike in the ordinary interactive selection.
    EXPECT_EQ(select(L":S"), (Ids{lineA}));
}

TEST_F(SelectionTest, SetTableAddDeleteMemberAndFree) {
    ads_name ss, same, e1, e2;
    acdbGetAdsName(e1, lineA);
    acdbGetAdsName(e2, circle);
    // With neither an entity nor a set given, this creates an empty set.
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
    Adesk::Int32 n = -1;
    ASSERT_EQ(acedSSLength(ss, &n), RTNORM);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(acedSSAdd(e1, ss, same), RTNORM);
    // Adding to an existing set changes it in place and hands back the same name.
    EXPECT_EQ(same[0], ss[0]);
    acedSSAdd(e1, ss, same);  // no duplicate
    acedSSAdd(e2, ss, same);
    EXPECT_EQ(acedSSMemb(e2, ss), RTNORM);
    EXPECT_EQ(acedSSDel(e2, ss), RTNORM);
    EXPECT_EQ(acedSSDel(e2, ss), RTERROR);
    EXPECT_EQ(acedSSMemb(e2, ss), RTERROR);
    ads_name out;
    // Only lineA is left, at index 0, so index 1 is past the end.
    EXPECT_EQ(acedSSName(ss, 1, out), RTERROR);
    EXPECT_EQ(takeSet(ss), (Ids{lineA}));
    EXPECT_EQ(acedSSLength(ss, &n), RTERROR);  // freed
    EXPECT_EQ(acedSSFree(ss), RTERROR);
    EXPECT_EQ(acedSSName(e1, 0, out), RTERROR);  // an entity name is no set

    // A plain ads_name is an array and cannot be a vector element, so std::array stands in for it.
    // Exactly 128 sets fit only because the earlier one has already been freed.
    std::vector<std::array<Adesk::LongPtr, 2>> sets(128);
    for (auto& s : sets) ASSERT_EQ(acedSSAdd(nullptr, nullptr, s.data()), RTNORM);
    EXPECT_EQ(acedSSAdd(nullptr, nullptr, ss), RTERROR);
    for (auto& s : sets) acedSSFree(s.data());
    EXPECT_EQ(zk::ed::openSelectionSetCount(), 0);
}

TEST_F(SelectionTest, EntityNamesDeleteLastAndNext) {
    ads_name e, next;
    ASSERT_EQ(acdbEntLast(e), RTNORM);
    EXPECT_EQ(zk::ed::fromAdsName(e), farLine);
    // Deleting toggles: the same call on the same name brings the entity back further down.
    ASSERT_EQ(acdbEntDel(e), RTNORM);
    EXPECT_TRUE(farLine.isErased());
    ASSERT_EQ(acdbEntLast(next), RTNORM);
    EXPECT_EQ(zk::ed::fromAdsName(next), circle);
    ASSERT_EQ(acdbEntDel(e), RTNORM);  // unerase
    EXPECT_FALSE(farLine.isErased());
    // A null name starts from the first entity in the drawing.
    ASSERT_EQ(acdbEntNext(nullptr, next), RTNORM);
    EXPECT_EQ(zk::ed::fromAdsName(next), lineA);
    acdbGetAdsName(e, circle);
    ASSERT_EQ(acdbEntNext(e, next), RTNORM);
    EXPECT_EQ(zk::ed::fromAdsName(next), farLine);
    EXPECT_EQ(acdbEntNext(next, e), RTERROR);
}

TEST(WcMatch, PlatformPatterns) {
    struct Case {
        const wchar_t* s;
        const wchar_t* p;
        bool match;
    };
    // In these patterns @ is a letter, # a digit, and the dot any character that is neither. A
    // leading ~ negates, a comma separates alternatives, and a backquote makes the next character
    // literal. This function minds case; the helper checked after the loop does not.
    const Case cases[] = {
        {L"LWPOLYLINE", L"*POLYLINE", true}, {L"POLYLINE", L"*POLYLINE", true}, {L"LINE", L"*POLYLINE", false},
        {L"ARC", L"LINE,ARC", true},         {L"A1", L"@#", true},            {L"AB", L"@#", false},
        {L"X-1", L"X.#", true},              {L"LAYER", L"~LAY*", false},      {L"WALL", L"~LAY*", true},
        {L"B", L"[A-C]", true},              {L"D", L"[~A-C]", true},          {L"*", L"`*", true},
        {L"a", L"A", false},                 {L"abc", L"a?c", true},           {L"", L"*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(acutWcMatch(c.s, c.p) == RTNORM, c.match) << c.s << " " << c.p;
    EXPECT_TRUE(zk::ed::wcMatchNoCase(L"Line", L"LI*"));
}

}  // namespace
