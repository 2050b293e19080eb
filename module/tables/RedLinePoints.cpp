/*
 * Gathers points from the user's pick and later turns them into coordinate texts. A polyline and a
 * set of annotations fill the same WCS list, so redLineRowTexts formats the points without knowing
 * where they came from.
 */
#include "module/tables/RedLinePoints.h"

#include "ArxBase/ArxJudgeClass.h"
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/ArxSelectEntity.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "module/commands/AnnotationEdit.h"
#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationValueParts.h"
#include "module/frame/CoordinateBase.h"
#include "module/frame/CoordinateText.h"
#include "win/NumberText.h"

namespace {

void addAnnotatedPoints(AcGePoint3dArray& points) {
    AcDbObjectIdArray ids;
    ArxSelectEntity::Arx_SelectEntity(L"\n选择坐标标注:", ids);
    for (int i = 0; i < ids.length(); ++i) {
        AnnotationFields fields;
        // Other objects in the selection and annotations that can't be read are skipped; points
        // that coincide are all kept.
        if (isCoordinateAnnotation(ids[i]) && readAnnotation(ids[i], fields)) points.append(fields.note);
    }
}

void addRedLineVertices(AcDbObjectId id, AcGePoint3dArray& points) {
    if (!ArxJudgeClass::Arx_JudgeIsPolyline(id)) return;
    ArxPolyline::Arx_TakeAllPLinePtArr(id, points);
    // A square drawn with five vertices, the last on the first, gives four rows. The length test
    // keeps a lone point from being compared with itself and removed.
    if (points.length() > 1 && points.first().isEqualTo(points.last())) points.removeLast();
}

// The table's values keep three decimals whatever the decimals setting.
constexpr int kRedLineDecimals = 3;

}  // namespace

void collectRedLinePoints(AcGePoint3dArray& points) {
    points.setLogicalLength(0);
    // Must stand right before acedEntSel, since the keywords hold for the next prompt only; S then
    // comes back as RTKWORD.
    acedInitGet(0, L"S ");
    ads_name ent;
    ads_point picked;
    const int rc = acedEntSel(L"\n选择红线[框选坐标标注<S>]:", ent, picked);
    if (rc == RTKWORD) {
        addAnnotatedPoints(points);
    } else if (rc == RTNORM) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, ent) == Acad::eOk) addRedLineVertices(id, points);
    }
}

std::vector<RedLineRowTexts> redLineRowTexts(const AcGePoint3dArray& worldPoints,
                                             const AnnotationSettings& settings) {
    CString xBase, yBase;
    // The base numbers are texts, read once for all rows; _wtof below turns one that doesn't begin
    // with a number into 0.
    readCoordinateBase(xBase, yBase);
    std::vector<RedLineRowTexts> rows(worldPoints.length());
    for (int i = 0; i < worldPoints.length(); ++i) {
        const LetterValues values =
            letterValues(worldPoints[i], worldPoints[i], _wtof(xBase), _wtof(yBase), settings.coordSystem);
        rows[i].x = formatCoordinateText(0, values.x, L"", kRedLineDecimals, settings.coordUnit);
        rows[i].y = formatCoordinateText(0, values.y, L"", kRedLineDecimals, settings.coordUnit);
    }
    return rows;
}
