/*
 * Draws a table as separate lines and texts in model space. Cell texts, sizes and appearance are
 * stored first, in any order; DrawTable then works out the grid from them. It lays down the frame,
 * the inner lines, the cell texts row by row and then the caption, and collects the ids of the
 * entities created in that order. The base point is the top left corner, with columns running
 * right and rows down.
 */
#include "ArxBase/CArxDrawTable.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "ArxBase/ArxText.h"
#include "ArxBase/OpenedObject.h"
#include "db/entities/AcDbLine.h"

CArxDrawTable::CArxDrawTable() = default;
CArxDrawTable::CArxDrawTable(const CArxDrawTable&) = default;
CArxDrawTable& CArxDrawTable::operator=(const CArxDrawTable&) = default;
CArxDrawTable::~CArxDrawTable() = default;

void CArxDrawTable::SetTableData(const CStringArray& cells) { m_cells.Copy(cells); }
void CArxDrawTable::SetRowWidth(const AcGeDoubleArray& rowHeights) { m_rowHeights = rowHeights; }
void CArxDrawTable::SetColWidth(const AcGeDoubleArray& columnWidths) { m_colWidths = columnWidths; }
void CArxDrawTable::SetDrawBasePoint(const AcGePoint3d& point) { m_base = point; }
void CArxDrawTable::SetCaption(const CString& caption) { m_caption = caption; }
void CArxDrawTable::SetCaptionTextHeight(double height) { m_captionHeight = height; }
void CArxDrawTable::SetTextHeight(double height) { m_textHeight = height; }
void CArxDrawTable::SetTextStyle(AcDbObjectId styleId) { m_textStyle = styleId; }
void CArxDrawTable::SetLayer(const CString& layer) { m_layer = layer; }
void CArxDrawTable::SetTextColor(int colorIndex) { m_textColor = colorIndex; }
void CArxDrawTable::SetTableColor(int colorIndex) { m_tableColor = colorIndex; }
void CArxDrawTable::SetFrameColor(int colorIndex) { m_frameColor = colorIndex; }
void CArxDrawTable::SetTableLW(double millimetres) { m_tableLW = millimetres; }
void CArxDrawTable::SetFrameLW(double millimetres) { m_frameLW = millimetres; }
void CArxDrawTable::SetIsCreateGroup(int) {}

