#include "module/entities/AcedCoordinateJig.h"

#include "ArxBase/ArxTransClass.h"
#include "ge/AcGeAds.h"
#include "module/entities/AcDbDimDrag.h"

namespace {

// The text line is vertical when the cursor is more above or below the knee than beside it
// (the bounds are the module's own, compared strictly).
bool isSteep(double a) { return (a > 0.78539815 && a < 2.35619445) || (a > 3.92699075 && a < 5.49778705); }

}  // namespace

AcedCoordinateJig::AcedCoordinateJig(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint,
                                     const AcGePoint3d& endPoint, double textHeight, double textGap,
                                     double textWidth)
    : notePoint(notePoint), kneePoint(kneePoint), endPoint(endPoint), textHeight(textHeight), textGap(textGap),
      textWidth(textWidth) {}

AcedCoordinateJig::~AcedCoordinateJig() { delete dragEntity; }

void AcedCoordinateJig::setMode(int newMode) { mode = newMode; }

void AcedCoordinateJig::startDrag() {
    delete dragEntity;
    dragEntity = new AcDbDimDrag(ArxTransClass::Arx_UcsToWcsPoint(notePoint), ArxTransClass::Arx_UcsToWcsPoint(kneePoint),
                                 ArxTransClass::Arx_UcsToWcsPoint(endPoint), textHeight, textGap, textWidth);
    dragEntity->setMode(mode);
    setDispPrompt(L"\n文字方向点:");
    drag();  // Esc or Enter keeps the end point sampled last
    angle = acutAngle(asDblArray(kneePoint), asDblArray(endPoint));
}

AcEdJig::DragStatus AcedCoordinateJig::sampler() {
    setUserInputControls(kNullResponseAccepted);
    AcGePoint3d acquired;
    const DragStatus status = acquirePoint(acquired);
    // Only a point moves the end; Esc and Enter carry no place.
    if (status != kNormal) return status;
    const AcGePoint3d p = ArxTransClass::Arx_WcsToUcsPoint(acquired);
    const AcGePoint3d candidate = isSteep(acutAngle(asDblArray(kneePoint), asDblArray(p)))
                                      ? AcGePoint3d(kneePoint.x, p.y, 0.0)
                                      : AcGePoint3d(p.x, kneePoint.y, 0.0);
    if (candidate.isEqualTo(endPoint)) return kNoChange;
    endPoint = candidate;
    return status;
}

Adesk::Boolean AcedCoordinateJig::update() {
    dragEntity->setEndPoint(ArxTransClass::Arx_UcsToWcsPoint(endPoint));
    return Adesk::kTrue;
}

AcDbEntity* AcedCoordinateJig::entity() const { return dragEntity; }
