/*
 * Runs one point annotation from the first prompt to the new entity. The values are worked out and
 * checked between the two point prompts, so a refused value ends the run before the knee is asked
 * for. The text style comes next, because the text width is measured with it, and that width feeds
 * both the drag and the end point. Picked points stay in the UCS until the entity is built from
 * WCS points.
 */
#include "module/commands/PointAnnotation.h"

#include <cmath>

#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxLayer.h"
#include "ArxBase/ArxTransClass.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/AcutPrintf.h"
#include "module/commands/PointAnnotationInput.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/entities/AcedCoordinateJig.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "module/frame/TextMeasure.h"
#include "module/frame/TextStyles.h"
#include "win/NumberText.h"

namespace {

// The plane values the annotation writes for the annotated point (UCS).
void pointValues(const PointAnnotationKind& kind, const AcGePoint3d& notePoint, double& x, double& y) {
    if (!kind.worldValues) {
        x = notePoint.x;
        y = notePoint.y;
        return;
    }
    CString xBase, yBase;
    readCoordinateBase(xBase, yBase);
    const AcGePoint3d wcs = ArxTransClass::Arx_UcsToWcsPoint(notePoint);
    // The base numbers are kept as text; _wtof gives 0.0 for text that does not start with a
    // number, which leaves the WCS value as it is.
    x = wcs.x + _wtof(xBase);
    y = wcs.y + _wtof(yBase);
}

// The knee plus the text line's length along the direction, in the UCS plane.
AcGePoint3d textLineEnd(const AcGePoint3d& knee, double width, double direction) {
    // Knee (10, 20), width 5 and direction 0.0 give the end (15, 20); z is set to 0.0 whatever the
    // knee's z.
    return {knee.x + width * std::cos(direction), knee.y + width * std::sin(direction), 0.0};
}

}  // namespace

void annotatePoint(const PointAnnotationKind& kind) {
    AcGePoint3d notePoint, kneePoint;
    if (!getAnnotationPoint(L"\n标注座标点[参照点<P>/参照线<L>]:", nullptr, notePoint)) return;
    const AnnotationSettings& settings = annotationSettings();
    double x = 0.0, y = 0.0;
    pointValues(kind, notePoint, x, y);
    if (!isWritableCoordinate(x, settings.coordUnit) || !isWritableCoordinate(y, settings.coordUnit)) {
        acutPrintf(kCoordinateRefused);
        return;
    }
    if (!getAnnotationPoint(L"\n文字起点[参照点<P>/参照线<L>]:", &notePoint, kneePoint)) return;

    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    AcDbObjectId styleId;
    ensureTextStyle(kAnnotationStyleName, styleId);
    const double height = settings.textHeight;
    setTextStyleHeight(styleId, height);
    const double gap = height / 6.0;

    PointTexts texts = pointAnnotationTexts(kind, x, y, settings);

    // The database's current style is changed from here on, so the old one is kept for the end; no
    // return may be added in between without restoring it.
    const AcDbObjectId previousStyle = db->textstyle();
    db->setTextstyle(styleId);
    double width = 10.0;
    // Measured on the longer of both texts, before a side note drops one of them, so the line has
    // room for whichever is kept.
    measureTextWidth(longerText(texts), height, styleId, width);

    double direction = 0.0;
    {
        AcedCoordinateJig jig(notePoint, kneePoint, kneePoint, height, gap, width);
        if (kind.sideNote) jig.setMode(2);
        jig.startDrag();
        direction = jig.getAngle();
    }
    if (kind.sideNote) {
        // The dragged angle is snapped first, because the choice of text and the end point both
        // depend on the snapped direction.
        direction = sideNoteDirection(direction);
        texts = sideNoteTexts(texts, direction);
    }
    const AcGePoint3d endPoint = textLineEnd(kneePoint, width, direction);

    const AcDbObjectId previousLayer = ArxLayer::Arx_setLayer(kAnnotationLayerName);
    auto* annotation = new AcDbCoordinate(
        ArxTransClass::Arx_UcsToWcsPoint(notePoint), ArxTransClass::Arx_UcsToWcsPoint(kneePoint),
        ArxTransClass::Arx_UcsToWcsPoint(endPoint), texts.lower, texts.upper, height, gap);
    annotation->setColorIndex(settings.colorIndex);
    annotation->setLineWeight(settings.lineWeight);
    // Once added, the entity belongs to the database and must be closed, not deleted.
    if (ArxEntity::Arx_addToModelSpace(annotation) == Acad::eOk) annotation->close();
    else delete annotation;  // never in the drawing: nothing else owns it
    db->setClayer(previousLayer);
    db->setTextstyle(previousStyle);
}
