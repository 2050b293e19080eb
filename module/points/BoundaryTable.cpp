/*
 * Turns labelled points into a table of finished text cells and writes such a table out as CSV or
 * as a workbook. Both writers take the rows as they come and compute nothing, so axis order, units
 * and decimals are settled once, in boundaryTableRows.
 */
#include "module/points/BoundaryTable.h"

#include <cmath>
#include <system_error>

#include "ArxApply/CExcelOper.h"
#include "base/Utf.h"
#include "base/AtomicFile.h"
#include "module/frame/CoordinateText.h"
#include "win/CStringArray.h"

namespace {

constexpr int kColumns = 4;

CString value(double v, const AnnotationSettings& s) {
    return formatCoordinateText(0, v, CString(), s.decimalPlaces, s.coordUnit);
}

std::string csvField(const CString& text) {
    // A byte search is enough, because in UTF-8 no byte of a Chinese character can equal one of
    // these ASCII characters. A field a"b comes out as "a""b".
    std::string s = zk::wideToUtf8(static_cast<const wchar_t*>(text));
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string quoted = "\"";
    for (char c : s) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

TableRows boundaryTableRows(const std::vector<BoundaryPoint>& points, bool closed, double xBase, double yBase,
                            const AnnotationSettings& settings) {
    TableRows rows{{L"点号", L"X", L"Y", L"边长"}};
    const bool survey = settings.coordSystem == kSurveyCoordinates;
    const bool sides = closed && points.size() >= 3;
    double perimeter = 0.0, twiceArea = 0.0;
    for (size_t i = 0; i < points.size(); ++i) {
        const AcGePoint3d& p = points[i].position;
        const double x = p.x + xBase, y = p.y + yBase;
        std::vector<CString> row{points[i].name, value(survey ? y : x, settings), value(survey ? x : y, settings),
                                 CString()};
        if (sides) {
            // The modulo joins the last point to the first: of 4 points, index 3 pairs with 0. The
            // base numbers are left out, as a shift changes neither lengths nor area.
            const AcGePoint3d& q = points[(i + 1) % points.size()].position;
            const double side = std::hypot(q.x - p.x, q.y - p.y);
            perimeter += side;
            // Shoelace sum, signed by the direction of travel, hence the fabs below. Points (0,0),
            // (4,0), (0,3) add 0, 12 and 0, so the area is 6.
            twiceArea += p.x * q.y - q.x * p.y;
            row[3] = value(side, settings);
        }
        rows.push_back(std::move(row));
    }
    if (sides) {
        // Square millimetres are a thousand times the millimetres of a square metre's side.
        const double area = std::fabs(twiceArea) / 2.0 * (settings.coordUnit == kMillimetreUnit ? 1000.0 : 1.0);
        rows.push_back({L"周长", CString(), CString(), value(perimeter, settings)});
        rows.push_back({L"面积", CString(), CString(), value(area, settings)});
    }
    return rows;
}

bool writeTableCsv(const std::string& path, const TableRows& rows, std::string& error) {
    std::string text = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + csvField(row[i]);
        text += "\r\n";
    }
    try {
        zk::AtomicFile file(path);
        file.write(text);
        file.commit();
    } catch (const std::system_error& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool writeTableWorkbook(const TableRows& rows) {
    CExcelOper excel;
    if (!excel.InitExcel() || !excel.AddWorkBook()) return false;
    CStringArray cells;
    // The list is flat and cut into rows by kColumns alone, so a short row is padded; otherwise
    // the following rows would slide left.
    for (const auto& row : rows)
        for (int i = 0; i < kColumns; ++i) cells.Add(i < static_cast<int>(row.size()) ? row[i] : CString());
    return excel.WriteToExcel(kColumns, cells) && excel.SaveWorkBook();
}
