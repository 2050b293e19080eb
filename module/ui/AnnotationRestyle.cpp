#include "module/ui/AnnotationRestyle.h"

#include "ArxBase/ArxText.h"
#include "ed/AcedStatusBar.h"
#include "ge/AcGeVector2d.h"
#include "module/commands/AnnotationSelection.h"
#include "module/commands/PointAnnotationTexts.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextMeasure.h"

namespace {

// The end point at the width along the text line's direction in plan; a line without length
// reads to the right.
AcGePoint3d refittedEnd(const AcGePoint3d& knee, const AcGePoint3d& end, double width) {
    AcGeVector2d direction(end.x - knee.x, end.y - knee.y);
    if (direction.isZeroLength()) direction = AcGeVector2d(1.0, 0.0);
    direction.normalize();
    return AcGePoint3d(knee.x + direction.x * width, knee.y + direction.y * width, end.z);
}

void restyle(AcDbObjectId id, AcDbObjectId styleId, double textHeight, int colorIndex, int lineWeight) {
    AcDbCoordinate* annotation = nullptr;
    if (acdbOpenObject(annotation, id, AcDb::kForWrite) != Acad::eOk) return;
    annotation->setTextHeight(textHeight);
    annotation->setTextGap(textHeight / 6.0);  // the gap an annotation made at that height has
    annotation->setTextStyle(styleId);
    PointTexts texts;
    annotation->getLowerText(texts.lower);
    annotation->getUpperText(texts.upper);
    double width = 0.0;
    measureTextWidth(longerText(texts), textHeight, styleId, width);
    AcGePoint3d knee, end;
    annotation->getKneePoint(knee);
    annotation->getEndPoint(end);
    annotation->setEndPoint(refittedEnd(knee, end, width));
    annotation->setColorIndex(colorIndex);
    annotation->setLineWeight(lineWeight);
    annotation->close();
}

}  // namespace

void restyleAllAnnotations(double textHeight, int colorIndex, int lineWeight) {
    AcDbObjectId styleId;
    ArxText::Arx_GetTextStyle(kAnnotationStyleName, styleId);
    AcDbObjectIdArray ids;
    if (!selectAllCoordinates(ids)) return;
    // A drawing of many annotations takes a while: the status bar shows how far it is.
    acedSetStatusBarProgressMeter(L"请稍候...", 0, ids.length());
    for (int i = 0; i < ids.length(); ++i) {
        restyle(ids[i], styleId, textHeight, colorIndex, lineWeight);
        acedSetStatusBarProgressMeterPos(i + 1);
    }
    acedRestoreStatusBar();
}
