// The coordinate table's row list (the UCS vote, sorting) and its locate zoom.
#include <gtest/gtest.h>

#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/tables/CoordTableRows.h"
#include "module/tables/TableLocate.h"
#include "module_entities_coordinate/CoordinateFixture.h"
#include "win/NumberText.h"

namespace {

// Builds annotations with chosen texts and positions and passes their ids to the table's
// functions. One test checks the vote on which values to list, one the sorting of the three
// parallel lists, and one the zoom to a single annotation. The lists belong together by index, so
// a row is right only if its x, y and id have all moved alike.
class CoordTable : public CoordinateTest {
protected:
    AcDbObjectId annotation(const wchar_t* upper, const wchar_t* lower, AcGePoint3d note = {0, 0, 0},
                            AcGePoint3d end = {30, 10, 0}) {
        AcDbCoordinate* a = makeAnnotation(note, {note.x + 5, note.y + 5, 0}, end);
        a->setUpperText(upper);
        a->setLowerText(lower);
        return addToModelSpace(a);
    }
};

// UCS values are listed when n / 2, in whole numbers, is above the count of annotations with an X
// in either text. Rounding down matters: one X among three gives 1 > 1, which is false, although a
// third is less than half.
TEST_F(CoordTable, FewerThanHalfWithXListsUcsValues) {
    struct Case {
        std::vector<std::pair<const wchar_t*, const wchar_t*>> texts;
        bool ucs;
    };
    const Case cases[] = {
        {{{L"X=1", L"Y=2"}, {L"A=1", L"B=2"}}, false},               // 2/2 = 1 is not above 1
        {{{L"A=1", L"B=2"}}, false},                                  // 1/2 = 0 is not above 0
        {{{L"A=1", L"B=2"}, {L"A=1", L"B=2"}, {L"A=1", L""}}, true},  // 3/2 = 1 > 0
        {{{L"", L"x=1"}, {L"A=1", L"B=2"}}, true},                    // only a capital X counts
        {{{L"", L"  X=1 "}, {L"A", L"B"}, {L"A", L"B"}, {L"A", L"B"}}, true},
        {{{L"", L"Y=1X"}, {L"X", L""}, {L"A", L"B"}, {L"A", L"B"}}, false},
    };
    for (const Case& c : cases) {
        AcDbObjectIdArray ids;
        for (auto [upper, lower] : c.texts) ids.append(annotation(upper, lower));
        EXPECT_EQ(useUcsValues(ids), c.ucs) << c.texts.size();
    }
    // One that cannot be opened counts towards n but carries no X.
    AcDbObjectIdArray ids{annotation(L"X=1", L"Y=1"), AcDbObjectId()};
    EXPECT_FALSE(useUcsValues(ids));
    ids.append(AcDbObjectId());
    EXPECT_FALSE(useUcsValues(ids));  // 3/2 = 1
    ids.append(AcDbObjectId());
    EXPECT_TRUE(useUcsValues(ids));   // 4/2 = 2 > 1
}

TEST_F(CoordTable, SortIsNumericStableAndMovesAllThreeLists) {
    CStringArray x, y;
    AcDbObjectIdArray ids;
    const wchar_t* xs[] = {L"10", L"9.5", L"100", L"abc", L"10", L"nan", L"-1"};
    for (int i = 0; i < 7; ++i) {
        x.Add(xs[i]);
        // The y text is the row's original index, so it identifies the row after any sorting, and
        // as a number it also serves the sorting by Y.
        y.Add(std::to_wstring(i).c_str());
        ids.append(annotation(L"X", L"Y", {double(i), 0, 0}));
    }
    const AcDbObjectIdArray original = ids;
    auto order = [&] {
        std::wstring o;
        for (int i = 0; i < y.GetSize(); ++i) {
            o += y[i].GetString();
            // The id must be the one that started at the index stored in y, which proves that the
            // ids moved with the texts.
            EXPECT_EQ(ids[i], original[_wtoi(y[i])]);
        }
        return o;
    };
    const CoordTableLists lists{x, y, ids};
    sortCoordTableRows(kXAscending, lists);
    // Texts that are no number count as 0, and ties such as the two 10s, rows 0 and 4, stay in
    // their order.
    EXPECT_EQ(order(), L"6351042");  // -1, abc (0), nan (0), 9.5, 10, 10, 100
    sortCoordTableRows(kXDescending, lists);
    // This sort starts from the result of the one before, so rows 3 and 5, both 0, follow in that
    // order.
    EXPECT_EQ(order(), L"2041356");  // equal keys keep the order they had
    sortCoordTableRows(kYAscending, lists);
    EXPECT_EQ(order(), L"0123456");
    sortCoordTableRows(7, lists);  // any other mode: Y descending
    EXPECT_EQ(order(), L"6543210");
    exchangeCoordTableRows(0, 6, lists);
    EXPECT_EQ(order(), L"0543216");
    EXPECT_EQ(x[0], L"10");
}

TEST_F(CoordTable, LocateCentresTheViewOnTheAnnotationInAnyUcs) {
    const AcDbObjectId id = annotation(L"X=1", L"Y=2", {0, 0, 0}, {30, 10, 0});
    // The moved and turned UCS would shift the view if the zoom mixed up UCS and world
    // coordinates.
    acedSetCurrentUCS(AcGeMatrix3d::translation({100, 100, 0}) *
                      AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis));
    for (int factor : {2, 0}) {
        ASSERT_TRUE(zoomToAnnotation(id, 3, factor));
        const zk::ed::ViewState& view = zk::ed::currentView();
        // The annotation's points span (0, 0) to (30, 10) in world coordinates, so the middle is
        // (15, 5).
        const AcGePoint3d centre = zk::ed::worldToDisplay() * AcGePoint3d(15, 5, 0);
        EXPECT_NEAR(centre.x, view.center.x, 1e-9);
        EXPECT_NEAR(centre.y, view.center.y, 1e-9);
        // The box (30 x 10 times the factor) fits: the width decides on a wide screen.
        const int f = factor < 1 ? 1 : factor;
        // With factor 2 the box is 60 x 20, so the height is the larger of 20 and 60 times the
        // screen's height over its width. Factor 0 is taken as 1.
        EXPECT_NEAR(view.height, std::max(10.0 * f, 30.0 * f * view.screenHeight / view.screenWidth), 1e-9);
    }
    EXPECT_NE(std::find(zk::ed::highlightedEntities().begin(), zk::ed::highlightedEntities().end(), id),
              zk::ed::highlightedEntities().end());
    EXPECT_FALSE(zoomToAnnotation(AcDbObjectId(), 3, 2));
    // The current UCS outlives the call that sets it, so the world UCS is put back.
    acedSetCurrentUCS(AcGeMatrix3d());
}

}  // namespace
