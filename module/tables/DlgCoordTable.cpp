/*
 * Runs the coordinate table dialog: it shows the gathered annotations in a grid, lets the user
 * sort, move, remove, number and locate rows, and ends by filling a table object for drawing. Grid
 * row r stands for entry r - 1 of the three row lists, row 0 being the header, and the handlers
 * that rearrange rows change grid and lists together. The number column has no list behind it: its
 * texts, affixes included, live in the grid alone. Both output commands read the numbers from
 * there and store the typed height in the shared annotation settings.
 */
#include "module/tables/DlgCoordTable.h"

#include <cstdlib>

#include "ArxBase/ArxDraw.h"
#include "ArxBase/ArxLayer.h"
#include "ArxBase/ArxText.h"
#include "ArxBase/OpenedObject.h"
#include "ed/AcedSelection.h"
#include "ed/AcedView.h"
#include "module/commands/AnnotationEdit.h"
#include "module/frame/ModuleResources.h"
#include "module/frame/TextStyles.h"
#include "module/resources/resource.h"
#include "module/tables/DlgNo.h"
#include "module/tables/TableGrid.h"
#include "module/tables/TableLocate.h"
#include "module/ui/DimSetValues.h"
#include "module/ui/ScaleTextHeight.h"
#include "module/ui/SmallDialog.h"
#include "win/mfc/DataExchange.h"

namespace {

// Entry i is bound to m_buttons[i] in DoDataExchange, whose loop also counts to 12; a new button
// needs all three changed.
const UINT kButtonIds[12] = {IDC_LOCATE,       IDC_REMOVE_ROW,   IDC_ANNOTATE_NUMBERS, IDC_DRAW_TABLE,
                             IDC_X_ASCENDING,  IDC_X_DESCENDING, IDC_Y_ASCENDING,      IDC_Y_DESCENDING,
                             IDC_NUMBER_PREFIX, IDC_NUMBER_SUFFIX, IDC_MOVE_UP,        IDC_MOVE_DOWN};

const wchar_t* const kHeaders[3] = {L"编号", L"X坐标", L"Y坐标"};
constexpr int kColumnWidths[3] = {60, 120, 120};
constexpr int kHeaderHeight = 19;
// OnDrawTable divides the grid's pixel sizes by this same 18, so a change here changes the drawn
// proportions.
constexpr int kRowHeight = 18;

}  // namespace

// The range entry for sorting relies on the four sort ids being consecutive, 241 to 244.
BEGIN_MESSAGE_MAP(CDlgCoordTable, CResizableDialog)
    ON_WM_LBUTTONDOWN()
    ON_BN_CLICKED(IDC_LOCATE, &CDlgCoordTable::OnLocate)
    ON_BN_CLICKED(IDC_REMOVE_ROW, &CDlgCoordTable::OnRemoveRow)
    ON_BN_CLICKED(IDC_ANNOTATE_NUMBERS, &CDlgCoordTable::OnAnnotateNumbers)
    ON_BN_CLICKED(IDC_DRAW_TABLE, &CDlgCoordTable::OnDrawTable)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_X_ASCENDING, IDC_Y_DESCENDING, &CDlgCoordTable::OnSort)
    ON_BN_CLICKED(IDC_NUMBER_PREFIX, &CDlgCoordTable::OnPrefix)
    ON_BN_CLICKED(IDC_NUMBER_SUFFIX, &CDlgCoordTable::OnSuffix)
    ON_BN_CLICKED(IDC_MOVE_UP, &CDlgCoordTable::OnMoveUp)
    ON_BN_CLICKED(IDC_MOVE_DOWN, &CDlgCoordTable::OnMoveDown)
END_MESSAGE_MAP()

CDlgCoordTable::CDlgCoordTable(CWnd* parent) : CResizableDialog(IDD_COORDTABLE, parent) {}

void CDlgCoordTable::DoDataExchange(CDataExchange* dx) {
    CResizableDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_TABLE_CAPTION, m_captionBox);
    DDX_Control(dx, IDC_TABLE_FONT, m_fontList);
    DDX_Control(dx, IDC_TABLE_TEXT_HEIGHT, m_heightBox);
    for (int i = 0; i < 12; ++i) DDX_Control(dx, static_cast<int>(kButtonIds[i]), m_buttons[i]);
}

// The base class goes first because its data exchange binds the member controls; filling the font
// list, height box or grid before that would reach controls without a window.
BOOL CDlgCoordTable::OnInitDialog() {
    CResizableDialog::OnInitDialog();
    CSmallDialog::takeParentIcons(*this);
    m_fontList.FillForTextStyle(kTableStyleName);
    int scale = 0;
    readScaleTextHeight(scale, scaleFlag);
    m_heightBox.SetValue(shownTextHeight(annotationSettings().textHeight, scaleFlag));
    for (CxShadeButton& button : m_buttons) CSmallDialog::shadeConfirmButton(button);
    m_captionBox.SetWindowText(L"坐标标注表");
    fillGrid();

    // Anchored to both top and bottom on the left, the grid and its frame grow in height only. The
    // controls below are tied to the bottom edge alone and move down with it.
    anchorControl(&m_grid, TOP_LEFT, BOTTOM_LEFT);
    anchorControl(IDC_UPPER_FRAME, TOP_LEFT, BOTTOM_LEFT);
    for (UINT id : {IDC_LOWER_FRAME, IDC_FONT_LABEL, IDC_HEIGHT_LABEL, IDC_TABLE_FONT, IDC_TABLE_TEXT_HEIGHT})
        anchorControl(id, BOTTOM_LEFT);
    for (UINT id : kButtonIds) anchorControl(id, BOTTOM_LEFT);
    CenterWindow();
    return TRUE;
}

