/*
 * Draws the sections with one CArxDrawTable, styled once and refilled for each section. The first
 * goes through placeTable, and the point this leaves in base is where the others are counted from;
 * if it fails, none of them is drawn.
 */
#include "module/tables/RedLineTableDrawing.h"

#include "ArxBase/CArxDrawTable.h"
#include "module/frame/TextStyles.h"
#include "module/tables/TablePlacement.h"

namespace {

// Heights and texts change together, because the last section may have fewer rows than the one
// before.
void setSection(CArxDrawTable& table, const RedLineSection& section) {
    table.SetRowWidth(section.rowHeights);
    table.SetTableData(section.cells);
}

}  // namespace

bool drawRedLineTable(const RedLineLayout& layout, double textHeight) {
    if (layout.sections.empty()) return false;
    AcDbObjectId styleId;
    ensureFangSongStyle(kRedLineStyleName, styleId);

    CArxDrawTable table;
    table.SetIsCreateGroup(0);
    table.SetFrameLW(0.35);
    table.SetTableLW(0.0);
    table.SetFrameColor(256);
    table.SetTableColor(256);
    table.SetTextColor(256);
    table.SetTextStyle(styleId);
    table.SetTextHeight(textHeight);
    table.SetCaptionTextHeight(1.5 * textHeight);
    table.SetColWidth(layout.columnWidths);
    table.SetLayer(kRedLineLayerName);
    table.SetCaption(kRedLineCaption);

    AcGePoint3d base;  // the WCS origin until the user places the table
    setSection(table, layout.sections.front());
    if (!placeTable(table, base)) return false;
    AcDbObjectIdArray ids;
    for (size_t s = 1; s < layout.sections.size(); ++s) {
        // At text height 4.0 and 340 pixels of columns, totalWidth is 181.33, so each section
        // starts 196.33 further along the WCS X axis.
        base.x += layout.sectionStep();
        setSection(table, layout.sections[s]);
        table.SetDrawBasePoint(base);
        table.DrawTable(ids);
    }
    return true;
}
