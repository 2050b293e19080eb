// CGridCtrl: the grid kit's table control (window class "MFCGridCtrl"): rows and columns,
// fixed (header) rows and columns, a text per cell, row heights and column widths in pixels,
// the focus cell, colours, editable cells and in-place editing. A back end reaches it through
// the grid messages (win/mfc/GridMessages.h): the user's edits, clicks and border drags, and
// the state @dump prints.
#pragma once
#include <string>
#include <vector>

#include "win/mfc/CWnd.h"
#include "win/mfc/GridMessages.h"

// A cell's row and column; -1, -1 is no cell.
struct CCellID {
    int row = -1;
    int col = -1;
    CCellID() = default;
    CCellID(int r, int c) : row(r), col(c) {}
    BOOL IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID&) const = default;
};

class CGridCtrl : public CWnd {
public:
    // Sizes a new row or column gets, in pixels.
    static constexpr int kDefaultRowHeight = 20;
    static constexpr int kDefaultColumnWidth = 64;

    CGridCtrl();
    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

    // ---- rows and columns: new ones come empty with the default size; cut ones are gone ----
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_widths.size()); }
    BOOL SetRowCount(int rows);
    BOOL SetColumnCount(int cols);
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedCols; }
    // Grows the grid to hold the fixed rows or columns when it has fewer.
    BOOL SetFixedRowCount(int rows);
    BOOL SetFixedColumnCount(int cols);
    BOOL IsValid(int row, int col) const;
    BOOL IsFixed(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }
    // Empties the grid: no rows, no columns, no focus cell (colours and editability stay).
    BOOL DeleteAllItems();

    // ---- sizes in pixels; 0 for a row or column that is not there ----
    int GetRowHeight(int row) const;
    BOOL SetRowHeight(int row, int height);
    int GetColumnWidth(int col) const;
    BOOL SetColumnWidth(int col, int width);

    // ---- texts ----
    CString GetItemText(int row, int col) const;
    BOOL SetItemText(int row, int col, LPCTSTR text);

    // ---- focus cell: the cell the user clicked last; none after DeleteAllItems ----
    CCellID GetFocusCell() const { return m_focus; }
    // Gives the previous focus cell; a cell that is not there clears the focus.
    CCellID SetFocusCell(int row, int col);
    CCellID SetFocusCell(CCellID cell) { return SetFocusCell(cell.row, cell.col); }

    // ---- colours: outside the cells, behind the cells' texts, of the texts; fixed cells ----
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    void SetTextBkColor(COLORREF color);
    COLORREF GetTextBkColor() const { return m_textBkColor; }
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    void SetFixedBkColor(COLORREF color);
    COLORREF GetFixedBkColor() const { return m_fixedBkColor; }
    void SetFixedTextColor(COLORREF color);
    COLORREF GetFixedTextColor() const { return m_fixedTextColor; }

    // ---- editing: the user may edit the cells that are not fixed ----
    void SetEditable(BOOL editable = TRUE) { m_editable = editable != FALSE; }
    BOOL IsEditable() const { return m_editable; }

    // Repaints the grid.
    void Refresh();

    // The cell's rectangle in the grid's client area (cells laid out from its top-left corner).
    CRect GetCellRect(int row, int col) const;

protected:
    void OnPaint();
    LRESULT OnUserEditCell(WPARAM, LPARAM action);
    LRESULT OnUserFocusCell(WPARAM, LPARAM action);
    LRESULT OnUserRowHeight(WPARAM, LPARAM action);
    LRESULT OnUserColWidth(WPARAM, LPARAM action);
    LRESULT OnDescribe(WPARAM, LPARAM lines);
    DECLARE_MESSAGE_MAP()

private:
    struct Row {
        int height = kDefaultRowHeight;
        std::vector<CString> cells;
    };
    // Types the text over the cell through an edit box laid on it, as the user edits in place.
    CString editInPlace(int row, int col, const std::wstring& typed);

    std::vector<Row> m_rows;
    std::vector<int> m_widths;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    CCellID m_focus;
    bool m_editable = true;
    COLORREF m_bkColor;
    COLORREF m_textBkColor;
    COLORREF m_textColor;
    COLORREF m_fixedBkColor;
    COLORREF m_fixedTextColor;
};
