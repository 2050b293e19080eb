// Coordinate labels set out from a point at a fixed angle and distance, with a horizontal
// text line to the right of the knee: the labelling step of the polyline and region-line
// commands.
#pragma once
#include <optional>

#include "db/AcDbDatabase.h"
#include "ge/AcGePoint3d.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextMeasure.h"

class AcDbBlockTableRecord;

// The texts of a label at a point: "X" and "Y" in the settings' convention and unit, the
// letters always written, no base numbers.
struct LabelTexts {
    CString upper;  // the X text
    CString lower;  // the Y text
};
LabelTexts coordinateLabelTexts(const AcGePoint3d& point, const AnnotationSettings& settings);

// A run of labels: points whose values cannot be written are left out (said once at the
// end); the style "坐标标注" made sure of and made current with the layer "坐标标注"
// while it lasts; the drawing's current style and layer are given back at its end.
class CoordinateLabeler {
public:
    CoordinateLabeler();
    ~CoordinateLabeler();
    CoordinateLabeler(const CoordinateLabeler&) = delete;
    CoordinateLabeler& operator=(const CoordinateLabeler&) = delete;

    // Adds one label at the point (WCS) set out at the angle (degrees) and distance. False
    // when the point's values cannot be written or the drawing does not take the label.
    bool add(const AcGePoint3d& point, double angleDegrees, double distance);

private:
    AcDbDatabase* m_db = nullptr;
    AcDbBlockTableRecord* m_modelSpace = nullptr;  // open for write while the run lasts
    AcDbObjectId m_styleId, m_layerId, m_previousStyle, m_previousLayer;
    AcDbCoordinate::LoadedTextStyle m_style;  // loaded once for every label of the run
    std::optional<TextWidthMeter> m_meter;
    AnnotationSettings m_settings;  // as they were when the run began
    bool m_refused = false;         // a point was left out: said once at the end
};

// One label on its own (a run of one).
void addCoordinateLabel(const AcGePoint3d& point, double angleDegrees, double distance);
