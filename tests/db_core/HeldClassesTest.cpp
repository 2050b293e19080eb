// The classes a drawing has held are known without visiting its objects: each once, whether
// made or read in, and still after the objects are erased.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSegment.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"

namespace {

bool holds(const AcDbDatabase& db, const AcRxClass* cls) {
    const auto& held = db.heldClasses();
    return std::count(held.begin(), held.end(), cls) == 1;
}

TEST(HeldClasses, EachClassOnceAndNotForgottenWhenErased) {
    AcDbDatabase db;
    EXPECT_TRUE(holds(db, AcDbBlockTableRecord::desc()));
    EXPECT_FALSE(holds(db, TestSegment::desc()));
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < 3; ++i) {
        auto* seg = new TestSegment({double(i), 0, 0}, {i + 1.0, 1, 0});
        AcDbObjectId id;
        ASSERT_EQ(ms->appendAcDbEntity(id, seg), Acad::eOk);
        seg->erase();
        seg->close();
    }
    ms->close();
    EXPECT_TRUE(holds(db, TestSegment::desc()));
}

}  // namespace
