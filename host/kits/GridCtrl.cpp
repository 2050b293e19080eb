/*
 * Keeps a table of cell texts, paints it, and carries out user actions that arrive as messages.
 * Each row owns its height and cells, while the column widths stand apart and their number is the
 * column count. Both resizing methods keep every row's cell list as long as the width list, and
 * the range check before a cell is indexed relies on that. The action handlers check the target,
 * change the state through the public setters, repaint, and return a result code.
 */
#include "kits/GridCtrl.h"

#include <algorithm>

#include "win/mfc/CDC.h"
#include "win/mfc/CEdit.h"
#include "win/mfc/HeadlessBackend.h"

namespace {

using zk::win::GridAction;

// The message carries a pointer to the sender's GridAction, not a copy, so the reference is good
// only while the message is being handled.
const GridAction& actionOf(LPARAM lParam) { return *reinterpret_cast<const GridAction*>(lParam); }

// Gives the colour in red, green, blue order, whatever the byte order inside a COLORREF: RGB(255,
// 128, 0) becomes FF8000. Six digits and the terminator fit the eight characters.
std::wstring hex(COLORREF c) {
    wchar_t t[8];
    swprintf(t, 8, L"%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return t;
}

}  // namespace

// A message without an entry here goes on to CWnd, so a new handler needs its own line as well as
// a declaration.
BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_MESSAGE(GVM_USEREDITCELL, &CGridCtrl::OnUserEditCell)
    ON_MESSAGE(GVM_USERFOCUSCELL, &CGridCtrl::OnUserFocusCell)
    ON_MESSAGE(GVM_USERROWHEIGHT, &CGridCtrl::OnUserRowHeight)
    ON_MESSAGE(GVM_USERCOLWIDTH, &CGridCtrl::OnUserColWidth)
    ON_MESSAGE(ZKM_DESCRIBE, &CGridCtrl::OnDescribe)
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl()
    : m_bkColor(GetSysColor(COLOR_BTNFACE)),
      m_textBkColor(GetSysColor(COLOR_WINDOW)),
      m_textColor(GetSysColor(COLOR_WINDOWTEXT)),
      m_fixedBkColor(GetSysColor(COLOR_BTNFACE)),
      m_fixedTextColor(GetSysColor(COLOR_WINDOWTEXT)) {}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    return CWnd::Create(zk::win::kGridClass, L"", style, rect, parent, id);
}

// New rows start without cells, so the loop brings each one to the column count. Cutting also caps
// the fixed rows and drops a focus cell that was cut off: with the focus in row 4, going from 5
// rows to 3 leaves no focus cell.
BOOL CGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return FALSE;
    m_rows.resize(static_cast<size_t>(rows));
    for (Row& r : m_rows) r.cells.resize(m_widths.size());
    m_fixedRows = std::min(m_fixedRows, rows);
    if (m_focus.row >= rows) m_focus = CCellID();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int cols) {
    if (cols < 0) return FALSE;
    // The default width goes only to added columns; those that stay keep their widths.
    m_widths.resize(static_cast<size_t>(cols), kDefaultColumnWidth);
    for (Row& r : m_rows) r.cells.resize(m_widths.size());
    m_fixedCols = std::min(m_fixedCols, cols);
    if (m_focus.col >= cols) m_focus = CCellID();
    return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
    if (rows < 0) return FALSE;
    if (rows > GetRowCount()) SetRowCount(rows);
    m_fixedRows = rows;
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int cols) {
    if (cols < 0) return FALSE;
    if (cols > GetColumnCount()) SetColumnCount(cols);
    m_fixedCols = cols;
    return TRUE;
}

BOOL CGridCtrl::IsValid(int row, int col) const {
    return row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount();
}

