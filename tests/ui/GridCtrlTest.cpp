/*
 * Exercises the grid control in three ways: by direct calls on a grid without a parent, by
 * scripted lines fed to a modal dialog, and by the drawing operations that WM_PAINT leaves on a
 * recording context. The scripted tests share one dialog class, whose set-up gives a 3 x 3 grid
 * with one fixed row and one fixed column; their expectations are measured from those starting
 * values. A HeadlessRun has to exist before DoModal, because it installs the back end that reads
 * the lines, and it puts the earlier back end back when it goes out of scope.
 */
#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "kits/GridCtrl.h"
#include "ui/AcUiDialog.h"
#include "win/mfc/DataExchange.h"
#include "win/mfc/DeviceContext.h"
#include "win/mfc/DialogTemplate.h"

namespace {

constexpr UINT kGridDialogId = 960;
constexpr int kGrid = 961;
constexpr int kButton = 962;

using namespace zk::win::rc;

const zk::win::DialogItemTemplate kItems[] = {
    control(L"", kGrid, zk::win::kGridClass, WS_TABSTOP | WS_BORDER, 5, 5, 150, 60),
    pushButton(L"按钮", kButton, 5, 70, 40, 14),
    defPushButton(L"确定", IDOK, 60, 70, 40, 14),
};
const zk::win::DialogTemplate kTemplate{kGridDialogId, L"表格", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                        L"宋体", 9, 160, 90, kItems};
// CGridDialog hands its base only the number 960, so the template must be registered before the
// first DoModal. At namespace scope, after kTemplate, this happens before the tests start.
const zk::win::DialogTemplateRegistration kRegistration(kTemplate);

// A header row and a fixed first column over two data rows.
class CGridDialog : public CAcUiDialog {
public:
    CGridDialog() : CAcUiDialog(kGridDialogId, nullptr) {}
    CGridCtrl m_grid;
    // Copied to the grid once, in OnInitDialog, so it has to be set before DoModal.
    bool m_editable = true;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        CAcUiDialog::DoDataExchange(dx);
        DDX_Control(dx, kGrid, m_grid);
    }
    BOOL OnInitDialog() override {
        // The base call runs the data exchange that ties m_grid to control 961; the grid calls
        // below need that window.
        CAcUiDialog::OnInitDialog();
        m_grid.SetBkColor(RGB(0, 128, 128));
        m_grid.SetTextBkColor(RGB(255, 255, 255));
        m_grid.SetTextColor(RGB(0, 0, 255));
        m_grid.SetEditable(m_editable);
        // The counts come before the texts, since SetItemText refuses a cell outside the grid and
        // returns false.
        m_grid.SetRowCount(3);
        m_grid.SetColumnCount(3);
        m_grid.SetFixedRowCount(1);
        m_grid.SetFixedColumnCount(1);
        m_grid.SetRowHeight(0, 22);
        const wchar_t* head[] = {L"序号", L"X坐标", L"Y坐标"};
        for (int c = 0; c < 3; ++c) {
            m_grid.SetColumnWidth(c, c == 0 ? 50 : 145);
            m_grid.SetItemText(0, c, head[c]);
        }
        for (int r = 1; r < 3; ++r) {
            m_grid.SetItemText(r, 0, std::to_wstring(r).c_str());
            // Column 2 gets no text in the data rows, so its cells read as empty until a line
            // fills them.
            m_grid.SetItemText(r, 1, L"1.000");
        }
        m_grid.Refresh();
        return TRUE;
    }
};

