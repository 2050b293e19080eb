/*
 * Labels a polyline either at equal spacing or at its vertices, as the settings' mode says. Both
 * ways collect points and pass them to a CoordinateLabeler with the same leader angle and
 * distance. The spacing run takes its points from a PolylineWalk where that is valid and otherwise
 * from pointAtDistance, which opens the curve again for each point. curveLength sets the end of
 * that run and the number of labels announced beforehand.
 */
#include "module/commands/PolylineAnnotation.h"

#include <cmath>

#include "ArxBase/ArxPolyline.h"
#include "db/entities/AcDbCurve.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedStatusBar.h"
#include "ed/AcutPrintf.h"
#include "ge/AcGeTol.h"
#include "module/commands/CoordinateLabel.h"
#include "module/commands/PolylineWalk.h"
#include "module/frame/AnnotationSettings.h"

namespace {

// A progress meter over a run of labels, shown only for long runs.
class LabelProgress {
public:
    // The decision is kept in m_shown so that the destructor restores the status bar only if the
    // meter was put there, on whichever path the run ends.
    explicit LabelProgress(long count) : m_shown(count >= kShownFrom) {
        if (m_shown) acedSetStatusBarProgressMeter(L"正在标注...", 0, static_cast<int>(count));
    }
    ~LabelProgress() {
        if (m_shown) acedRestoreStatusBar();
    }
    void at(long i) const {
        if (m_shown && i % kStep == 0) acedSetStatusBarProgressMeterPos(static_cast<int>(i));
    }

private:
    static constexpr long kShownFrom = 1000;
    static constexpr long kStep = 256;
    bool m_shown;
};

// Asks whether a run of that many labels goes on; Enter says no.
bool agreeToManyLabels(double count) {
    acutPrintf(L"\n此多段线将生成 %.0f 个标注。", count);
    acedInitGet(0, L"Yes No");
    wchar_t answer[133] = L"";
    // acedGetKword gives the full keyword even when just "Y" is typed, hence the comparison with
    // "Yes"; Enter, Esc and No all fail the test.
    return acedGetKword(L"\n是否继续?[是<Y>/否<N>]<N>:", answer) == RTNORM && wcscmp(answer, L"Yes") == 0;
}

void labelAtSpacing(AcDbObjectId id, const AnnotationSettings& s) {
    // Written as a negation so that a NaN spacing is refused too.
    if (!(s.plineInterval > 0.0)) {
        acutPrintf(kIntervalRefused);
        return;
    }
    double length = 0.0;
    curveLength(id, length);
    const double start = s.plineStartDistance;
    if (!(length > start)) return;
    // The end itself gets no label: length 100, start 0 and spacing 30 give 4 labels (0, 30, 60,
    // 90), while length 90 gives 3 (0, 30, 60).
    const double count = std::ceil((length - start) / s.plineInterval);
    if (count > kLabelsWithoutAsking && !agreeToManyLabels(count)) return;

    CoordinateLabeler labeler;
    // The cap keeps the cast within a 32-bit long; it limits the meter, not the number of labels.
    LabelProgress progress(static_cast<long>(std::fmin(count, 2e9)));
    PolylineWalk walk(id);
    // Each distance from the start and its index, so that no rounding drift (nor a spacing too
    // small to move a large distance) can keep the run from its end.
    double previous = -INFINITY;
    for (long i = 0;; ++i) {
        const double d = start + static_cast<double>(i) * s.plineInterval;
        // Stops at the curve's length, or as soon as adding another spacing no longer yields a
        // larger distance.
        if (!(length > d) || !(d > previous)) break;
        previous = d;
        progress.at(i);
        AcGePoint3d point;
        const bool found = walk.valid() ? walk.pointAt(d, point) : pointAtDistance(id, d, point) != 0;
        if (found) labeler.add(point, s.leaderAngle, s.leaderDistance);
    }
}

void labelVertices(AcDbObjectId id, const AnnotationSettings& s) {
    AcGePoint3dArray vertices;
    distinctVertices(id, vertices);
    CoordinateLabeler labeler;
    LabelProgress progress(vertices.length());
    for (int i = 0; i < vertices.length(); ++i) {
        progress.at(i);
        labeler.add(vertices[i], s.leaderAngle, s.leaderDistance);
    }
}

}  // namespace

void labelPolyline(AcDbObjectId polylineId) {
    // A copy, so the whole run uses one set of values.
    const AnnotationSettings settings = annotationSettings();
    if (settings.plineMode == 2) labelVertices(polylineId, settings);
    else labelAtSpacing(polylineId, settings);
}

void distinctVertices(AcDbObjectId polylineId, AcGePoint3dArray& vertices) {
    ArxPolyline::Arx_TakeAllPLinePtArr(polylineId, vertices);
    // The isEmpty test must come first, as first() and last() need an element.
    if (!vertices.isEmpty() && vertices.first().isEqualTo(vertices.last(), AcGeContext::gTol))
        vertices.removeLast();
}

int curveLength(AcDbObjectId curveId, double& length) {
    length = 0.0;
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, curveId, AcDb::kForRead) != Acad::eOk) return 0;
    double endParam = 0.0;
    if (curve->getEndParam(endParam) == Acad::eOk) curve->getDistAtParam(endParam, length);
    // Second attempt, by the end point, when the end parameter gave no positive length. If this
    // fails as well, the result is still 1, so callers have to check the length too.
    if (!(length > 0.0)) {
        AcGePoint3d end;
        length = 0.0;
        if (curve->getEndPoint(end) == Acad::eOk) curve->getDistAtPoint(end, length);
    }
    curve->close();
    return 1;
}

int pointAtDistance(AcDbObjectId curveId, double distance, AcGePoint3d& point) {
    point = AcGePoint3d(0.0, 0.0, 0.0);
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, curveId, AcDb::kForRead) != Acad::eOk) return 0;
    AcGePoint3d found;
    // The result goes to a local first, so a failed call leaves point at the origin set above.
    const bool ok = curve->getPointAtDist(distance, found) == Acad::eOk;
    if (ok) point = found;
    curve->close();
    return ok ? 1 : 0;
}
