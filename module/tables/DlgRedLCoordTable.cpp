/*
 * Lists redLinePoints as text in an editable grid and turns the grid's content into an export or a
 * table layout. Data flows one way: fillGrid formats the points once as the dialog opens, and from
 * then on gridTexts reads the cells, so a text edited by hand reaches the workbook and the table
 * while redLinePoints stays as it was. Locating goes by the points, not by the cells. Drawing here
 * only computes layout and textHeight and ends the dialog.
 */
#include "module/tables/DlgRedLCoordTable.h"

#include "ArxBase/ArxTransClass.h"
#include "ArxBase/ArxView.h"
#include "module/frame/AnnotationSettings.h"
#include "module/resources/resource.h"
#include "module/tables/RedLinePoints.h"
#include "module/tables/RedLineSettings.h"
#include "module/tables/RedLineWorkbook.h"
#include "module/tables/TableGrid.h"
#include "module/tables/TableLocate.h"
#include "module/ui/SmallDialog.h"
#include "win/mfc/DataExchange.h"

namespace {

constexpr int kColumns = 3;
// Sizes in pixels. The column widths and the header height also set the proportions of the drawn
// table through layoutRedLineTable; the height of the data rows counts on screen only.
constexpr int kHeaderHeight = 22;
constexpr int kRowHeight = 20;
constexpr int kColumnWidths[kColumns] = {50, 145, 145};
constexpr const wchar_t* kHeaders[kColumns] = {L"序号", L"X坐标", L"Y坐标"};
// The window shown around a located point, in drawing units.
constexpr double kLocateWidth = 30.0;
constexpr double kLocateHeight = 25.0;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgRedLCoordTable, CResizableDialog)
    ON_WM_LBUTTONDOWN()
    ON_BN_CLICKED(IDC_LOCATE, &CDlgRedLCoordTable::OnLocate)
    ON_BN_CLICKED(IDC_REDLINE_EXPORT, &CDlgRedLCoordTable::OnExport)
    ON_BN_CLICKED(IDC_REDLINE_DRAW, &CDlgRedLCoordTable::OnDrawTable)
END_MESSAGE_MAP()

CDlgRedLCoordTable::CDlgRedLCoordTable(CWnd* parent) : CResizableDialog(IDD_REDLCOORDTABLE, parent) {}

void CDlgRedLCoordTable::DoDataExchange(CDataExchange* dx) {
    CResizableDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_REDLINE_TEXT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_REDLINE_ROWS, m_editRows);
    DDX_Control(dx, IDC_LOCATE, m_btnLocate);
    DDX_Control(dx, IDC_REDLINE_EXPORT, m_btnExport);
    DDX_Control(dx, IDC_REDLINE_DRAW, m_btnDraw);
    DDX_Control(dx, IDCANCEL, m_btnClose);
}

BOOL CDlgRedLCoordTable::OnInitDialog() {
    CResizableDialog::OnInitDialog();
    CSmallDialog::takeParentIcons(*this);
    CSmallDialog::shadeCancelButton(m_btnClose);
    for (CxShadeButton* button : {&m_btnDraw, &m_btnLocate, &m_btnExport}) CSmallDialog::shadeConfirmButton(*button);
    m_editHeight.SetValue(readRedLineTextHeight());
    m_editRows.SetValue(readRedLineRowsPerSection());
    fillGrid();
    anchorControl(&m_grid, TOP_LEFT, BOTTOM_RIGHT);
    anchorControl(&m_btnLocate, TOP_RIGHT);
    anchorControl(&m_btnDraw, BOTTOM_RIGHT);
    anchorControl(&m_btnClose, BOTTOM_RIGHT);
    anchorControl(&m_btnExport, BOTTOM_LEFT);
    CenterWindow();
    return TRUE;
}

void CDlgRedLCoordTable::fillGrid() {
    const std::vector<RedLineRowTexts> rows = redLineRowTexts(redLinePoints, annotationSettings());
    resetTableGrid(m_grid);
    // One row more than there are points: 3 points give 4 rows, and without points the header
    // stands alone, which OnExport tests for.
    m_grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    m_grid.SetColumnCount(kColumns);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetRowHeight(0, kHeaderHeight);
    for (int c = 0; c < kColumns; ++c) {
        m_grid.SetColumnWidth(c, kColumnWidths[c]);
        m_grid.SetItemText(0, c, kHeaders[c]);
    }
    CString number;
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        m_grid.SetRowHeight(r, kRowHeight);
        number.Format(L"%d", r);
        m_grid.SetItemText(r, 0, number);
        m_grid.SetItemText(r, 1, rows[r - 1].x);
        m_grid.SetItemText(r, 2, rows[r - 1].y);
    }
    m_grid.Refresh();
}

// The header and the number column are included, so the list is cut back into rows by the column
// count: with 3 columns, cell (2, 1) is entry 2 × 3 + 1 = 7.
CStringArray CDlgRedLCoordTable::gridTexts() const {
    CStringArray cells;
    for (int r = 0; r < m_grid.GetRowCount(); ++r)
        for (int c = 0; c < m_grid.GetColumnCount(); ++c) cells.Add(m_grid.GetItemText(r, c));
    return cells;
}

// Replaces the base OnOK, so that layout and textHeight are set before the dialog ends with IDOK.
void CDlgRedLCoordTable::OnOK() { OnDrawTable(); }

void CDlgRedLCoordTable::OnLButtonDown(UINT flags, CPoint point) {
    CSmallDialog::moveByCaption(*this, point);
    CResizableDialog::OnLButtonDown(flags, point);
}

void CDlgRedLCoordTable::OnLocate() {
    int row = m_grid.GetFocusCell().row;
    // With the focus on the header or on no row of the grid, the first point is shown.
    if (row < 1 || row >= m_grid.GetRowCount()) row = 1;
    // Row 1 has no point when the list is empty.
    if (row - 1 >= redLinePoints.length()) return;
    // The view call takes its centre in the UCS; the list holds WCS points.
    const AcGePoint3d center = ArxTransClass::Arx_WcsToUcsPoint(redLinePoints[row - 1]);
    showPlaceAndWait(
        *this, [&center] { ArxView::Arx_ZoomViewOfWH(center, kLocateWidth, kLocateHeight); }, [] {});
}

void CDlgRedLCoordTable::OnExport() {
    if (m_grid.GetRowCount() < 2) {
        m_grid.SetFocus();
        return;
    }
    exportRedLineWorkbook(m_grid.GetColumnCount(), gridTexts());
}

void CDlgRedLCoordTable::OnDrawTable() {
    // The layout uses the values returned here, not the raw entries: a typed height of 0 draws at
    // 4.0.
    textHeight = takeRedLineTextHeight(m_editHeight.GetValue());
    const int rowsPerSection = takeRedLineRowsPerSection(m_editRows.GetValue());
    std::vector<int> widths;
    // Asked from the grid rather than taken from kColumnWidths, so a width changed on screen
    // carries over to the drawing.
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) widths.push_back(m_grid.GetColumnWidth(c));
    layout = layoutRedLineTable(gridTexts(), m_grid.GetColumnCount(), widths, m_grid.GetRowHeight(0), textHeight,
                                rowsPerSection);
    EndDialog(IDOK);
}
