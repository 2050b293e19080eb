/*
 * Builds and rearranges the rows behind the coordinate table. The annotations' texts decide
 * between UCS and WCS values, their points are then formatted into rows, and the rows can be
 * sorted or exchanged. CoordTableLists holds references, so the functions work on the caller's own
 * lists, and each change goes to all three so that an index keeps meaning one row.
 */
#include "module/tables/CoordTableRows.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "ArxBase/ArxTransClass.h"
#include "module/commands/AnnotationEdit.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "win/NumberText.h"

bool useUcsValues(const AcDbObjectIdArray& annotations) {
    int withX = 0;
    for (int i = 0; i < annotations.length(); ++i) {
        AnnotationFields fields;
        if (readAnnotation(annotations[i], fields) && (fields.lower.Find(L'X') >= 0 || fields.upper.Find(L'X') >= 0))
            ++withX;
    }
    // With 5 annotations the half is 2: one X gives true, two give false. For none or a single one
    // the half is 0 and the answer is false.
    return annotations.length() / 2 > withX;
}

void buildCoordTableRows(const AcDbObjectIdArray& annotations, bool ucs, const AnnotationSettings& settings,
                         const CoordTableLists& rows) {
    double xBase = 0.0, yBase = 0.0;
    if (!ucs) {
        CString xText, yText;
        readCoordinateBase(xText, yText);
        xBase = _wtof(xText);
        yBase = _wtof(yText);
    }
    // The labels' convention: survey coordinates give X the drawing's y and Y its x.
    const bool survey = settings.coordSystem == kSurveyCoordinates;
    for (int i = 0; i < annotations.length(); ++i) {
        AnnotationFields fields;
        // Skipping before the first Add keeps the three lists equally long.
        if (!readAnnotation(annotations[i], fields)) continue;
        const AcGePoint3d p = ucs ? ArxTransClass::Arx_WcsToUcsPoint(fields.note) : fields.note;
        const double x = p.x + xBase, y = p.y + yBase;
        // With zero bases, the point (100, 200) gives X from 200 and Y from 100 under the survey
        // convention.
        rows.xTexts.Add(formatCoordinateText(0, survey ? y : x, settings));
        rows.yTexts.Add(formatCoordinateText(0, survey ? x : y, settings));
        rows.annotationIds.append(annotations[i]);
    }
}

void sortCoordTableRows(int mode, const CoordTableLists& rows) {
    const CStringArray& keys = mode == kXAscending || mode == kXDescending ? rows.xTexts : rows.yTexts;
    const bool ascending = mode == kXAscending || mode == kYAscending;
    const int n = static_cast<int>(keys.GetSize());
    std::vector<double> key(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double v = _wtof(keys[i]);
        // A NaN compares false with everything and would break the ordering that stable_sort
        // requires.
        key[static_cast<size_t>(i)] = std::isnan(v) ? 0.0 : v;
    }
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double ka = key[static_cast<size_t>(a)], kb = key[static_cast<size_t>(b)];
        // Descending order swaps the operands; negating the comparison would make equal keys
        // precede each other.
        return ascending ? ka < kb : kb < ka;
    });
    // The order indexes the old rows, so the new ones are collected apart before they replace
    // them.
    CStringArray x, y;
    AcDbObjectIdArray ids(n);
    for (int i : order) {
        x.Add(rows.xTexts[i]);
        y.Add(rows.yTexts[i]);
        ids.append(rows.annotationIds[i]);
    }
    rows.xTexts.Copy(x);
    rows.yTexts.Copy(y);
    rows.annotationIds = ids;
}

void exchangeCoordTableRows(int i, int j, const CoordTableLists& rows) {
    std::swap(rows.xTexts[i], rows.xTexts[j]);
    std::swap(rows.yTexts[i], rows.yTexts[j]);
    rows.annotationIds.swap(i, j);
}
