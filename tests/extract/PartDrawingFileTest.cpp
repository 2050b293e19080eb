// The part drawing's name, number and file: a file of that name replaced whole, never
// through a symbolic link, and kept as it was when the write fails.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "dxf/DxfFormat.h"
#include "module/extract/PartDrawingFile.h"

namespace fs = std::filesystem;

namespace {

// The expected name is the last path part without its final extension, then a fixed infix, the
// number and .dxf. Of plan.v2.dxf only the last .dxf goes, and the dot in the folder site.v2 plays
// no part. An empty path, or one ending in a separator, leaves no stem, so a fixed placeholder
// stands in.
TEST(PartDrawingName, TakesTheDrawingsNameWithoutFolderAndExtension) {
    struct Case {
        const wchar_t* drawing;
        int number;
        const wchar_t* name;
    } cases[] = {
        {L"/data/site/plan.dwg", 1, L"plan-局部地形1.dxf"},
        {L"/data/site/plan.dxf", 2, L"plan-局部地形2.dxf"},
        {L"D:\\图纸\\地形图.dwg", 3, L"地形图-局部地形3.dxf"},  // cut at either separator
        {L"/data/site.v2/plan.v2.dxf", 4, L"plan.v2-局部地形4.dxf"},
        {L"/data/site/plan", 5, L"plan-局部地形5.dxf"},       // no extension: nothing dropped
        {L"Drawing1.dxf", 6, L"Drawing1-局部地形6.dxf"},
        {L"", 7, L"未命名-局部地形7.dxf"},
        {L"/data/site/", 40000, L"未命名-局部地形40000.dxf"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::wstring(partDrawingName(c.drawing, c.number).GetString()), c.name);
}

// The number keeps to the range of a 16-bit signed count. Zero and negative values are lifted to
// 1, and counting sticks at 32767 instead of going on to -32768, so later parts share that last
// number.
TEST(PartDrawingName, RunningNumberStartsAtOneAndNeverWraps) {
    EXPECT_EQ(partNumber(0), 1);
    EXPECT_EQ(partNumber(-32768), 1);  // a drawing whose count wrapped before
    EXPECT_EQ(partNumber(7), 7);
    EXPECT_EQ(nextPartNumber(1), 2);
    EXPECT_EQ(nextPartNumber(32766), 32767);
    EXPECT_EQ(nextPartNumber(32767), 32767);
}

class PartDrawingSave : public ::testing::Test {
protected:
    void SetUp() override {
        zk::db::registerHostClasses();
        zk::dxf::registerDxfFormat();
    }
    void TearDown() override {
        // The failing-write test swaps the function in fileFormats(), which outlives a single
        // test, so the DXF format is registered again to put the real writer back.
        zk::dxf::registerDxfFormat();
    }
    static std::string read(const fs::path& p) { return zk::test::readFile(p); }
    static void write(const fs::path& p, const std::string& text) { zk::test::writeFile(p, text); }
    // Nothing but the named entries is left in the folder.
    void expectOnly(std::initializer_list<std::string> names) {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(m_dir)) found.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so both lists are sorted before they are
        // compared.
        std::sort(found.begin(), found.end());
        std::vector<std::string> wanted(names);
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(found, wanted);
    }
    // Must stay above m_dir: members are initialised in declaration order, and m_dir copies its
    // path from here.
    zk::test::TempDir m_tmp{"part-save"};
    const fs::path m_dir = m_tmp.path;
    AcDbDatabase m_db;
};

TEST_F(PartDrawingSave, ReplacesAnOldFileWhole) {
    const fs::path target = m_dir / "plan-局部地形1.dxf";
    write(target, "old");
    std::string error;
    ASSERT_TRUE(savePartDrawing(&m_db, target.string(), error)) << error;
    // The old content has no SECTION, so finding it proves that DXF text took its place.
    EXPECT_NE(read(target).find("SECTION"), std::string::npos);
    // symlink_status looks at the name itself; plain status would follow a link and report the
    // file behind it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    expectOnly({"plan-局部地形1.dxf"});
}

TEST_F(PartDrawingSave, ReplacesASymbolicLinkInsteadOfFollowingIt) {
    const fs::path elsewhere = m_dir / "elsewhere.txt";
    const fs::path target = m_dir / "plan-局部地形1.dxf";
    write(elsewhere, "someone else's file");
    // The link leads to an existing file, so a save that simply opened the target would succeed
    // and overwrite elsewhere.txt.
    fs::create_symlink(elsewhere, target);
    std::string error;
    ASSERT_TRUE(savePartDrawing(&m_db, target.string(), error)) << error;
    EXPECT_EQ(read(elsewhere), "someone else's file");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_NE(read(target).find("SECTION"), std::string::npos);
}

TEST_F(PartDrawingSave, FailedWriteKeepsTheOldFileAndSaysWhy) {
    const fs::path target = m_dir / "plan-局部地形1.dxf";
    write(target, "old");
    zk::db::fileFormats().write = [](const AcDbDatabase*, const std::string& path, std::string& error) {
        error = "cannot write '" + path + "': No space left on device";
        return Acad::eFilerError;
    };
    std::string error;
    EXPECT_FALSE(savePartDrawing(&m_db, target.string(), error));
    // The stub quotes the path it was handed, and the caller must still read the target's own name
    // in the message.
    EXPECT_EQ(error, "cannot write '" + target.string() + "': No space left on device");
    EXPECT_EQ(read(target), "old");
    expectOnly({"plan-局部地形1.dxf"});
}

TEST_F(PartDrawingSave, ATargetThatCannotBeReplacedIsReported) {
    // A folder of that name: it stays, and nothing is left beside it.
    const fs::path target = m_dir / "plan-局部地形1.dxf";
    fs::create_directory(target);
    write(target / "inside.txt", "kept");
    std::string error;
    EXPECT_FALSE(savePartDrawing(&m_db, target.string(), error));
    EXPECT_NE(error.find(target.string()), std::string::npos) << error;
    EXPECT_EQ(read(target / "inside.txt"), "kept");
    expectOnly({"plan-局部地形1.dxf"});

    // error still holds the message of the previous failure, so the text looked for here must come
    // from this call.
    EXPECT_FALSE(savePartDrawing(&m_db, (m_dir / "missing" / "plan.dxf").string(), error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
