// How a red-line coordinate table is cut into sections and sized: each section holds the
// header row and at most rowsPerSection data rows, and sections stand side by side.
#pragma once
#include <vector>

#include "ge/AcGeArrays.h"
#include "win/CStringArray.h"

// Gap between two sections, in drawing units, whatever the text height.
inline constexpr double kRedLineSectionGap = 15.0;

struct RedLineSection {
    CStringArray cells;          // row by row: the header row, then the section's data rows
    AcGeDoubleArray rowHeights;  // one per row of the section
};

struct RedLineLayout {
    AcGeDoubleArray columnWidths;
    double totalWidth = 0.0;
    std::vector<RedLineSection> sections;
    // From one section's base point to the next one's: totalWidth plus the gap.
    double sectionStep() const { return totalWidth + kRedLineSectionGap; }
};

// cells: the grid's texts row by row (row 0 the header), columns to a row. Sizes come from the
// grid in pixels: a column's width (its size counts) × 2h / 15; every row takes the header's
// height: the first row of a section 1.5 × 2h × headerHeight / 18, the others 2h × headerHeight
// / 18. rowsPerSection is at least 1.
RedLineLayout layoutRedLineTable(const CStringArray& cells, int columns, const std::vector<int>& columnWidthsPx,
                                 int headerHeightPx, double textHeight, int rowsPerSection);
