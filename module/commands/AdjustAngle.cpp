/*
 * Turns the text lines of a selection to one shared direction. The command takes the knee of the
 * first selected annotation as the base of its angle prompt and gets an angle in the current UCS,
 * either from a point or from a picked line or polyline segment. It then adds the angle of the UCS
 * X axis, because the stored points that setTextLineAngle rewrites are world points. Cancelling or
 * a failed pick ends the command before any annotation is changed.
 */
#include "module/commands/AdjustAngle.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "ArxBase/ArxJudgeClass.h"
#include "ArxBase/ArxLine.h"
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/ArxTransClass.h"
#include "db/entities/AcDbCurve.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcutPrintf.h"
#include "ge/AcGeAds.h"
#include "module/commands/AnnotationEdit.h"
#include "module/commands/AnnotationSelection.h"
#include "module/commands/AnnotationTextLine.h"
#include "module/frame/CommandTable.h"

namespace {

// The module's own half turn, used as written.
constexpr double kHalfTurn = 3.1415926;

double ucsAngle(const AcGePoint3d& from, const AcGePoint3d& to) {
    return acutAngle(asDblArray(from), asDblArray(to));
}

// The UCS direction of a line picked as reference.
bool lineDirection(AcDbObjectId id, double& angle) {
    AcGePoint3d start, end;
    if (!ArxLine::Arx_GetLineSEPoint(id, start, end)) return false;
    angle = referenceDirection(ArxTransClass::Arx_WcsToUcsPoint(start), ArxTransClass::Arx_WcsToUcsPoint(end));
    return true;
}

// The UCS direction of the polyline segment under the pick point (UCS).
bool polylineSegmentDirection(AcDbObjectId id, const AcGePoint3d& pick, double& angle) {
    AcGePoint3d closest;
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return false;
    // The pick comes in UCS while curves work in WCS, and it may lie a little beside the curve, so
    // it is first brought onto the curve for the segment test below.
    const Acad::ErrorStatus es = curve->getClosestPointTo(ArxTransClass::Arx_UcsToWcsPoint(pick), closest);
    // Closed before the status is tested, so that the failure path does not leave the curve open.
    curve->close();
    if (es != Acad::eOk) return false;
    AcGePoint3dArray vertices;
    int segment = 0;
    if (!ArxPolyline::Arx_TakeAllPLinePtArr(id, vertices)) return false;
    if (!ArxPolyline::Arx_JudgeptOn2dPline(id, closest, segment)) return false;
    // The segment number n is taken as running from vertex n-1 to vertex n. With 4 vertices, 2
    // gives 1 to 2, 4 wraps to the closing segment 3 to 0, and 0 gives 1 to 0.
    const int n = std::abs(segment);
    const int count = vertices.length();
    const int from = n - 1 < 0 ? n + 1 : n - 1;
    const int to = n >= count ? 0 : n;
    // Rejects numbers beyond the closing segment and polylines with too few vertices, before the
    // array is indexed.
    if (from >= count || to >= count) return false;
    angle = referenceDirection(ArxTransClass::Arx_WcsToUcsPoint(vertices[from]),
                               ArxTransClass::Arx_WcsToUcsPoint(vertices[to]));
    return true;
}

// The reference picked after the keyword; false when the user gave up or nothing usable was
// picked (with the message for a wrong kind of entity).
bool referenceAngle(double& angle) {
    ads_name ent;
    ads_point picked;
    // A miss or an empty answer asks again; cancelling is the one answer that leaves with false.
    for (;;) {
        const int rc = acedEntSel(L"\n选择一条参照线:", ent, picked);
        if (rc == RTNORM) break;
        if (rc == RTCAN) return false;
    }
    AcDbObjectId id;
    if (acdbGetObjectId(id, ent) != Acad::eOk) return false;
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) return lineDirection(id, angle);
    if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) return polylineSegmentDirection(id, asPnt3d(picked), angle);
    acutPrintf(L"\n选择类型错误，无法调整标注角度.");
    return false;
}

}  // namespace

void setTextLineAngle(AcDbObjectId id, double angle) {
    editAnnotation(id, [angle](AnnotationFields& fields) {
        // The length is taken before the end point is overwritten. Knee (10, 10), length 5 and a
        // quarter turn give the end (10, 15).
        const double length = textLineLength(fields.knee, fields.end);
        fields.end = AcGePoint3d(fields.knee.x + length * std::cos(angle), fields.knee.y + length * std::sin(angle), 0.0);
    });
}

double referenceDirection(AcGePoint3d from, AcGePoint3d to) {
    // From the left end the direction points right, up or down; the fold below turns the downward
    // ones round. (0, 0) to (1, -1) measures about 5.498 and becomes about 2.356. A vertical
    // segment is not swapped, yet both of its orders end near 1.571.
    if (from.x > to.x) std::swap(from, to);
    const double angle = ucsAngle(from, to);
    return angle > kHalfTurn ? angle - kHalfTurn : angle;
}

void adjustAngle() {
    AcDbObjectIdArray ids;
    if (!selectCoordinates(ids)) {
        acutPrintf(L"\n选择失败, 命令退出。");
        return;
    }
    AnnotationFields first;
    // The prompt works in UCS, so the base is converted; when the first annotation cannot be read,
    // the world origin stands in.
    const AcGePoint3d base = ArxTransClass::Arx_WcsToUcsPoint(readAnnotation(ids[0], first) ? first.knee : AcGePoint3d());
    double xAxisAngle = 0.0;
    ArxUCS::Arx_getcCoordinateXangle(xAxisAngle);

    acedInitGet(0, L"Select ");
    ads_point given;
    double angle = 0.0;
    const int rc = acedGetPoint(asDblArray(base), L"\n输入UCS的X轴的方向[选择参照线<S>]:", given);
    // A given point is used as it lies, over the full turn, while a reference is folded to a half
    // turn. An empty answer or a cancel is neither a point nor a keyword and ends the command.
    if (rc == RTNORM)
        angle = ucsAngle(base, asPnt3d(given));
    else if (rc != RTKWORD || !referenceAngle(angle))
        return;
    for (int i = 0; i < ids.length(); ++i) setTextLineAngle(ids[i], angle + xAxisAngle);
}
