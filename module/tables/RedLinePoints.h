// The points a red-line coordinate table lists: the vertices of a picked red line, or the
// annotated points of chosen coordinate annotations, and the coordinate texts of each row.
#pragma once
#include <vector>

#include "ge/AcGeArrays.h"
#include "module/frame/AnnotationSettings.h"
#include "win/CString.h"

// Asks "\n选择红线[框选坐标标注<S>]:": a polyline gives its vertices (a closed outline without
// its repeated start point), S a selection of annotations their annotated points (WCS).
// Anything else leaves the list empty.
void collectRedLinePoints(AcGePoint3dArray& points);

// The X and Y texts of a row, with three decimals: the values an XY label of the point shows
// (the convention, the drawing's base numbers and the unit of the settings).
struct RedLineRowTexts {
    CString x, y;
};
std::vector<RedLineRowTexts> redLineRowTexts(const AcGePoint3dArray& worldPoints,
                                             const AnnotationSettings& settings);