void CDlgCoordTable::OnLButtonDown(UINT flags, CPoint point) {
    CSmallDialog::moveByCaption(*this, point);
    CResizableDialog::OnLButtonDown(flags, point);
}

// Rebuilds the whole grid from the lists. The lists are sorted in place first, so an order made
// with the move buttons gives way to the sort, and the numbers start again as plain 1, 2, 3
// without affixes.
void CDlgCoordTable::fillGrid() {
    const int rows = annotationIds.length() + 1;
    sortCoordTableRows(sortMode, lists());
    resetTableGrid(m_grid);
    m_grid.SetRowCount(rows);
    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetRowHeight(0, kHeaderHeight);
    for (int c = 0; c < 3; ++c) {
        m_grid.SetColumnWidth(c, kColumnWidths[c]);
        m_grid.SetItemText(0, c, kHeaders[c]);
    }
    for (int r = 1; r < rows; ++r) {
        m_grid.SetRowHeight(r, kRowHeight);
        m_grid.SetItemText(r, 0, std::to_wstring(r).c_str());
        m_grid.SetItemText(r, 1, r - 1 < xTexts.GetSize() ? xTexts[r - 1].GetString() : L"");
        m_grid.SetItemText(r, 2, r - 1 < yTexts.GetSize() ? yTexts[r - 1].GetString() : L"");
    }
    m_grid.Refresh();
}

// Zero means that no data row has the focus, which covers the header row too; callers test for it
// before they use the row.
int CDlgCoordTable::focusRow() const {
    const int r = m_grid.GetFocusCell().row;
    return r > 0 && r < m_grid.GetRowCount() ? r : 0;
}

void CDlgCoordTable::OnSort(UINT id) {
    // The ids follow the order of CoordTableSort: IDC_Y_ASCENDING gives 243 - 241 = 2, which is
    // kYAscending.
    sortMode = static_cast<int>(id - IDC_X_ASCENDING);
    fillGrid();
}

void CDlgCoordTable::OnLocate() {
    const int r = focusRow();
    if (r == 0 || r - 1 >= annotationIds.length()) return;
    // The id is copied into both callbacks, so they depend on neither the row nor the list.
    const AcDbObjectId id = annotationIds[r - 1];
    showPlaceAndWait(
        *this, [id] { zoomToAnnotation(id, 3, 2); },
        [id] {
            // Mode 4 of acedRedraw takes the highlight off the entity again.
            ads_name ent;
            if (acdbGetAdsName(ent, id) == Acad::eOk) acedRedraw(ent, 4);
        });
}

void CDlgCoordTable::OnRemoveRow() {
    const int r = focusRow();
    if (r > 0) {
        const int rows = m_grid.GetRowCount();
        // Cells move up from column 1 on, so the numbers stay in place and the last one
        // disappears. Removing row 2 of 4 leaves numbers 1 to 3, with the former rows 3 and 4 now
        // under 2 and 3. The row count shrinks only afterwards, since the last row is still read
        // here.
        for (int row = r + 1; row < rows; ++row)
            for (int c = 1; c < m_grid.GetColumnCount(); ++c) m_grid.SetItemText(row - 1, c, m_grid.GetItemText(row, c));
        m_grid.SetRowCount(rows - 1);
        if (r - 1 < annotationIds.length()) {
            xTexts.RemoveAt(r - 1);
            yTexts.RemoveAt(r - 1);
            annotationIds.removeAt(r - 1);
        }
    }
    m_grid.Refresh();
}

// Exchanges grid rows r and r + 1, which are entries r - 1 and r of the lists. Column 0 is left
// out, so the numbers keep their places. The caller makes sure that both are data rows.
void CDlgCoordTable::exchangeRows(int r) {
    for (int c = 1; c < m_grid.GetColumnCount(); ++c) {
        const CString upper = m_grid.GetItemText(r, c);
        m_grid.SetItemText(r, c, m_grid.GetItemText(r + 1, c));
        m_grid.SetItemText(r + 1, c, upper);
    }
    // The row list moves with the grid, so that numbering and locating act on the row shown.
    if (r < annotationIds.length()) exchangeCoordTableRows(r - 1, r, lists());
}