TEST(GridCtrl, CountsSizesTextsAndFocus) {
    CGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 200, 100), nullptr, 1));
    EXPECT_TRUE(grid.m_hWnd->isClass(zk::win::kGridClass));
    EXPECT_TRUE(grid.SetFixedRowCount(2));  // grows the grid to hold them
    EXPECT_EQ(grid.GetRowCount(), 2);
    grid.SetColumnCount(2);
    EXPECT_EQ(grid.GetColumnWidth(1), CGridCtrl::kDefaultColumnWidth);
    EXPECT_EQ(grid.GetRowHeight(1), CGridCtrl::kDefaultRowHeight);
    grid.SetRowCount(4);
    EXPECT_TRUE(grid.SetItemText(3, 1, L"末"));
    EXPECT_FALSE(grid.SetItemText(4, 0, L"x"));
    EXPECT_FALSE(grid.SetRowHeight(-1, 5));
    EXPECT_EQ(grid.GetItemText(9, 9), L"");
    EXPECT_EQ(grid.GetColumnWidth(7), 0);
    grid.SetRowHeight(0, 30);
    grid.SetColumnWidth(0, 40);
    // Row 0 is 30 high and column 0 is 40 wide, so cell 1,1 starts at 40,30. Row 1 still has the
    // default height, the 20 added here.
    EXPECT_EQ(grid.GetCellRect(1, 1), CRect(40, 30, 40 + CGridCtrl::kDefaultColumnWidth, 30 + 20));
    // One fixed index is enough: with two fixed rows and no fixed column, row 1 is fixed
    // throughout, while 2,0 is free although it is in the first column.
    EXPECT_TRUE(grid.IsFixed(1, 1));
    EXPECT_FALSE(grid.IsFixed(2, 0));

    // The focus cell: any cell that is there; one that is cut away or never was clears it.
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    // SetFocusCell returns the cell that had the focus before: none at first, then 3,1 on the next
    // call.
    EXPECT_EQ(grid.SetFocusCell(3, 1), CCellID());
    EXPECT_EQ(grid.SetFocusCell(0, 0), CCellID(3, 1));
    grid.SetFocusCell(3, 1);
    grid.SetRowCount(3);  // cuts the focus row and its texts
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    // Growing back to four rows gives a fresh row 3; the text set there earlier went with the cut.
    grid.SetRowCount(4);
    EXPECT_EQ(grid.GetItemText(3, 1), L"");
    grid.SetFocusCell(1, 1);
    // Row 5 is outside the four rows, so the call drops the focus from 1,1 instead of leaving it
    // there.
    grid.SetFocusCell(5, 0);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());

    grid.SetFocusCell(1, 1);
    grid.SetEditable(FALSE);
    grid.SetTextColor(RGB(0, 0, 255));
    EXPECT_TRUE(grid.DeleteAllItems());
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.GetFixedRowCount(), 0);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    EXPECT_FALSE(grid.IsEditable());  // colours and editability stay
    EXPECT_EQ(grid.GetTextColor(), RGB(0, 0, 255));
}

TEST(GridCtrl, DialogLinesEditFocusAndResize) {
    // Spaces around the equals sign are optional, the command word may be in capitals, and a space
    // inside the text is kept. Unlike edits, focus lines may name fixed cells, such as 0,2 and
    // 2,0; the last one decides the final focus. A column width of 0 is accepted.
    ScriptedLines lines{L"@961 cell 1 1 = 12.5", L"@961 cell 2 2=", L"@961 CELL 2 1 = 三 四", L"@961 focus 0 2",
                        L"@961 focus 2 0", L"@961 rowheight 2 30", L"@961 colwidth 1 0", L"@ok"};
    HeadlessRun run(lines);
    CGridDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_grid.GetItemText(1, 1), L"12.5");
    EXPECT_EQ(dlg.m_grid.GetItemText(2, 2), L"");
    EXPECT_EQ(dlg.m_grid.GetItemText(2, 1), L"三 四");
    EXPECT_EQ(dlg.m_grid.GetFocusCell(), CCellID(2, 0));
    EXPECT_EQ(dlg.m_grid.GetRowHeight(2), 30);
    EXPECT_EQ(dlg.m_grid.GetColumnWidth(1), 0);
    EXPECT_TRUE(lines.printed.empty()) << std::string(lines.printed.begin(), lines.printed.end());
}

TEST(GridCtrl, LinesTheGridCannotTakeSayWhyAndChangeNothing) {
    struct Case {
        const wchar_t* line;
        const wchar_t* said;
    };
    // The messages tell the reasons apart: a fixed cell, a cell, row or column beyond the 3 x 3
    // grid, a control that is no grid, and an id the dialog lacks. A line of the wrong form,
    // including one with a negative height, is echoed whole.
    const Case cases[] = {
        {L"@961 cell 0 1 = 头", L"\n表格 961 的单元格 0,1 不能编辑。"},
        {L"@961 cell 1 0 = 9", L"\n表格 961 的单元格 1,0 不能编辑。"},
        {L"@961 cell 3 1 = 9", L"\n表格 961 中没有单元格 3,1。"},
        {L"@961 focus 1 3", L"\n表格 961 中没有单元格 1,3。"},
        {L"@961 rowheight 5 20", L"\n表格 961 中没有第 5 行。"},
        {L"@961 colwidth 3 20", L"\n表格 961 中没有第 3 列。"},
        {L"@962 focus 1 1", L"\n控件 962 不是表格。"},
        {L"@963 focus 1 1", L"\n对话框中没有控件 963。"},
        {L"@961 rowheight 1 -4", L"\n不认识的对话框行: @961 rowheight 1 -4"},
        {L"@961 cell 1 1 9", L"\n不认识的对话框行: @961 cell 1 1 9"},
        {L"@961 focus 1", L"\n不认识的对话框行: @961 focus 1"},
        {L"@961 colwidth x 4", L"\n不认识的对话框行: @961 colwidth x 4"},
    };
    // A new dialog for each line keeps the cases independent. The @ok after the refused line shows
    // that the dialog goes on, and the checks compare with the values from OnInitDialog, so a
    // half-applied change would be seen.
    for (const Case& c : cases) {
        ScriptedLines lines{c.line, L"@ok"};
        HeadlessRun run(lines);
        CGridDialog dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(lines.printed, c.said);
        EXPECT_EQ(dlg.m_grid.GetItemText(0, 1), L"X坐标");
        EXPECT_EQ(dlg.m_grid.GetItemText(1, 1), L"1.000");
        EXPECT_FALSE(dlg.m_grid.GetFocusCell().IsValid()) << c.line;
        EXPECT_EQ(dlg.m_grid.GetRowHeight(1), CGridCtrl::kDefaultRowHeight);
        EXPECT_EQ(dlg.m_grid.GetColumnWidth(1), 145);
    }
    // Cell 1,1 exists and is not fixed, so the refusal can only come from the grid being
    // read-only.
    ScriptedLines lines{L"@961 cell 1 1 = 9", L"@ok"};
    HeadlessRun run(lines);
    CGridDialog readOnly;
    readOnly.m_editable = false;
    readOnly.DoModal();
    EXPECT_EQ(lines.printed, L"\n表格 961 的单元格 1,1 不能编辑。");
    EXPECT_EQ(readOnly.m_grid.GetItemText(1, 1), L"1.000");
}

