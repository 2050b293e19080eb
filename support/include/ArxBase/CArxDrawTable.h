// A table drawn into model space as lines and texts: a caption above a frame, cell lines
// inside, and each cell's text centred in its cell.
//
// Layout: the draw base point (WCS) is the upper-left corner of the frame. Columns run to the
// right with the widths set, rows downwards with the heights set ("row widths"). Cells are
// given row by row; there are as many columns as widths, and as many rows as heights or as
// the cells fill, whichever is more (rows without a height take the last one). The caption is
// centred over the frame, its middle one caption height above the frame's top. The frame is
// drawn as four lines in the frame colour and line weight, the cell lines in the table's; an
// empty cell or caption draws no text.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"
#include "win/CString.h"
#include "win/CStringArray.h"

class CArxDrawTable {
public:
    CArxDrawTable();
    CArxDrawTable(const CArxDrawTable&);
    CArxDrawTable& operator=(const CArxDrawTable&);
    virtual ~CArxDrawTable();

    void SetTableData(const CStringArray& cells);
    void SetRowWidth(const AcGeDoubleArray& rowHeights);
    void SetColWidth(const AcGeDoubleArray& columnWidths);
    void SetDrawBasePoint(const AcGePoint3d& point);
    void SetCaption(const CString& caption);
    // 0 or less (the default): 1.5 times the text height.
    void SetCaptionTextHeight(double height);
    // 0 or less (the default): half of each row's height.
    void SetTextHeight(double height);
    // Null (the default): the drawing's current text style.
    void SetTextStyle(AcDbObjectId styleId);
    // Made when the drawing lacks it; empty (the default): the current layer.
    void SetLayer(const CString& layer);
    // Colour indices; 256 (the default) by layer, 0 by block.
    void SetTextColor(int colorIndex);
    void SetTableColor(int colorIndex);
    void SetFrameColor(int colorIndex);
    // Line weights in millimetres (0.35 ...), taken to the nearest standard weight; below 0
    // (the default) by layer.
    void SetTableLW(double millimetres);
    void SetFrameLW(double millimetres);
    // Whether the drawn entities should also make a group. This host's drawings have no
    // group objects yet, so the table is drawn ungrouped whatever is set.
    void SetIsCreateGroup(int createGroup);

    // Draws the table; ids (emptied first) get the frame lines, the cell lines, the cell
    // texts and the caption in that order. Nonzero when something was drawn; 0 without
    // column widths, rows, or a drawing.
    int DrawTable(AcDbObjectIdArray& ids);

private:
    CStringArray m_cells;
    AcGeDoubleArray m_rowHeights, m_colWidths;
    AcGePoint3d m_base;
    CString m_caption, m_layer;
    double m_captionHeight = 0.0, m_textHeight = 0.0;
    AcDbObjectId m_textStyle;
    int m_textColor = 256, m_tableColor = 256, m_frameColor = 256;
    double m_tableLW = -1.0, m_frameLW = -1.0;
};
