// The boundary-point table of labelled points: name, X and Y as the annotations write them and,
// for a closed sequence, each side's length, the perimeter and the area; written as CSV or as a
// workbook (.xlsx).
#pragma once
#include <string>
#include <vector>
#include "ge/AcGePoint3d.h"
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

struct BoundaryPoint {
    CString name;
    AcGePoint3d position;  // WCS
};

using TableRows = std::vector<std::vector<CString>>;

// The rows, a header first ("点号", "X", "Y", "边长"): values plus the base numbers, in the
// convention (survey: X north), unit and decimals of the settings. A closed sequence of at
// least three points gives each point's side to the next, then "周长" and "面积" rows
// (square units of the setting).
TableRows boundaryTableRows(const std::vector<BoundaryPoint>& points, bool closed, double xBase, double yBase,
                            const AnnotationSettings& settings);

// Writes the rows as UTF-8 CSV (with a byte-order mark, so that spreadsheets read the Chinese);
// the file is replaced only when written whole. False with the reason in error.
bool writeTableCsv(const std::string& path, const TableRows& rows, std::string& error);
// Writes the rows as a new workbook in the workbook folder (its path is printed); false when it fails.
bool writeTableWorkbook(const TableRows& rows);
