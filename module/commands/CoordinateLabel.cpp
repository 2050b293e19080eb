/*
 * Builds coordinate labels and adds them to model space, sharing the costly setup over a run. The
 * constructor of CoordinateLabeler loads the style, switches the current style and layer and opens
 * model space; add measures and places one label at a time; the destructor gives the drawing its
 * former state back. The labeler must therefore be destroyed before other code relies on the
 * current layer or opens model space for write.
 */
#include "module/commands/CoordinateLabel.h"

#include <cmath>

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/AcutPrintf.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/TextMeasure.h"
#include "module/frame/TextStyles.h"

LabelTexts coordinateLabelTexts(const AcGePoint3d& point, const AnnotationSettings& settings) {
    // Survey coordinates swap the axes: the point (100, 200) is labelled X 200 and Y 100.
    const double first = settings.coordSystem == kSurveyCoordinates ? point.y : point.x;
    const double second = settings.coordSystem == kSurveyCoordinates ? point.x : point.y;
    return {formatCoordinateText(L'X', first, settings), formatCoordinateText(L'Y', second, settings)};
}

CoordinateLabeler::CoordinateLabeler() : m_settings(annotationSettings()) {
    m_db = acdbHostApplicationServices()->workingDatabase();
    // Without a drawing nothing is switched or opened; add then returns false and the destructor
    // has nothing to restore.
    if (m_db == nullptr) return;
    m_style = AcDbCoordinate::loadAnnotationTextStyle();
    m_styleId = m_style.id;
    m_meter.emplace(m_settings.textHeight, m_styleId);
    // The current style has to be saved before the next line replaces it, or the destructor could
    // not give it back.
    m_previousStyle = m_db->textstyle();
    m_db->setTextstyle(m_styleId);
    m_previousLayer = ArxLayer::Arx_setLayer(kAnnotationLayerName);
    m_layerId = m_db->clayer();  // the layer every label goes on, looked up once
    // Model space stays open for the run, so that each label is appended without opening it
    // again; when it cannot be opened, each label is appended on its own.
    if (acdbOpenObject(m_modelSpace, m_db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) m_modelSpace = nullptr;
}

CoordinateLabeler::~CoordinateLabeler() {
    // However many points were left out, the message appears once per run.
    if (m_refused) acutPrintf(kCoordinateRefused);
    if (m_modelSpace != nullptr) m_modelSpace->close();
    if (m_db == nullptr) return;
    m_db->setClayer(m_previousLayer);
    m_db->setTextstyle(m_previousStyle);
}

bool CoordinateLabeler::add(const AcGePoint3d& point, double angleDegrees, double distance) {
    if (m_db == nullptr) return false;
    const AnnotationSettings& s = m_settings;
    // Checked before anything is created, so a refused point needs no cleaning up.
    if (!isWritableCoordinate(point.x, s.coordUnit) || !isWritableCoordinate(point.y, s.coordUnit)) {
        m_refused = true;
        return false;
    }
    const double height = s.textHeight;
    const LabelTexts texts = coordinateLabelTexts(point, s);
    // Longer means more characters, not drawn width; with equal counts the upper text is measured.
    const CString& longer = texts.lower.GetLength() > texts.upper.GetLength() ? texts.lower : texts.upper;
    // A starting width, which stands if the measuring does not set another.
    double width = 10.0;
    m_meter->measure(longer, width);

    const double angle = angleDegrees * 3.1415926 / 180.0;  // the module's own pi
    // For the point (100, 200), 45 degrees and distance 10, the knee lies near (107.07, 207.07),
    // and the end has the same y, one text width further right.
    const AcGePoint3d knee(point.x + distance * std::cos(angle), point.y + distance * std::sin(angle), 0.0);
    const AcGePoint3d end(knee.x + width, knee.y, 0.0);
    auto* label = new AcDbCoordinate(point, knee, end, texts.lower, texts.upper, height, height / 6.0, m_style);
    label->setColorIndex(s.colorIndex);
    label->setLineWeight(s.lineWeight);
    label->setLayer(m_layerId);
    const Acad::ErrorStatus es = m_modelSpace != nullptr ? m_modelSpace->appendAcDbEntity(label)
                                                         : ArxEntity::Arx_addToModelSpace(label);
    if (es != Acad::eOk) {
        delete label;  // never in the drawing: nothing else owns it
        return false;
    }
    // Once appended, the label belongs to the drawing, so it is closed and not deleted.
    label->close();
    return true;
}

void addCoordinateLabel(const AcGePoint3d& point, double angleDegrees, double distance) {
    // The labeler's destructor restores style and layer on return, so many labels are better added
    // through one labeler than by repeated calls here.
    CoordinateLabeler labeler;
    labeler.add(point, angleDegrees, distance);
}
