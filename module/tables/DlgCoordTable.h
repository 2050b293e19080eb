// The coordinate table dialog of DRAWCOORDTABLE (template 717): the rows in a grid, numbered;
// the user locates, removes, moves and sorts rows, numbers them with a prefix or suffix, writes
// the numbers beside the annotated points and draws the table into the drawing.
#pragma once
#include "ArxBase/CArxDrawTable.h"
#include "db/AcDbObjectId.h"
#include "kits/GridCtrl.h"
#include "kits/NumEdit.h"
#include "kits/ShadeButton.h"
#include "module/tables/CoordTableRows.h"
#include "module/ui/FontCombo.h"
#include "module/ui/ResizableDialog.h"
#include "win/CStringArray.h"
#include "win/mfc/CEdit.h"

// The text style of drawn tables and numbers, and the layer of the numbers.
inline constexpr const wchar_t* kTableStyleName = L"坐标表";
inline constexpr const wchar_t* kNumberLayerName = L"坐标编号";

class CDlgCoordTable : public CResizableDialog {
public:
    explicit CDlgCoordTable(CWnd* parent);

    // The row list, filled before DoModal: entry i belongs to grid row i+1.
    CStringArray xTexts;
    CStringArray yTexts;
    AcDbObjectIdArray annotationIds{0, 8};
    int sortMode = kXAscending;
    int scaleFlag = 0;  // the drawing's scaled-height flag, read at start

    // After 绘表 closed the dialog (IDOK): the table as the grid showed it, all set but its place.
    CArxDrawTable& tableToDraw() { return m_table; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLocate();
    void OnRemoveRow();
    void OnAnnotateNumbers();
    void OnDrawTable();
    void OnSort(UINT id);
    void OnPrefix();
    void OnSuffix();
    void OnMoveUp();
    void OnMoveDown();
    DECLARE_MESSAGE_MAP()

private:
    CoordTableLists lists() { return {xTexts, yTexts, annotationIds}; }
    // Sorts the row list and lists it in the grid, numbered 1, 2, ...
    void fillGrid();
    // The focus row when it holds a row of the list (1 .. rows-1), else 0.
    int focusRow() const;
    // Exchanges grid rows r and r + 1 (all but column 0) with their entries of the row list.
    void exchangeRows(int r);
    // Asks for a number prefix or suffix and adds it to every number.
    void addToNumbers(const wchar_t* title, bool prefix);
    // The text height typed, 4.0 when it is not above 0.
    double typedTextHeight() const;
    AcDbObjectId tableStyle(double height);

    CGridCtrl m_grid;
    CEdit m_captionBox;
    CFontCombo m_fontList;
    CNumEdit m_heightBox;
    CxShadeButton m_buttons[12];
    CArxDrawTable m_table;
};
