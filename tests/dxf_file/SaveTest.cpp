// Saving: atomic replacement, errors that name what failed, the database's file interface,
// progress reports.
#include <gtest/gtest.h>

#include <cmath>
#include <system_error>

#include "DxfTestSupport.h"
#include "base/Utf.h"
#include "db/AcDbBlockTable.h"
#include "db/entities/AcDbLine.h"
#include "dxf/DxfError.h"
#include "dxf/DxfFormat.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfWriter.h"

using namespace zk::test;

namespace {

// Appends a line to model space and returns the id the append filled in. The line and the block
// record are both closed again, so a test can open the line for write later through that id.
AcDbObjectId addLine(AcDbDatabase& db, AcGePoint3d a, AcGePoint3d b) {
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(a, b);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, line);
    line->close();
    ms->close();
    return id;
}

// Counts the entries directly inside the folder, without going into subfolders. The empty braces
// become a default directory_iterator, which is the end of the range.
size_t filesIn(const std::filesystem::path& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

}  // namespace

TEST(Save, FailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    writeFile(dir / "a.dxf", "old content");
    AcDbDatabase db;
    // The NAN goes in through the end point, and nothing complains until the drawing is written.
    AcDbObjectId bad = addLine(db, {0, 0, 0}, {NAN, 1, 0});
    try {
        zk::dxf::writeDxf(&db, dir / "a.dxf");
        FAIL() << "a drawing with a coordinate that is not a number was written";
    } catch (const zk::dxf::DxfError& e) {
        // The message has to carry the entity's type and its handle, so that the one bad entity
        // can be found in a large drawing.
        EXPECT_NE(std::string(e.what()).find("cannot write the LINE with handle " + bad.handle().hex()),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(readFile(dir / "a.dxf"), "old content");
    // Only a.dxf may remain. A temporary left beside it would make the count 2.
    EXPECT_EQ(filesIn(dir.path), 1u);
}

TEST(Save, MissingFolderIsAFileError) {
    TempDir dir;
    AcDbDatabase db;
    try {
        zk::dxf::writeDxf(&db, dir / "no/such/folder/a.dxf");
        FAIL();
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/folder/a.dxf"), std::string::npos) << e.what();
    }
}

TEST(Save, DatabaseReadsAndWritesThroughTheRegisteredFormat) {
    // Comes before saveAs and readDxfFile, which reach the DXF code through the registered format.
    zk::dxf::registerDxfFormat();
    TempDir dir;
    // The file name is outside ASCII, so it also checks that a path survives the conversion to
    // wide characters and back to the file system.
    const std::wstring path = zk::utf8ToWide((dir / "坐标.dxf").string());
    AcDbDatabase db;
    AcDbObjectId line = addLine(db, {1, 2, 0}, {3, 4, 0});
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk) << db.lastFileError();
    // Passing false builds no default drawing, so the content comes from the file alone.
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path.c_str()), Acad::eOk) << back.lastFileError();
    // Handles are kept in the file, so the handle from the first database finds the same line in
    // the second.
    const auto* read = AcDbLine::cast(objectAt(back, line.handle().value()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->endPoint(), AcGePoint3d(3, 4, 0));
    const ACHAR* name = nullptr;
    back.getFilename(name);
    EXPECT_EQ(std::wstring(name), path);

    AcDbDatabase missing(false);
    EXPECT_EQ(missing.readDxfFile(L"/no/such/file.dxf"), Acad::eFileAccessErr);
    EXPECT_NE(missing.lastFileError().find("cannot open"), std::string::npos);
    writeFile(dir / "bad.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n");
    AcDbDatabase bad(false);
    EXPECT_EQ(bad.readDxfFile(zk::utf8ToWide((dir / "bad.dxf").string()).c_str()), Acad::eDxfReadAborted);
    // rfind with position 0 can match only at the start, so the message must begin with the line
    // number.
    EXPECT_EQ(bad.lastFileError().rfind("line 8: ", 0), 0u) << bad.lastFileError();
}