// Clearing the widths also sets the column count to 0, so rows added afterwards have no cells
// until columns are set again.
BOOL CGridCtrl::DeleteAllItems() {
    m_rows.clear();
    m_widths.clear();
    m_fixedRows = m_fixedCols = 0;
    m_focus = CCellID();
    return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
    return row >= 0 && row < GetRowCount() ? m_rows[static_cast<size_t>(row)].height : 0;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    if (row < 0 || row >= GetRowCount()) return FALSE;
    m_rows[static_cast<size_t>(row)].height = height;
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const {
    return col >= 0 && col < GetColumnCount() ? m_widths[static_cast<size_t>(col)] : 0;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= GetColumnCount()) return FALSE;
    m_widths[static_cast<size_t>(col)] = width;
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const {
    if (!IsValid(row, col)) return CString();
    return m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(col)];
}

BOOL CGridCtrl::SetItemText(int row, int col, LPCTSTR text) {
    if (!IsValid(row, col)) return FALSE;
    // A null text empties the cell.
    m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(col)] = text ? text : L"";
    return TRUE;
}

CCellID CGridCtrl::SetFocusCell(int row, int col) {
    const CCellID previous = m_focus;
    m_focus = IsValid(row, col) ? CCellID(row, col) : CCellID();
    return previous;
}

void CGridCtrl::SetBkColor(COLORREF color) { m_bkColor = color; }
void CGridCtrl::SetTextBkColor(COLORREF color) { m_textBkColor = color; }
void CGridCtrl::SetTextColor(COLORREF color) { m_textColor = color; }
void CGridCtrl::SetFixedBkColor(COLORREF color) { m_fixedBkColor = color; }
void CGridCtrl::SetFixedTextColor(COLORREF color) { m_fixedTextColor = color; }

// Invalidate only marks the window as needing paint; UpdateWindow has it painted now instead of
// when the queue gets to it.
void CGridCtrl::Refresh() {
    Invalidate();
    UpdateWindow();
}

// Adds up the sizes before the cell, counting negative ones as 0. With default sizes, row 2,
// column 1 gives left 64, top 40, right 128, bottom 60. OnPaint steps through the same layout, so
// change both together or the edit box will miss its cell.
CRect CGridCtrl::GetCellRect(int row, int col) const {
    if (!IsValid(row, col)) return CRect();
    int top = 0;
    for (int r = 0; r < row; ++r) top += std::max(0, GetRowHeight(r));
    int left = 0;
    for (int c = 0; c < col; ++c) left += std::max(0, GetColumnWidth(c));
    return CRect(left, top, left + std::max(0, GetColumnWidth(col)), top + std::max(0, GetRowHeight(row)));
}

// The cells from the top-left corner, each filled with its background and framed by the
// grid lines, its text inside; the grid's background colour outside them.
void CGridCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_bkColor);
    // Keeps DrawText from painting a background box over the cell's fill.
    dc.SetBkMode(TRANSPARENT);
    int top = 0;
    for (int r = 0; r < GetRowCount() && top < client.bottom; ++r) {
        const int h = std::max(0, GetRowHeight(r));
        int left = 0;
        for (int c = 0; c < GetColumnCount() && left < client.right; ++c) {
            const int w = std::max(0, GetColumnWidth(c));
            const bool fixed = IsFixed(r, c);
            CRect cell(left, top, left + w, top + h);
            dc.FillSolidRect(&cell, fixed ? m_fixedBkColor : m_textBkColor);
            // LineTo leaves out its end point, so the second line starts on the corner pixel that
            // the first one omits, and runs to one above the cell's top to include the top pixel.
            dc.MoveTo(cell.left, cell.bottom - 1);
            dc.LineTo(cell.right - 1, cell.bottom - 1);
            dc.LineTo(cell.right - 1, cell.top - 1);
            dc.SetTextColor(fixed ? m_fixedTextColor : m_textColor);
            CRect text(cell.left + 2, cell.top, cell.right - 2, cell.bottom);
            dc.DrawText(GetItemText(r, c), &text, (fixed ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
            left += w;
        }
        top += h;
    }
}

// The box isn't given the cell's old text, so what is typed replaces it. SendMessage returns after
// each character is handled, so the text is complete when read; it must be read before the window
// is destroyed.
CString CGridCtrl::editInPlace(int row, int col, const std::wstring& typed) {
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, GetCellRect(row, col), this, IDC_STATIC);
    edit.SetFocus();
    for (wchar_t ch : typed) edit.SendMessage(WM_CHAR, static_cast<WPARAM>(ch), 1);
    CString text;
    edit.GetWindowText(text);
    edit.DestroyWindow();
    SetFocus();
    return text;
}

