/*
 * Checks that tables are written to numbered workbook files, and that failures leave no file and
 * give a reason. Each test points XDG_DATA_HOME at a folder of its own, which the default workbook
 * folder lies under. A workbook gets its path from AddWorkBook, takes cells from WriteToExcel and
 * is completed by SaveWorkBook or, failing that, when the object is destroyed. One test reads the
 * result back through LibreOffice, so the content is judged by another program.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include "ArxApply/CExcelOper.h"
#include "SupportFixture.h"
#include "base/Utf.h"

namespace {

namespace fs = std::filesystem;

class CExcelOperTest : public SupportTest {
protected:
    void SetUp() override {
        SupportTest::SetUp();
        // A folder of its own: tests run side by side in separate processes.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_home = fs::path(::testing::TempDir()) /
                 ("zk-support-xdg-" + std::string(info->name()) + "-" + std::to_string(getpid()));
        // A folder left by an earlier run with the same process id would shift the workbook
        // numbers.
        fs::remove_all(m_home);
        // Must be set before a test makes its first CExcelOper, or the default folder would lie
        // outside m_home.
        setenv("XDG_DATA_HOME", m_home.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        fs::remove_all(m_home);
        SupportTest::TearDown();
    }
    fs::path folder() const { return m_home / "zelkova" / "workbooks"; }

    // The first sheet as CSV through LibreOffice (UTF-8); empty when the conversion fails.
    std::string readBack(const fs::path& book) {
        const fs::path out = m_home / "csv";
        // A profile under m_home keeps the conversion apart from the user's own LibreOffice
        // settings and from a running instance.
        const std::string cmd = "soffice -env:UserInstallation=file://" + (m_home / "lo-profile").string() +
                                " --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' --outdir '" +
                                out.string() + "' '" + book.string() + "' > /dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return {};
        // The converter names its output after the book, with the extension changed to csv.
        std::ifstream in(out / (book.stem().string() + ".csv"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_home;
};

bool haveLibreOffice() { return std::system("command -v soffice > /dev/null 2>&1") == 0; }

TEST_F(CExcelOperTest, WorkbookReadBackRowByRow) {
    if (!haveLibreOffice()) GTEST_SKIP() << "LibreOffice is not installed";
    CStringArray cells;
    // Twelve cells at three columns make four rows; the title row is padded with two empty cells.
    for (const wchar_t* s : {L"工程名称:      红线坐标表", L"", L"", L"序号", L"X坐标", L"Y坐标", L"1", L"345.678",
                             L"512.341", L"2", L"007", L"-12.50"})
        cells.Add(s);
    CString path;
    {
        CExcelOper excel;
        ASSERT_EQ(excel.InitExcel(), 1);
        ASSERT_EQ(excel.AddWorkBook(), 1);
        ASSERT_EQ(excel.WriteToExcel(3, cells), 1);
        // The path is copied out now because the object is gone by the time the file is read.
        path = excel.GetWorkBookPath();
    }  // completed as the object goes
    EXPECT_EQ(fs::path(zk::wideToUtf8(path.str())), folder() / "工作簿1.xlsx");
    EXPECT_TRUE(printed(L"\n表格已保存到: " + path.str()));
    const std::string csv = readBack(fs::path(zk::wideToUtf8(path.str())));
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv,
              "工程名称:      红线坐标表,,\n"
              "序号,X坐标,Y坐标\n"
              "1,345.678,512.341\n"
              "2,007,-12.50\n");  // numbers keep their decimals; "007" stays text
}

TEST_F(CExcelOperTest, WorkbooksTakeTheNextFreeNumber) {
    CExcelOper a, b;
    ASSERT_EQ(a.AddWorkBook(), 1);  // InitExcel is implied
    // The first workbook is still open and unsaved here, so its number must be taken as soon as it
    // is added.
    ASSERT_EQ(b.AddWorkBook(), 1);
    EXPECT_EQ(fs::path(zk::wideToUtf8(a.GetWorkBookPath().str())).filename(), "工作簿1.xlsx");
    EXPECT_EQ(fs::path(zk::wideToUtf8(b.GetWorkBookPath().str())).filename(), "工作簿2.xlsx");
    EXPECT_EQ(a.SaveWorkBook(), 1);
    EXPECT_EQ(a.SaveWorkBook(), 0);  // nothing open any more
    // The path can still be asked for after saving.
    EXPECT_GT(fs::file_size(zk::wideToUtf8(a.GetWorkBookPath().str())), 0u);
}

TEST_F(CExcelOperTest, NothingWrittenWithoutAWorkbookOrAFolder) {
    CExcelOper excel;
    CStringArray cells;
    cells.Add(L"x");
    EXPECT_EQ(excel.WriteToExcel(1, cells), 0);
    EXPECT_EQ(excel.SaveWorkBook(), 0);

    // SetUp only clears m_home, so it has to be made before a file can be put in it.
    fs::create_directories(m_home);
    // A plain file named like the folder makes creating the folders below it fail.
    std::ofstream(m_home / "zelkova") << "a file where the folder should be";
    CExcelOper blocked;
    EXPECT_EQ(blocked.InitExcel(), 0);
    EXPECT_EQ(blocked.AddWorkBook(), 0);
}

TEST_F(CExcelOperTest, AChosenFolderIsMadeAndAnExistingWorkbookIsNeverOverwritten) {
    const fs::path chosen = m_home / "导出" / "表格";
    fs::create_directories(chosen);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // workbook is added.
    std::ofstream(chosen / "工作簿1.xlsx") << "the user's own workbook";
    CExcelOper excel;
    excel.SetWorkBookFolder(zk::utf8ToWide(chosen.string()).c_str());
    ASSERT_EQ(excel.AddWorkBook(), 1);
    EXPECT_EQ(fs::path(zk::wideToUtf8(excel.GetWorkBookPath().str())), chosen / "工作簿2.xlsx");
    EXPECT_EQ(excel.SaveWorkBook(), 1);
    std::ifstream kept(chosen / "工作簿1.xlsx");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "the user's own workbook");
    EXPECT_FALSE(fs::exists(folder()));  // the default folder is not touched
}

TEST_F(CExcelOperTest, AFailureSaysWhyAndLeavesNoWorkbook) {
    struct Case {
        const wchar_t* folder;
        const wchar_t* reason;
    };
    fs::create_directories(m_home);
    std::ofstream(m_home / "file") << "not a folder";
    // Case keeps only a pointer into this string, so it must outlive the loop. Its parent is a
    // plain file, so no folder can be made there.
    const std::wstring file = zk::utf8ToWide((m_home / "file" / "sub").string());
    for (const Case& c : {Case{L"relative/folder", L"工作簿文件夹须是绝对路径"}, Case{file.c_str(), L"无法建立文件夹"}}) {
        CExcelOper excel;
        excel.SetWorkBookFolder(c.folder);
        EXPECT_EQ(excel.InitExcel(), 0) << zk::wideToUtf8(c.folder);
        EXPECT_EQ(excel.AddWorkBook(), 0);
        EXPECT_NE(excel.GetErrorText().Find(c.reason), -1) << zk::wideToUtf8(excel.GetErrorText().str());
        EXPECT_TRUE(excel.GetWorkBookPath().IsEmpty());
    }
    // A relative path would have been created under the current directory.
    EXPECT_FALSE(fs::exists("relative"));
    EXPECT_FALSE(printed(L"表格已保存到"));

    CString path;
    {
        CExcelOper excel;  // a write that fails drops the workbook it was writing
        ASSERT_EQ(excel.AddWorkBook(), 1);
        path = excel.GetWorkBookPath();
        CStringArray cells;
        // An xlsx sheet has 16384 columns. With 20000 columns to a row everything stays in the
        // first row: the blanks fill it to the end and the next text falls one column beyond.
        for (int i = 0; i < 16384; ++i) cells.Add(L"");
        cells.Add(L"beyond the last column a sheet has");
        EXPECT_EQ(excel.WriteToExcel(20000, cells), 0);
        EXPECT_NE(excel.GetErrorText().Find(L"写入单元格失败"), -1);
        EXPECT_EQ(excel.SaveWorkBook(), 0);
    }
    // Checked after the object is destroyed, since destruction is also a point where a workbook
    // gets completed.
    EXPECT_FALSE(fs::exists(zk::wideToUtf8(path.str())));
    EXPECT_FALSE(printed(L"表格已保存到"));
}

}  // namespace