void CDlgCoordTable::OnMoveUp() {
    const int r = focusRow();
    // Row 1 stays, as the row above it is the header. The focus follows the moved row, so that
    // repeated clicks carry it further.
    if (r > 1) {
        exchangeRows(r - 1);
        m_grid.SetFocusCell(r - 1, 0);
    }
    m_grid.Refresh();
}

void CDlgCoordTable::OnMoveDown() {
    const int r = focusRow();
    // The last row has no neighbour below to exchange with.
    if (r > 0 && r < m_grid.GetRowCount() - 1) {
        exchangeRows(r);
        m_grid.SetFocusCell(r + 1, 0);
    }
    m_grid.Refresh();
}

// Changes the number column in the grid only. Affixes add up: the prefix A and then B turn 1 into
// BA1. The next sort drops them, because fillGrid writes the numbers anew.
void CDlgCoordTable::addToNumbers(const wchar_t* title, bool prefix) {
    const ModuleResources resources;
    CDlgNo dialog(this);
    dialog.m_strTitle = title;
    if (dialog.DoModal() != IDOK) return;
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
        const CString old = m_grid.GetItemText(r, 0);
        m_grid.SetItemText(r, 0, prefix ? dialog.m_strValue + old : old + dialog.m_strValue);
    }
    m_grid.Refresh();
}

void CDlgCoordTable::OnPrefix() { addToNumbers(L"编号前缀:", true); }

void CDlgCoordTable::OnSuffix() { addToNumbers(L"编号后缀:", false); }

double CDlgCoordTable::typedTextHeight() const {
    CString text;
    m_heightBox.GetWindowText(text);
    // The leading :: is needed because the member of the same name hides the free function.
    return ::typedTextHeight(text);
}

// Writes font and height into the table's text style before looking it up, so the id returned
// refers to the style with the current choices.
AcDbObjectId CDlgCoordTable::tableStyle(double height) {
    CString font;
    m_fontList.GetChosenFont(font);
    // No font chosen: the style keeps its font.
    updateTextStyle(kTableStyleName, font, height);
    AcDbObjectId styleId;
    ArxText::Arx_GetTextStyle(kTableStyleName, styleId);
    return styleId;
}

void CDlgCoordTable::OnAnnotateNumbers() {
    AcDbDatabase* db = zk::support::workingDatabase();
    if (db == nullptr) return;
    // The number texts are created while their layer is current. The loop skips unreadable
    // annotations with continue, so that control still reaches the line that restores the previous
    // layer.
    const AcDbObjectId previousLayer = ArxLayer::Arx_setLayer(kNumberLayerName);
    const double height = typedTextHeight();
    annotationSettings().textHeight = height;
    const AcDbObjectId styleId = tableStyle(height);
    for (int r = 1; r < m_grid.GetRowCount() && r - 1 < annotationIds.length(); ++r) {
        AnnotationFields fields;
        if (!readAnnotation(annotationIds[r - 1], fields)) continue;
        AcDbObjectId textId;
        // The text is the grid's number as shown, affixes included, set at the annotation's own
        // point. A skipped annotation leaves the numbers of the others unchanged.
        ArxText::Arx_CreateText(fields.note, m_grid.GetItemText(r, 0), height, 0.0, ArxText::kTopCenter, 256, styleId,
                                textId);
    }
    db->setClayer(previousLayer);
    ArxDraw::Arx_RefreshDisplay();
}

// Draws nothing itself: it copies the grid into m_table, a member that remains after the window
// has closed, and ends the dialog with IDOK.
void CDlgCoordTable::OnDrawTable() {
    const double height = typedTextHeight();
    annotationSettings().textHeight = height;
    CString caption;
    m_captionBox.GetWindowText(caption);
    const AcDbObjectId styleId = tableStyle(height);

    // A grid row of 18 pixels becomes twice the text height. For height 3 the unit is 6: data rows
    // get 6, the header 19 * 6 / 18 = 6.33, and the columns 20, 40 and 40.
    const double unit = 2.0 * height;
    CStringArray cells;
    AcGeDoubleArray rowHeights, colWidths;
    for (int r = 0; r < m_grid.GetRowCount(); ++r) {
        rowHeights.append(m_grid.GetRowHeight(r) * unit / 18.0);
        // Cells are listed row by row from the header on, matching the order of the row heights
        // and column widths.
        for (int c = 0; c < m_grid.GetColumnCount(); ++c) cells.Add(m_grid.GetItemText(r, c));
    }
    for (int c = 0; c < m_grid.GetColumnCount(); ++c) colWidths.append(std::abs(m_grid.GetColumnWidth(c)) * unit / 18.0);

    // Starting from a fresh object drops what an earlier run may have left in the member.
    m_table = CArxDrawTable();
    m_table.SetIsCreateGroup(0);
    m_table.SetTextStyle(styleId);
    m_table.SetTextHeight(height);
    m_table.SetCaption(caption);
    m_table.SetCaptionTextHeight(1.5 * height);
    m_table.SetColWidth(colWidths);
    m_table.SetRowWidth(rowHeights);
    m_table.SetTableData(cells);
    EndDialog(IDOK);
}
