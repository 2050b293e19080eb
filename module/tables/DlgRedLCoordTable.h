// The dialog of tszRedLCoordTable ("红线坐标表"): the points in a numbered grid, the text height
// and rows per section, locate, export to a workbook and draw. Draw closes the dialog with OK
// and leaves the table's layout for the command to draw.
#pragma once
#include "ge/AcGeArrays.h"
#include "kits/GridCtrl.h"
#include "kits/NumEdit.h"
#include "kits/ShadeButton.h"
#include "module/tables/RedLineLayout.h"
#include "module/ui/ResizableDialog.h"

class CDlgRedLCoordTable : public CResizableDialog {
public:
    explicit CDlgRedLCoordTable(CWnd* parent);

    AcGePoint3dArray redLinePoints;  // WCS; entry i belongs to grid row i+1
    // Set by draw table: what to draw and at which text height.
    RedLineLayout layout;
    double textHeight = 4.0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter presses the default button: draw table.
    void OnOK() override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLocate();
    void OnExport();
    void OnDrawTable();
    DECLARE_MESSAGE_MAP()

private:
    void fillGrid();
    // Every cell's text, row by row from the header.
    CStringArray gridTexts() const;

    CGridCtrl m_grid;
    CNumEdit m_editHeight, m_editRows;
    CxShadeButton m_btnLocate, m_btnExport, m_btnDraw, m_btnClose;
};
