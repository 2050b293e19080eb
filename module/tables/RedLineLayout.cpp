/*
 * Turns the grid's texts and pixel sizes into sections measured in drawing units, by arithmetic
 * alone: neither the grid nor the drawing is touched.
 */
#include "module/tables/RedLineLayout.h"

#include <algorithm>
#include <cmath>

RedLineLayout layoutRedLineTable(const CStringArray& cells, int columns, const std::vector<int>& columnWidthsPx,
                                 int headerHeightPx, double textHeight, int rowsPerSection) {
    RedLineLayout layout;
    if (columns <= 0) return layout;
    // At text height 4.0 the unit is 8, so a 50 pixel column becomes 50 × 8 / 15, about 26.67
    // wide.
    const double unit = 2.0 * textHeight;
    for (int width : columnWidthsPx) {
        const double w = std::abs(width) * unit / 15.0;
        layout.columnWidths.append(w);
        layout.totalWidth += w;
    }
    const int rows = static_cast<int>(cells.GetSize()) / columns;
    const int dataRows = std::max(rows - 1, 0);
    const int perSection = std::max(rowsPerSection, 1);
    const double rowHeight = unit * headerHeightPx / 18.0;
    // 45 data rows at 20 per section start at 1, 21 and 41 and give 20, 20 and 5 rows. The second
    // condition lets a header without data still make one section, with count 0.
    for (int first = 1; first <= dataRows || (first == 1 && rows == 1); first += perSection) {
        const int count = std::min(perSection, dataRows - first + 1);
        RedLineSection section;
        for (int c = 0; c < columns; ++c) section.cells.Add(cells[c]);
        for (int r = first; r < first + count; ++r)
            for (int c = 0; c < columns; ++c) section.cells.Add(cells[r * columns + c]);
        section.rowHeights.append(1.5 * rowHeight);
        for (int r = 0; r < count; ++r) section.rowHeights.append(rowHeight);
        layout.sections.push_back(std::move(section));
    }
    return layout;
}