TEST(Save, ProgressGoesForwardToTheEnd) {
    AcDbDatabase db;
    for (int i = 0; i < 3000; ++i) addLine(db, {double(i), 0, 0}, {double(i), 1, 0});
    TempDir dir;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
    auto note = [&](std::uint64_t done, std::uint64_t total) { steps.emplace_back(done, total); };
    zk::dxf::writeDxf(&db, dir / "p.dxf", note);
    // With fewer than two reports the loop below would compare nothing and pass.
    ASSERT_GE(steps.size(), 2u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
    EXPECT_EQ(steps.back().first, steps.back().second);
    // The same callback appends to the same vector, so without this the first step of the read
    // would be compared with the last step of the write.
    steps.clear();
    AcDbDatabase back(false);
    zk::dxf::readDxf(&back, dir / "p.dxf", note);
    ASSERT_GE(steps.size(), 2u);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i].first, steps[i - 1].first);
    EXPECT_EQ(steps.back().first, steps.back().second);
    // For a read, the total is the size of the file in bytes.
    EXPECT_EQ(steps.back().second, std::filesystem::file_size(dir / "p.dxf"));
}

// What the session asks about at its end: changes since the drawing was made, read or saved.
TEST(Save, UnsavedChangesUntilSavedOrRead) {
    zk::dxf::registerDxfFormat();
    TempDir dir;
    const std::wstring path = zk::utf8ToWide((dir / "a.dxf").string());
    AcDbDatabase db;
    EXPECT_FALSE(db.hasUnsavedChanges());
    const AcDbObjectId line = addLine(db, {0, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(db.hasUnsavedChanges());
    ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    EXPECT_FALSE(db.hasUnsavedChanges());
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, line, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
    EXPECT_TRUE(db.hasUnsavedChanges());
    // The change is the erase after the good save. The folder does not exist, so this save fails
    // and must leave the flag set.
    EXPECT_NE(db.saveAs(L"/no/such/folder/a.dxf"), Acad::eOk);
    EXPECT_TRUE(db.hasUnsavedChanges());  // a failed save saved nothing

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path.c_str()), Acad::eOk);
    // Reading fills the database with objects, yet that does not count as a change.
    EXPECT_FALSE(back.hasUnsavedChanges());
}

// The application's meter hears of every read and write through the database, and is
// released when the file is done.
TEST(Save, ReadsAndWritesThroughTheDatabaseTellTheMeter) {
    zk::dxf::registerDxfFormat();
    TempDir dir;
    const std::string file = (dir / "m.dxf").string();
    struct Meter {
        bool writing;
        std::string path;
        std::uint64_t done = 0, total = 0;
    };
    auto meters = std::make_shared<std::vector<Meter>>();
    // Counts who still holds a meter: each progress function keeps a copy of this pointer.
    auto alive = std::make_shared<int>(0);
    zk::db::fileFormats().meter = [meters, alive](bool writing, const std::string& path) -> zk::db::FileProgress {
        meters->push_back({writing, path});
        // An index is kept and not a reference, because the push_back for the next file may move
        // the vector's elements.
        const size_t at = meters->size() - 1;
        return [meters, at, held = alive](std::uint64_t done, std::uint64_t total) {
            (*meters)[at].done = done;
            (*meters)[at].total = total;
        };
    };
    AcDbDatabase db;
    for (int i = 0; i < 200; ++i) addLine(db, {double(i), 0, 0}, {double(i), 1, 0});
    ASSERT_EQ(db.saveAs(zk::utf8ToWide(file).c_str()), Acad::eOk);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(zk::utf8ToWide(file).c_str()), Acad::eOk);
    // The factory holds a copy of alive as well, so it must go before use_count is checked. It is
    // also global and would otherwise stay installed for later tests.
    zk::db::fileFormats().meter = nullptr;
    ASSERT_EQ(meters->size(), 2u);
    EXPECT_TRUE((*meters)[0].writing);
    EXPECT_FALSE((*meters)[1].writing);
    for (const Meter& m : *meters) {
        EXPECT_EQ(m.path, file);
        // Both counters start at 0, so without this check a meter that was never called would pass
        // the comparison below.
        EXPECT_GT(m.total, 0u);
        EXPECT_EQ(m.done, m.total);
    }
    EXPECT_EQ(alive.use_count(), 1);  // both meters released
}
