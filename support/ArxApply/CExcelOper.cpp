/*
 * Writes tables of text into new .xlsx files through libxlsxwriter. InitExcel settles the folder,
 * AddWorkBook reserves a file name and opens a workbook with one sheet, WriteToExcel appends
 * blocks of rows, and SaveWorkBook sets the column widths and closes the book. m_book is set only
 * while a workbook is open, and both saving and dropping move it out first. Refused steps pass
 * through fail, which keeps the reason for GetErrorText and returns 0.
 */
#include "ArxApply/CExcelOper.h"
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "base/Utf.h"
#include "ed/AcutPrintf.h"

namespace fs = std::filesystem;

struct CExcelOper::Workbook {
    std::string path;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    // Zero-based row at which the next block starts.
    lxw_row_t nextRow = 0;
    // The formats belong to the book and are freed when it is closed.
    std::map<int, lxw_format*> numberFormats;  // by number of decimals
    std::vector<double> widths;                 // widest text per column, in characters
};

namespace {

fs::path workbookFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path here is ignored and HOME is tried instead.
    if (data && data[0] == '/') return fs::path(data) / "zelkova" / "workbooks";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "zelkova" / "workbooks";
    return {};
}

// Takes the first free numbered name by creating the file (never one that exists); empty
// with errno when none can be made.
std::string reserveName(const fs::path& folder) {
    for (int n = 1; n < 100000; ++n) {
        const fs::path p = folder / (std::string("工作簿") + std::to_string(n) + ".xlsx");
        // O_EXCL makes the test and the creation one step, so two processes cannot take the same
        // name.
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            return p.string();
        }
        // Only a taken name leads to the next number; any other error would recur, so it ends the
        // search with errno intact for the caller's message.
        if (errno != EEXIST) return {};
    }
    errno = EEXIST;
    return {};
}

CString wide(const std::string& utf8) { return CString(zk::utf8ToWide(utf8).c_str()); }

// A plain decimal number ("-12", "6876455.480") with at most 15 digits, so the value keeps
// every digit; decimals gets the digits after the point.
bool isPlainNumber(const std::wstring& s, int& decimals) {
    size_t i = s.size() > 0 && s[0] == L'-' ? 1 : 0;
    const size_t intStart = i;
    while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') ++i;
    const size_t intDigits = i - intStart;
    // "0.50" passes, while "007" stays text and so keeps its zeros; a lone "-" has no digits and
    // fails.
    if (intDigits == 0 || (intDigits > 1 && s[intStart] == L'0')) return false;
    decimals = 0;
    if (i < s.size() && s[i] == L'.') {
        const size_t fracStart = ++i;
        while (i < s.size() && s[i] >= L'0' && s[i] <= L'9') ++i;
        decimals = static_cast<int>(i - fracStart);
        if (decimals == 0) return false;
    }
    // The whole text must be used up, so "12a" fails.
    return i == s.size() && intDigits + decimals <= 15;
}

// Width of a text in spreadsheet characters: wide (CJK) characters count twice.
double textWidth(const std::wstring& s) {
    double w = 0.0;
    // For example, "坐标X" counts 2 + 2 + 1 = 5.
    for (wchar_t c : s) w += c >= 0x2E80 ? 2.0 : 1.0;
    return w;
}

}  // namespace

CExcelOper::CExcelOper() = default;

// A workbook still open is saved, not lost, when the object goes.
CExcelOper::~CExcelOper() { SaveWorkBook(); }

int CExcelOper::fail(const CString& reason) {
    m_error = reason;
    return 0;
}

void CExcelOper::SetWorkBookFolder(const CString& folder) {
    m_chosenFolder = folder;
    // An empty folder makes the next AddWorkBook run InitExcel with the new choice; a workbook
    // already open keeps its path.
    m_folder.Empty();
}

int CExcelOper::InitExcel() {
    fs::path folder = workbookFolder();
    if (!m_chosenFolder.IsEmpty()) {
        folder = fs::path(zk::wideToUtf8(m_chosenFolder.str()));
        if (!folder.is_absolute()) return fail(L"工作簿文件夹须是绝对路径: " + m_chosenFolder);
    }
    if (folder.empty()) return fail(L"没有工作簿文件夹 (HOME 未设置)");
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder's existence decides, not the error code; the code only supplies the reason, and
    // may be clear when the path is something else.
    if (!fs::is_directory(folder)) {
        const std::string why = ec ? ec.message() : "not a folder";
        return fail(L"无法建立文件夹 " + wide(folder.string()) + L" (" + wide(why) + L")");
    }
    if (::access(folder.c_str(), W_OK) != 0)
        return fail(L"文件夹不可写 " + wide(folder.string()) + L" (" + wide(std::strerror(errno)) + L")");
    m_folder = wide(folder.string());
    return 1;
}