LRESULT CGridCtrl::OnUserEditCell(WPARAM, LPARAM lParam) {
    const GridAction& a = actionOf(lParam);
    if (!IsValid(a.row, a.col)) return zk::win::kGridNoCell;
    // Must follow the range check: IsFixed counts row -1 as fixed, since -1 is less than 0 fixed
    // rows, and would report a missing cell as read-only.
    if (!m_editable || IsFixed(a.row, a.col)) return zk::win::kGridReadOnly;
    SetFocusCell(a.row, a.col);
    SetItemText(a.row, a.col, editInPlace(a.row, a.col, a.text));
    Refresh();
    return zk::win::kGridDone;
}

LRESULT CGridCtrl::OnUserFocusCell(WPARAM, LPARAM lParam) {
    const GridAction& a = actionOf(lParam);
    // Only existence is checked, so fixed cells and cells of a read-only grid can take the focus
    // too.
    if (!IsValid(a.row, a.col)) return zk::win::kGridNoCell;
    SetFocus();
    SetFocusCell(a.row, a.col);
    Refresh();
    return zk::win::kGridDone;
}

LRESULT CGridCtrl::OnUserRowHeight(WPARAM, LPARAM lParam) {
    const GridAction& a = actionOf(lParam);
    if (!SetRowHeight(a.row, a.pixels)) return zk::win::kGridNoCell;
    Refresh();
    return zk::win::kGridDone;
}

LRESULT CGridCtrl::OnUserColWidth(WPARAM, LPARAM lParam) {
    const GridAction& a = actionOf(lParam);
    if (!SetColumnWidth(a.col, a.pixels)) return zk::win::kGridNoCell;
    Refresh();
    return zk::win::kGridDone;
}

// A head line (counts, focus cell, editability, colours), the column widths, then a line per
// row: its height and its cells' texts.
LRESULT CGridCtrl::OnDescribe(WPARAM, LPARAM lParam) {
    // The lines are appended to the caller's vector, and what it already holds stays.
    auto& lines = *reinterpret_cast<std::vector<std::wstring>*>(lParam);
    std::wstring head = L"grid rows=" + std::to_wstring(GetRowCount()) + L" cols=" + std::to_wstring(GetColumnCount()) +
                        L" fixed=" + std::to_wstring(m_fixedRows) + L"," + std::to_wstring(m_fixedCols) + L" focus=";
    head += m_focus.IsValid() ? std::to_wstring(m_focus.row) + L"," + std::to_wstring(m_focus.col) : L"none";
    head += m_editable ? L" editable" : L" readonly";
    head += L" bk=" + hex(m_bkColor) + L" cellbk=" + hex(m_textBkColor) + L" text=" + hex(m_textColor);
    lines.push_back(head);
    std::wstring widths = L"widths";
    for (int w : m_widths) widths += L" " + std::to_wstring(w);
    lines.push_back(widths);
    for (int r = 0; r < GetRowCount(); ++r) {
        std::wstring line = L"row " + std::to_wstring(r) + L" height=" + std::to_wstring(GetRowHeight(r)) + L":";
        for (const CString& cell : m_rows[static_cast<size_t>(r)].cells) line += L" " + zk::win::dumpQuoted(std::wstring(cell.GetString()));
        lines.push_back(line);
    }
    return zk::win::kGridDone;
}