TEST(GridCtrl, DumpShowsEveryCellItsSizeAndTheFocusCell) {
    // The quote in the text makes the dump escape it. No focus line is given: editing cell 2,2 is
    // what moves the focus there.
    ScriptedLines lines{L"@961 cell 2 2 = a\"b", L"@dump", L"@ok"};
    HeadlessRun run(lines);
    CGridDialog dlg;
    dlg.DoModal();
    // The rectangle comes from 5,5 150x60 dialog units at 6 x 12 pixels per base unit, with the
    // edges rounded one by one: left 5 * 6 / 4 = 7.5 becomes 8, right 155 * 6 / 4 = 232.5 becomes
    // 233, hence the width 225. Vertically, 7.5 becomes 8 and 97.5 becomes 98, hence 90.
    const std::wstring expected =
        L"\n  961 MFCGridCtrl \"\" visible enabled focus rect=8,8,225x90"
        L"\n    grid rows=3 cols=3 fixed=1,1 focus=2,2 editable bk=008080 cellbk=FFFFFF text=0000FF"
        L"\n    widths 50 145 145"
        L"\n    row 0 height=22: \"序号\" \"X坐标\" \"Y坐标\""
        L"\n    row 1 height=20: \"1\" \"1.000\" \"\""
        L"\n    row 2 height=20: \"2\" \"1.000\" \"a\\\"b\""
        L"\n  962 button";
    // A search, because the dump holds more than the grid. Ending the expected text with the start
    // of the next control shows that nothing follows the last row.
    EXPECT_NE(lines.printed.find(expected), std::wstring::npos) << std::string(lines.printed.begin(), lines.printed.end());
}

// Paints on the context a test reads.
class PaintingBackend : public zk::win::WindowBackend {
public:
    void runModalLoop(CDialog&) override {}
    int messageBox(std::wstring_view, std::wstring_view, UINT) override { return IDOK; }
    // The same context serves whatever window asks, so the operations of several windows would be
    // mixed; the test below paints a single grid.
    zk::win::DeviceContext* paintContext(HWND) override { return &context; }
    zk::win::RecordingContext context;
};

TEST(GridCtrl, PaintsCellsInTheirColoursOnTheBackground) {
    PaintingBackend backend;
    zk::win::WindowBackend* previous = zk::win::setWindowBackend(&backend);
    CGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 100, 40), nullptr, 1));  // a 1-pixel border around the cells
    grid.SetBkColor(RGB(0, 128, 128));
    grid.SetTextBkColor(RGB(255, 255, 255));
    grid.SetFixedBkColor(RGB(192, 192, 192));
    grid.SetTextColor(RGB(0, 0, 255));
    grid.SetRowCount(2);
    grid.SetColumnCount(1);
    grid.SetFixedRowCount(1);
    grid.SetColumnWidth(0, 60);
    grid.SetItemText(0, 0, L"H");
    grid.SetItemText(1, 0, L"v");
    grid.SendMessage(WM_PAINT);
    // Put back while the local back end is still alive, and ahead of ASSERT_GE, which can leave
    // the test early.
    zk::win::setWindowBackend(previous);
    const std::vector<std::wstring>& ops = backend.context.operations;
    ASSERT_GE(ops.size(), 3u);
    // The background is filled first and the cells go over it. The 100x40 window less one pixel of
    // border on each side leaves 98x38.
    EXPECT_EQ(ops[0], L"fill 0,0,98x38 #008080");
    EXPECT_EQ(ops[1], L"fill 0,0,60x20 #c0c0c0");
    // Looked up rather than indexed, since the header cell's text and other drawing may come in
    // between. The cell starts at y = 20, below one row of default height.
    EXPECT_NE(std::find(ops.begin(), ops.end(), L"fill 0,20,60x20 #ffffff"), ops.end());
    bool blueText = false;
    // Only the start and the end of the operation are compared, which leaves the text's position
    // open.
    for (const std::wstring& op : ops) blueText = blueText || (op.starts_with(L"text ") && op.ends_with(L"\"v\" #0000ff"));
    EXPECT_TRUE(blueText);
}

}  // namespace
