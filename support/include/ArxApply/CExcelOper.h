// Spreadsheet export: a workbook file (.xlsx, written with libxlsxwriter) filled row by row.
//
// The workbook goes to the folder set with SetWorkBookFolder, else to
// $XDG_DATA_HOME/zelkova/workbooks/ (an absolute XDG_DATA_HOME only; else
// ~/.local/share/zelkova/workbooks/), under the first free name 工作簿1.xlsx, 工作簿2.xlsx, ...:
// an existing file is never overwritten. The file is complete once SaveWorkBook runs or the
// object goes; its path is then printed to the command line ("\n表格已保存到: <path>"). A step
// that fails leaves no workbook behind and keeps the reason (GetErrorText).
#pragma once
#include <memory>
#include "win/CString.h"
#include "win/CStringArray.h"

class CExcelOper {
public:
    CExcelOper();
    // A workbook is one file: an object cannot be copied.
    CExcelOper(const CExcelOper&) = delete;
    CExcelOper& operator=(const CExcelOper&) = delete;
    // Completes the workbook when it was not saved yet.
    virtual ~CExcelOper();

    // The folder for the workbooks (absolute; made when missing); empty for the default one.
    void SetWorkBookFolder(const CString& folder);
    // Nonzero when workbooks can be made: the workbook folder exists or was made.
    int InitExcel();
    // A new workbook with one sheet, under the next free name (a workbook still open is
    // saved first). Nonzero on success.
    int AddWorkBook();
    // Writes the cells row by row, `columns` to a row, below what earlier calls wrote. A cell
    // that is a plain decimal number is written as a number showing its decimals; any other
    // text as text. Nonzero on success; on failure the workbook is dropped (file removed).
    int WriteToExcel(int columns, const CStringArray& cells);
    // Completes the file and prints its path; nonzero on success. Without an open workbook 0.
    int SaveWorkBook();
    // The workbook's file (empty before AddWorkBook).
    CString GetWorkBookPath() const;
    // Why the last step failed (a folder that cannot be made, a file that cannot be written).
    CString GetErrorText() const;

private:
    struct Workbook;
    int fail(const CString& reason);
    void dropWorkBook();

    CString m_chosenFolder;
    CString m_folder;
    CString m_error;
    std::unique_ptr<Workbook> m_book;
    CString m_lastPath;
};
