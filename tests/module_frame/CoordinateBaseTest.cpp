/*
 * Checks how the coordinate base, two texts kept in a record of the drawing's named objects
 * dictionary, is read and then used in coordinate labels. storeBase builds the dictionary and
 * record in the working drawing, and readCoordinateBase finds them there without being given a
 * database. It returns 1 when the record exists and 0 when not, and fills both texts either way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "db/AcDbDictionary.h"
#include "db/AdsCodes.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "module_frame/ModuleTestSupport.h"
#include "win/NumberText.h"

namespace {

class CoordinateBase : public zk::test::ModuleTest {
protected:
    // Stores the items of the record "X_Y" in the dictionary "坐标基数".
    void storeBase(resbuf* items) {
        // Opened for write because an entry is added. Each new object is placed in its owner
        // first, then filled and closed.
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
        auto* dict = new AcDbDictionary();
        AcDbObjectId dictId, recordId;
        ASSERT_EQ(named->setAt(L"坐标基数", dict, dictId), Acad::eOk);
        named->close();
        auto* record = new AcDbXrecord();
        ASSERT_EQ(dict->setAt(L"X_Y", record, recordId), Acad::eOk);
        dict->close();
        ASSERT_EQ(record->setFromRbChain(*items), Acad::eOk);
        record->close();
        // The record keeps its own copy of the items, so the list passed in is freed here and
        // callers must not use it again.
        acutRelRb(items);
    }
};

TEST_F(CoordinateBase, AbsentRecordGivesZeros) {
    // Filled beforehand, so the zeros below can only come from the call.
    CString x = L"junk", y = L"junk";
    EXPECT_EQ(readCoordinateBase(x, y), 0);
    EXPECT_EQ(x, L"0");
    EXPECT_EQ(y, L"0");
}

struct BaseCase {
    const char* what;
    // A function instead of a finished list, because storeBase frees what it is given and each run
    // needs a fresh one.
    resbuf* (*items)();
    const wchar_t* x;
    const wchar_t* y;
};

class CoordinateBaseItems : public CoordinateBase, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(CoordinateBaseItems, FirstItemIsXSecondIsY) {
    storeBase(GetParam().items());
    CString x, y;
    EXPECT_EQ(readCoordinateBase(x, y), 1);
    EXPECT_EQ(x, GetParam().x);
    EXPECT_EQ(y, GetParam().y);
}

// An item that is not text counts as "0" but keeps its place: with a real number first, the second
// item is still y. Items after the second are ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoordinateBaseItems,
    ::testing::Values(
        BaseCase{"both", [] { return acutBuildList(1, L"100", 1, L"200", 0); }, L"100", L"200"},
        BaseCase{"more", [] { return acutBuildList(1, L"7", 1, L"8", 1, L"9", 0); }, L"7", L"8"},
        BaseCase{"only x", [] { return acutBuildList(1, L"5.5", 0); }, L"5.5", L"0"},
        BaseCase{"not a string", [] { return acutBuildList(40, 3.0, 1, L"200", 0); }, L"0", L"200"}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& c : n) if (c == ' ') c = '_';
        return n;
    });

TEST_F(CoordinateBase, BaseNumbersAreAddedBeforeLettersAndMillimetres) {
    storeBase(acutBuildList(1, L"100", 1, L"200", 0));
    CString xBase, yBase;
    readCoordinateBase(xBase, yBase);
    annotationSettings().coordUnit = kMillimetreUnit;
    // The y value is 512.341 + 200 = 712.341, which in millimetres is 712341.00; x is 345.678 +
    // 100 = 445.678, so 445678.00.
    const double x = 345.678 + _wtof(xBase), y = 512.341 + _wtof(yBase);
    // Survey coordinates: X goes with y, Y with x.
    EXPECT_EQ(formatCoordinateText(L'X', y, annotationSettings()), L"X=712341.00");
    EXPECT_EQ(formatCoordinateText(L'Y', x, annotationSettings()), L"Y=445678.00");
}

}  // namespace
