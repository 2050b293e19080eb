// The messages of the grid window class ("MFCGridCtrl"): what the user does to a grid (edit a
// cell in place, click a cell, drag a row or column border), sent by a back end, and what it
// answers. The grid control of the control kits takes them; it describes its cells for @dump
// through ZKM_DESCRIBE.
#pragma once
#include <string>

#include "win/mfc/WinMessages.h"

namespace zk::win {

inline constexpr const wchar_t* kGridClass = L"MFCGridCtrl";

// A cell of a grid and, for the user's edits, the text typed into it or the size dragged to.
struct GridAction {
    int row = 0;
    int col = 0;
    int pixels = 0;            // rowheight, colwidth
    std::wstring text;         // edit
};

// What a grid answers to the user's actions.
enum GridResult : LRESULT {
    kGridDone = 1,
    kGridNoCell = 2,           // no such row, column or cell
    kGridReadOnly = 3,         // the cell cannot be edited (a fixed cell, a grid not editable)
};

}  // namespace zk::win

// lParam: a const zk::win::GridAction*. Each gives a GridResult (0 from a window that is no grid).
#define GVM_USEREDITCELL (WM_USER + 0x0701)     // row, col, text: types the text over the cell
#define GVM_USERFOCUSCELL (WM_USER + 0x0702)    // row, col: the user clicks the cell
#define GVM_USERROWHEIGHT (WM_USER + 0x0703)    // row, pixels: the user drags the row's border
#define GVM_USERCOLWIDTH (WM_USER + 0x0704)     // col, pixels: the user drags the column's border
