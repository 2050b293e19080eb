// The module-wide annotation settings: the look and the convention of every coordinate
// annotation the module creates. One record, shared by all open documents, from load to unload.
#pragma once
#include "ge/AcGePoint3d.h"
#include "win/CString.h"

// Values of coordSystem.
enum CoordinateSystem {
    kSurveyCoordinates = 0,    // "测量坐标系": X goes with the drawing's y, Y with its x
    kQuadrantCoordinates = 1,  // "象限坐标系": X with x, Y with y
    kNoAxisLetters = 2         // "无XY" (XYDIM only; elsewhere as quadrant coordinates)
};

// Values of coordUnit.
enum CoordinateUnit {
    kMetreUnit = 0,       // values as in the drawing
    kMillimetreUnit = 1   // values times 1000.0
};

struct AnnotationSettings {
    int decimalPlaces = 2;             // digits after the decimal point, 0 to 6
    int colorIndex = 7;                // colour index of new annotations
    int lineWeight = 25;               // line weight of new annotations (1/100 mm)
    double textHeight = 4.0;           // text height of new annotations and of the style
    CString separator = L"=";          // between the axis letter and the value, at most one character
    AcGePoint3d dragBasePoint;         // UCS base point of the drag that runs (or ran last)
    int coordSystem = kSurveyCoordinates;
    int coordUnit = kMetreUnit;
    double plineStartDistance = 0.0;   // polyline annotation: distance to the first point
    double plineInterval = 50.0;       // polyline annotation: distance between points
    double leaderAngle = 60.0;         // degrees at which polyline and region-line labels are set out
    double leaderDistance = 20.0;      // distance at which they are set out
    int plineMode = 1;                 // 1 equal interval ("等距标注"), 2 every vertex ("端点标注")
};

// The record of the loaded module (held by its document-manager reactor).
AnnotationSettings& annotationSettings();

// Names in the drawing: the text style and the layer of annotations.
inline constexpr const wchar_t* kAnnotationStyleName = L"坐标标注";
inline constexpr const wchar_t* kAnnotationLayerName = L"坐标标注";
// The text style of elevation marks.
inline constexpr const wchar_t* kElevationStyleName = L"标高标注";