namespace {

// The standard line weight nearest to a width in millimetres; by layer below 0.
AcDb::LineWeight lineWeightOf(double millimetres) {
    if (millimetres < 0.0) return AcDb::kLnWtByLayer;
    static const int weights[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60,
                                  70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    // The weights are hundredths of a millimetre, so 0.26 becomes 26 and 25 wins over 30. The
    // strict comparison keeps the lighter weight in a tie, and anything above 2.11 ends at 211.
    const double hundredths = millimetres * 100.0;
    int best = 0;
    for (int w : weights) {
        if (std::abs(w - hundredths) < std::abs(best - hundredths)) best = w;
    }
    return static_cast<AcDb::LineWeight>(best);
}

// What the table's entities share beside their geometry.
struct Look {
    AcDbObjectId layer;
    int color;
    AcDb::LineWeight weight;
};

AcDbObjectId addLine(const AcGePoint3d& a, const AcGePoint3d& b, const Look& look) {
    auto line = std::make_unique<AcDbLine>(a, b);
    if (!look.layer.isNull()) line->setLayer(look.layer);
    if (look.color >= 0 && look.color <= 256) line->setColorIndex(static_cast<Adesk::UInt16>(look.color));
    line->setLineWeight(look.weight);
    AcDbObjectId id;
    if (ArxEntity::Arx_addToModelSpace(line.get(), id) != Acad::eOk) return AcDbObjectId::kNull;
    // The database owns the line now, so the pointer must not delete it. After a failed add the
    // pointer does delete it.
    line.release()->close();
    return id;
}

}  // namespace

int CArxDrawTable::DrawTable(AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    const int cols = m_colWidths.length();
    if (cols == 0 || zk::support::workingDatabase() == nullptr) return 0;
    // Rounds up so that a part-filled last row still counts: 7 cells in 3 columns give (7 + 2) / 3
    // = 3 rows.
    const int cellRows = static_cast<int>((m_cells.GetSize() + cols - 1) / cols);
    const int rows = std::max(m_rowHeights.length(), cellRows);
    if (rows == 0) return 0;
    const double fallbackHeight = m_textHeight > 0.0 ? 2.0 * m_textHeight : 5.0;
    auto rowHeight = [&](int r) {
        if (m_rowHeights.isEmpty()) return fallbackHeight;
        // The last height serves the rows beyond the list: heights 8 and 6 with four rows give 8,
        // 6, 6, 6.
        return m_rowHeights[std::min(r, m_rowHeights.length() - 1)];
    };

    const AcDbObjectId layer = m_layer.IsEmpty() ? AcDbObjectId::kNull : ArxLayer::Arx_getOrMakeLayer(m_layer);
    auto keep = [&](AcDbObjectId id) {
        if (!id.isNull()) ids.append(id);
    };

    // Column edges (x) and row edges (y, downwards from the base point).
    std::vector<double> xs{m_base.x}, ys{m_base.y};
    // Each list gets one entry more than there are columns or rows, so column c lies between xs[c]
    // and xs[c + 1].
    for (int c = 0; c < cols; ++c) xs.push_back(xs.back() + m_colWidths[c]);
    for (int r = 0; r < rows; ++r) ys.push_back(ys.back() - rowHeight(r));
    const double z = m_base.z;
    auto at = [z](double x, double y) { return AcGePoint3d(x, y, z); };
    const double left = xs.front(), right = xs.back(), top = ys.front(), bottom = ys.back();

    const Look frame{layer, m_frameColor, lineWeightOf(m_frameLW)};
    keep(addLine(at(left, top), at(right, top), frame));
    keep(addLine(at(right, top), at(right, bottom), frame));
    keep(addLine(at(right, bottom), at(left, bottom), frame));
    keep(addLine(at(left, bottom), at(left, top), frame));
    const Look grid{layer, m_tableColor, lineWeightOf(m_tableLW)};
    // The outer edges are already drawn as the frame, so both loops start at 1 and stop before the
    // last edge.
    for (int r = 1; r < rows; ++r) keep(addLine(at(left, ys[r]), at(right, ys[r]), grid));
    for (int c = 1; c < cols; ++c) keep(addLine(at(xs[c], top), at(xs[c], bottom), grid));

    auto addText = [&](const AcGePoint3d& p, const CString& text, double height) {
        AcDbObjectId id;
        if (text.IsEmpty() || !ArxText::Arx_CreateText(p, text, height, 0.0, ArxText::kMiddleCenter, m_textColor,
                                                       m_textStyle, id))
            return;
        // Arx_CreateText takes no layer, so the finished text is moved to the table's layer
        // afterwards.
        if (!layer.isNull()) ArxEntity::Arx_ChangeEntLayer(id, layer);
        keep(id);
    };
    for (int r = 0; r < rows; ++r) {
        const double height = m_textHeight > 0.0 ? m_textHeight : rowHeight(r) / 2.0;
        for (int c = 0; c < cols; ++c) {
            // Cells are stored row by row: with 3 columns, row 1 and column 2 give index 5. The
            // list may end inside a row, and the rest of the grid then stays empty.
            const INT_PTR i = static_cast<INT_PTR>(r) * cols + c;
            if (i >= m_cells.GetSize()) break;
            addText(at((xs[c] + xs[c + 1]) / 2.0, (ys[r] + ys[r + 1]) / 2.0), m_cells[i], height);
        }
    }
    // The caption's middle lies one caption height above the frame. With a text height of 3 and no
    // caption height set, it is 4.5 high and centered 4.5 above the top edge.
    const double captionHeight =
        m_captionHeight > 0.0 ? m_captionHeight : 1.5 * (m_textHeight > 0.0 ? m_textHeight : rowHeight(0) / 2.0);
    addText(at((left + right) / 2.0, top + captionHeight), m_caption, captionHeight);
    return ids.isEmpty() ? 0 : 1;
}
