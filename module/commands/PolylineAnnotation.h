// Labels of polylines: points at equal spacing along them, or every vertex.
#pragma once
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"
#include "ge/AcGePoint3d.h"

// More labels than this on one polyline in equal-spacing mode are made only when the user
// agrees.
inline constexpr long kLabelsWithoutAsking = 10000;

// Labels one polyline in the settings' mode (equal spacing unless plineMode is 2).
void labelPolyline(AcDbObjectId polylineId);
// The polyline's vertices in order (WCS), the last dropped when it repeats the first (within
// the global tolerance), so that a closed outline is labelled once at its start.
void distinctVertices(AcDbObjectId polylineId, AcGePoint3dArray& vertices);
// 1 with the curve's length when it could be opened as a curve, else 0 and length 0.0.
int curveLength(AcDbObjectId curveId, double& length);
// 1 with the point at that distance from the curve's start, else 0 and (0,0,0).
int pointAtDistance(AcDbObjectId curveId, double distance, AcGePoint3d& point);

// What the dialog and the command say to a spacing of zero or less.
inline constexpr const wchar_t* kIntervalRefused = L"\n标注间距必须大于0!";
