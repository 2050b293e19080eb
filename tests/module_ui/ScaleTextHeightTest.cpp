// The drawing's scale-height record, read by the types of its items.
#include <gtest/gtest.h>

#include "db/AcDbDictionary.h"
#include "module/ui/ScaleTextHeight.h"
#include "module_frame/ModuleTestSupport.h"

namespace {

// For a point item acutBuildList expects a pointer to three doubles, not the numbers one by one.
const double kPoint[3] = {1.0, 2.0, 3.0};

class ScaleTextHeight : public zk::test::ModuleTest {
protected:
    // Stores the chain as the record "比例字高" of "系统初始化" (the chain is freed).
    void store(resbuf* items) {
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(acdbOpenObject(named, db.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
        auto* dict = new AcDbDictionary();
        AcDbObjectId dictId;
        ASSERT_EQ(named->setAt(L"系统初始化", dict, dictId), Acad::eOk);
        // Closed before anyone else opens it: an object open for writing cannot be opened a second
        // time.
        named->close();
        auto* record = new AcDbXrecord();
        AcDbObjectId recordId;
        ASSERT_EQ(dict->setAt(L"比例字高", record, recordId), Acad::eOk);
        record->setFromRbChain(*items);
        record->close();
        dict->close();
        // The caller's pointer is dead after this, so a chain can be stored just once.
        acutRelRb(items);
    }
};

TEST_F(ScaleTextHeight, WithoutTheRecordTheDefaults) {
    // Starting from -1 shows that both values are written even when the result is 0 for no record.
    int scale = -1, flag = -1;
    EXPECT_EQ(readScaleTextHeight(scale, flag), 0);
    EXPECT_EQ((std::pair{scale, flag}), (std::pair{1000, 0}));
}

TEST_F(ScaleTextHeight, ItemsOneAndThreeByTheirTypes) {
    const struct {
        const char* name;
        resbuf* items;
        int scale, flag;
    } cases[] = {
        {"shorts", acutBuildList(70, 500, 70, 7, 70, -1, 70, 9, 0), 500, 1},
        {"a real scale, a long flag", acutBuildList(40, 2000.7, 70, 0, 90, 1, 0), 2000, 1},
        {"texts by their leading number", acutBuildList(1, L"250 scale", 1, L"", 1, L"x", 0), 250, 0},
        {"one item only", acutBuildList(70, -800, 0), 800, 0},
        {"a point keeps the default", acutBuildList(10, kPoint, 70, 0, 70, 1, 0), 1000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.items);
        int scale = 0, flag = 0;
        EXPECT_EQ(readScaleTextHeight(scale, flag), 1);
        EXPECT_EQ((std::pair{scale, flag}), (std::pair{c.scale, c.flag}));
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(acdbOpenObject(named, db.namedObjectsDictionaryId(), AcDb::kForWrite), Acad::eOk);
        // Takes the whole dictionary out, so the next case stores into a drawing without the
        // record and cannot read the previous one.
        named->remove(L"系统初始化");
        named->close();
    }
}

}  // namespace
