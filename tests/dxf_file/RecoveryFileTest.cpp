// A run's drawing that cannot be saved to its target is kept in a recovery file beside it.
#include <gtest/gtest.h>

#include <limits>

#include "DxfTestSupport.h"
#include "RecoveryFile.h"
#include "db/AcDbBlockTable.h"
#include "db/entities/AcDbLine.h"
#include "dxf/DxfFormat.h"

using namespace zk::test;

namespace {

// Adds a line from the origin to end in model space and closes both objects. The returned id gives
// the handle by which the tests look for the line in the recovery file.
AcDbObjectId addLine(AcDbDatabase& db, const AcGePoint3d& end) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine({0, 0, 0}, end);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, line);
    line->close();
    ms->close();
    return id;
}

}  // namespace

TEST(RecoveryFile, KeptBesideTheTargetUnderAFreeName) {
    zk::dxf::registerDxfFormat();
    TempDir dir;
    AcDbDatabase db;
    const AcDbObjectId line = addLine(db, {5, 5, 0});
    const std::string target = (dir / "plan.dxf").string();
    // Takes the first name the recovery would use, so the new file has to go to
    // plan_recover-2.dxf.
    writeFile(dir / "plan_recover.dxf", "an older recovery, kept");
    const zk::app::Recovery r = zk::app::saveRecoveryFile(db, target);
    EXPECT_EQ(r.path, (dir / "plan_recover-2.dxf").string()) << r.error;
    EXPECT_EQ(r.leftOut, 0u);
    EXPECT_EQ(readFile(dir / "plan_recover.dxf"), "an older recovery, kept");
    auto back = readText(readFile(r.path));
    EXPECT_NE(objectAt(*back, line.handle().value()), nullptr);
}

TEST(RecoveryFile, ObjectsWithValuesNoFileHoldsAreLeftOutAndTheRestKept) {
    zk::dxf::registerDxfFormat();
    TempDir dir;
    AcDbDatabase db;
    const AcDbObjectId good = addLine(db, {5, 5, 0});
    // An infinite coordinate cannot be written as a DXF number, so this one line has to be left
    // out for the rest to be saved.
    const AcDbObjectId bad = addLine(db, {std::numeric_limits<double>::infinity(), 0, 0});
    const zk::app::Recovery r = zk::app::saveRecoveryFile(db, (dir / "plan.dxf").string());
    // The file's path is needed below, so an empty one ends the test here and shows the error.
    ASSERT_FALSE(r.path.empty()) << r.error;
    EXPECT_EQ(r.leftOut, 1u);
    auto back = readText(readFile(r.path));
    // Leaving an object out must not change the handles of the others, so the good line is looked
    // up by the one it had before saving.
    EXPECT_NE(objectAt(*back, good.handle().value()), nullptr);
    EXPECT_EQ(objectAt(*back, bad.handle().value()), nullptr);
}