int CExcelOper::AddWorkBook() {
    if (m_folder.IsEmpty() && !InitExcel()) return 0;
    // The previous workbook is finished first; if that fails, a new one is still opened.
    SaveWorkBook();
    auto wb = std::make_unique<Workbook>();
    wb->path = reserveName(fs::path(zk::wideToUtf8(m_folder.str())));
    if (wb->path.empty())
        return fail(L"无法在 " + m_folder + L" 建立工作簿 (" + wide(std::strerror(errno)) + L")");
    wb->book = workbook_new(wb->path.c_str());
    wb->sheet = wb->book ? workbook_add_worksheet(wb->book, nullptr) : nullptr;
    if (wb->sheet == nullptr) {
        // The book can exist without its sheet and must then be closed to free it; the reserved
        // file is removed as well.
        if (wb->book) workbook_close(wb->book);
        ::unlink(wb->path.c_str());
        return fail(L"无法建立工作簿 " + wide(wb->path));
    }
    // Kept apart from the workbook so that the path can still be asked for after saving.
    m_lastPath = wide(wb->path);
    m_book = std::move(wb);
    return 1;
}

void CExcelOper::dropWorkBook() {
    if (!m_book) return;
    std::unique_ptr<Workbook> wb = std::move(m_book);
    // Closing frees the book but also writes the file, so the file is removed afterwards.
    workbook_close(wb->book);
    ::unlink(wb->path.c_str());
}

int CExcelOper::WriteToExcel(int columns, const CStringArray& cells) {
    if (!m_book) return fail(L"没有打开的工作簿");
    if (columns <= 0) return fail(L"列数须大于 0");
    Workbook& wb = *m_book;
    // Only ever grows: a later, narrower block keeps the widths of the columns beyond it.
    if (static_cast<int>(wb.widths.size()) < columns) wb.widths.resize(columns, 0.0);
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) {
        // With 3 columns and nextRow 5, cell 7 goes to row 5 + 2 = 7, column 1.
        const lxw_row_t row = wb.nextRow + static_cast<lxw_row_t>(i / columns);
        const lxw_col_t col = static_cast<lxw_col_t>(i % columns);
        const std::wstring& text = cells[i].str();
        wb.widths[col] = std::max(wb.widths[col], textWidth(text));
        // An empty cell is not written but still takes up its position.
        if (text.empty()) continue;
        const std::string utf8 = zk::wideToUtf8(text);
        int decimals = 0;
        double value = 0.0;
        lxw_error err;
        if (isPlainNumber(text, decimals) &&
            std::from_chars(utf8.data(), utf8.data() + utf8.size(), value).ec == std::errc()) {
            // A new map entry is null, so each format is made once, on first use. Three decimals
            // give "0.000", which shows 6876455.480 with its last zero.
            lxw_format*& fmt = wb.numberFormats[decimals];
            if (fmt == nullptr) {
                fmt = workbook_add_format(wb.book);
                format_set_num_format(fmt, decimals ? ("0." + std::string(decimals, '0')).c_str() : "0");
            }
            err = worksheet_write_number(wb.sheet, row, col, value, fmt);
        } else {
            err = worksheet_write_string(wb.sheet, row, col, utf8.c_str(), nullptr);
        }
        if (err != LXW_NO_ERROR) {
            // This destroys the workbook that wb refers to, so nothing may use wb afterwards.
            // Further writes are refused until AddWorkBook opens another.
            dropWorkBook();
            return fail(L"写入单元格失败 (" + wide(lxw_strerror(err)) + L")");
        }
    }
    // Rounded up, so a part-filled last row counts: 7 cells in 3 columns take (7 + 2) / 3 = 3
    // rows. The next block starts below it.
    wb.nextRow += static_cast<lxw_row_t>((cells.GetSize() + columns - 1) / columns);
    return 1;
}

int CExcelOper::SaveWorkBook() {
    if (!m_book) return 0;
    // Taken out at once, so no workbook stays open even when the save fails.
    std::unique_ptr<Workbook> wb = std::move(m_book);
    for (size_t c = 0; c < wb->widths.size(); ++c) {
        // Two characters of room, within limits: a widest text of 10 gives 12, one of 70 gives 60.
        const double width = std::clamp(wb->widths[c] + 2.0, LXW_DEF_COL_WIDTH, 60.0);
        worksheet_set_column(wb->sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
    }
    // libxlsxwriter assembles and writes the file here, so most write errors first show at this
    // point; the book is freed either way.
    const lxw_error err = workbook_close(wb->book);
    const std::wstring path = zk::utf8ToWide(wb->path);
    if (err != LXW_NO_ERROR) {
        ::unlink(wb->path.c_str());
        m_error = wide(wb->path) + L" (" + wide(lxw_strerror(err)) + L")";
        acutPrintf(L"\n表格保存失败: %s", m_error.GetString());
        return 0;
    }
    acutPrintf(L"\n表格已保存到: %s", path.c_str());
    return 1;
}

CString CExcelOper::GetWorkBookPath() const { return m_lastPath; }

CString CExcelOper::GetErrorText() const { return m_error; }
