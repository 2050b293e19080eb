// "导出到Excel": the red-line table's texts written to a new workbook.
#pragma once
#include "win/CStringArray.h"

// The caption row: "工程名称:      红线坐标表" and columns-1 empty cells, then the grid's texts
// (cells, row by row from the header, columns to a row), written to a new workbook in the
// folder of the setting "RedLCoordBookDir" (else the default one). The path is printed when the
// workbook is complete; a failure says why and leaves no workbook. True when written.
bool exportRedLineWorkbook(int columns, const CStringArray& cells);
