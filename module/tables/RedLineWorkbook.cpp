/*
 * Joins a caption row and the grid's texts into one list and hands it to Excel, stopping at the
 * first step that fails.
 */
#include "module/tables/RedLineWorkbook.h"

#include "ArxApply/CExcelOper.h"
#include "ed/AcutPrintf.h"
#include "module/tables/RedLineSettings.h"

bool exportRedLineWorkbook(int columns, const CStringArray& cells) {
    CStringArray sheet;
    sheet.Add(L"工程名称:      红线坐标表");
    // Fills up the caption's row; without these cells the header texts would move up into it.
    for (int c = 1; c < columns; ++c) sheet.Add(L"");
    for (INT_PTR i = 0; i < cells.GetSize(); ++i) sheet.Add(cells[i]);

    CExcelOper excel;
    excel.SetWorkBookFolder(readRedLineWorkbookFolder());
    if (!excel.InitExcel() || !excel.AddWorkBook() || !excel.WriteToExcel(columns, sheet)) {
        acutPrintf(L"\n导出到Excel失败: %s", excel.GetErrorText().GetString());
        return false;
    }
    return excel.SaveWorkBook() != 0;  // prints where the workbook is, or why it failed
}
