// The survey point commands: a point file put into the drawing (DRAWPOINTS), chosen points
// labelled (LABELPOINTS), and the boundary-point table of labelled points (POINTTABLE).
#include <cwctype>
#include <filesystem>
#include <string>
#include <vector>

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "Survey/PointFile.h"
#include "base/Utf.h"
#include "db/AdsCodes.h"
#include "db/entities/AcDbPoint.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "module/frame/CommandTable.h"
#include "module/frame/CoordinateBase.h"
#include "module/points/BoundaryTable.h"
#include "module/points/PointLabels.h"
#include "module/points/PointNames.h"
#include "module/points/SurveyPointInput.h"
#include "win/NumberText.h"

namespace {

constexpr size_t kProblemsShown = 20;  // bad lines listed one by one; the rest are counted
constexpr size_t kPathLength = 4096;

// The base numbers are kept as text; _wtof turns an empty or non-numeric one into 0, which means
// no shift.
void baseNumbers(double& x, double& y) {
    CString xBase, yBase;
    readCoordinateBase(xBase, yBase);
    x = _wtof(xBase);
    y = _wtof(yBase);
}

void reportProblems(const PointFileContents& file) {
    for (size_t i = 0; i < file.problems.size() && i < kProblemsShown; ++i)
        acutPrintf(L"\n第%d行: %s, 已跳过。", file.problems[i].line,
                   zk::utf8ToWide(file.problems[i].message).c_str());
    // With 25 bad lines, 20 are listed and this line reports the other 5.
    if (file.problems.size() > kProblemsShown)
        acutPrintf(L"\n另有%d行无法读取, 已跳过。", static_cast<int>(file.problems.size() - kProblemsShown));
}

void reportLabels(const LabelRun& run) {
    if (run.refused > 0) acutPrintf(L"\n%d个点坐标值无效或过大, 未标注坐标。", static_cast<int>(run.refused));
    if (run.covered > 0)
        acutPrintf(L"\n%d个标注找不到空位, 已放在遮挡最少处。", static_cast<int>(run.covered));
}

// A typed name of a workbook, which the table would get as CSV under a workbook's extension.
bool namesWorkbook(const ACHAR* path) {
    // Only the last extension counts, compared in lower case: "a.XLSX" is a workbook, "a.xlsx.csv"
    // is not. An empty path has no extension and gives false, which lets plain Enter through in
    // the table command.
    std::wstring extension = std::filesystem::path(path).extension().wstring();
    for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
    return extension == L".xlsx" || extension == L".xls";
}

}  // namespace

void drawPointFile() {
    ACHAR path[kPathLength] = {};
    // The flag 1 allows blanks in the input, so paths with spaces can be typed.
    if (acedGetString(1, L"\n点文件(.dat 或 .csv):", path, kPathLength) != RTNORM || path[0] == 0) return;
    PointFileContents file;
    std::string error;
    if (!readPointFile(zk::wideToUtf8(path), file, error)) {
        acutPrintf(L"\n%s。", zk::utf8ToWide(error).c_str());
        return;
    }
    reportProblems(file);
    bool annotate = true;
    // Asked before anything is drawn, so leaving here does not change the drawing.
    if (!askAnnotate(annotate)) return;
    double xBase = 0.0, yBase = 0.0;
    baseNumbers(xBase, yBase);
    // The drawing holds the values less the base numbers, so that the labels show the file's.
    const AcDbObjectId layer = ArxLayer::Arx_getOrMakeLayer(kSurveyPointLayer);
    std::vector<PointToLabel> labels;
    for (const SurveyPoint& p : file.points) {
        // East goes to X and north to Y. With a base of 500000, an east value of 500123.4 is drawn
        // at 123.4. The label position lies at height 0, while the point entity below keeps its
        // measured height.
        const AcGePoint3d at(p.east - xBase, p.north - yBase, 0.0);
        auto* point = new AcDbPoint({at.x, at.y, p.height});
        point->setLayer(layer);
        if (ArxEntity::Arx_addToModelSpace(point) != Acad::eOk) {
            delete point;  // never in the drawing: nothing else owns it
            continue;
        }
        // Once added, the point belongs to the database and must be closed, not deleted.
        point->close();
        // Reached only for points that entered the drawing, so the size of labels is also the
        // number of points drawn.
        labels.push_back({at, zk::utf8ToWide(p.name).c_str()});
    }
    const LabelRun run = labelPoints(labels, annotate);
    acutPrintf(L"\n已展绘%d个点。", static_cast<int>(labels.size()));
    reportLabels(run);
}

void labelPointEntities() {
    std::vector<AcGePoint3d> points;
    bool closed = false;
    if (!selectSurveyPoints(points, closed)) {
        acutPrintf(L"\n选择失败, 命令退出。");
        return;
    }
    ACHAR prefix[133] = {};
    // Enter leaves the prefix empty and selects the default J; only a cancel ends the command.
    if (acedGetString(0, L"\n点名前缀<J>:", prefix) == RTCAN) return;
    const CString start = prefix[0] == 0 ? CString(L"J") : CString(prefix);
    bool annotate = true;
    if (!askAnnotate(annotate)) return;
    std::vector<PointToLabel> labels;
    for (size_t i = 0; i < points.size(); ++i) {
        CString name;
        // Numbers start at 1 and follow the order in which the selection returned the points: J1,
        // J2, J3.
        name.Format(L"%s%d", static_cast<const wchar_t*>(start), static_cast<int>(i + 1));
        labels.push_back({points[i], name});
    }
    const LabelRun run = labelPoints(labels, annotate);
    acutPrintf(L"\n已标注%d个点。", static_cast<int>(run.labelled));
    reportLabels(run);
}

void exportPointTable() {
    std::vector<AcGePoint3d> points;
    bool closed = false;
    if (!selectSurveyPoints(points, closed)) {
        acutPrintf(L"\n选择失败, 命令退出。");
        return;
    }
    const AnnotationSettings& settings = annotationSettings();
    std::vector<BoundaryPoint> table;
    for (size_t i = 0; i < points.size(); ++i) {
        // The name is looked for within twice the text height of the point, so the reach grows
        // with the label size: a height of 4 gives 8 drawing units.
        CString name = pointNameNear(points[i], settings.textHeight * 2.0);
        // The substitute number is the point's place in the table, not a count of unnamed points:
        // if only the third point lacks a name, it becomes J3.
        if (name.IsEmpty()) name.Format(L"J%d", static_cast<int>(i + 1));
        table.push_back({name, points[i]});
    }
    double xBase = 0.0, yBase = 0.0;
    baseNumbers(xBase, yBase);
    const TableRows rows = boundaryTableRows(table, closed, xBase, yBase, settings);
    ACHAR path[kPathLength] = {};
    // Repeats only while a workbook name is typed. Cancel leaves before anything is written; Enter
    // and other names go on.
    for (;;) {
        if (acedGetString(1, L"\n表格文件(.csv), 回车存为Excel:", path, kPathLength) == RTCAN) return;
        if (!namesWorkbook(path)) break;
        acutPrintf(L"\nExcel表格请直接回车 (存到工作簿文件夹); 文件名只能是.csv。");
    }
    // Plain Enter chooses the workbook, a typed name the CSV file.
    if (path[0] == 0) {
        if (!writeTableWorkbook(rows)) acutPrintf(L"\n无法建立Excel表格。");
        return;
    }
    std::string error;
    if (writeTableCsv(zk::wideToUtf8(path), rows, error))
        acutPrintf(L"\n表格已保存到: %s", path);
    else
        acutPrintf(L"\n无法保存表格: %s", zk::utf8ToWide(error).c_str());
}
