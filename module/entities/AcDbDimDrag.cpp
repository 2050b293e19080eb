/*
 * Draws what the user sees while dragging the text line of a point annotation. The jig sets the
 * mode before the drag and then changes only the end point, so subWorldDraw works the boxes out
 * afresh at each call. The end point gives the boxes their direction but not their length, which
 * is textWidth.
 */
#include "module/entities/AcDbDimDrag.h"

#include "ge/AcGeAds.h"
#include "ge/AcGeVector2d.h"
#include "gi/AcGiWorldDraw.h"
#include "module/entities/CoordinateGeometry.h"

ZK_DEFINE_CUSTOM_CLASS(AcDbDimDrag, AcDbEntity, 29, 1, 3071, L"AcDbDimDrag", L"AcDbDimDrag")

namespace {

// Drops z, so the boxes lie in the XY plane even when the knee is above it.
AcGePoint3d planePoint(const AcGePoint3d& p, const AcGeVector2d& offset) {
    return {p.x + offset.x, p.y + offset.y, 0.0};
}

// The closed box from knee to far end on the side that turning the line by angle gives:
// its near edge textGap from the line, its far edge textHeight further out.
void drawTextBox(AcGiWorldDraw* mode, const AcGePoint3d& knee, const AcGePoint3d& far, double angle,
                 double textGap, double textHeight) {
    AcGeVector2d u(far.x - knee.x, far.y - knee.y);
    u.rotateBy(angle).normalize();
    // With textGap 1 and textHeight 3 the edges run 1 and 4 units from the line.
    const AcGeVector2d nearEdge = u * textGap, farEdge = u * (textGap + textHeight);
    const AcGePoint3d a = planePoint(knee, nearEdge), b = planePoint(far, nearEdge);
    const AcGePoint3d c = planePoint(knee, farEdge), d = planePoint(far, farEdge);
    // Walks round the perimeter, hence d before c; the first corner is repeated to close the
    // outline.
    const AcGePoint3d box[5] = {a, b, d, c, a};
    mode->geometry().polyline(5, box);
}

}  // namespace

AcDbDimDrag::AcDbDimDrag() = default;

AcDbDimDrag::AcDbDimDrag(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                         double textHeight, double textGap, double textWidth)
    : notePoint(notePoint), kneePoint(kneePoint), endPoint(endPoint), textHeight(textHeight), textGap(textGap),
      textWidth(textWidth), lineColor(1) {}

AcDbDimDrag::~AcDbDimDrag() = default;

void AcDbDimDrag::setMode(int newMode) { mode = newMode; }
void AcDbDimDrag::setEndPoint(const AcGePoint3d& pt) { endPoint = pt; }

Adesk::Boolean AcDbDimDrag::subWorldDraw(AcGiWorldDraw* draw) {
    draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(lineColor));
    const AcGePoint3d leader[2] = {notePoint, kneePoint};
    const AcGePoint3d textLine[2] = {kneePoint, endPoint};
    draw->geometry().polyline(2, leader);
    draw->geometry().polyline(2, textLine);

    draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(boxColor));
    AcGeVector2d d(endPoint.x - kneePoint.x, endPoint.y - kneePoint.y);
    d.normalize();
    // With the knee at (0, 0), the end at (10, 0) and textWidth 4, this is (4, 0, 0).
    const AcGePoint3d far(kneePoint.x + textWidth * d.x, kneePoint.y + textWidth * d.y, 0.0);
    // A mode other than 1 or 2 draws the two lines without a box.
    if (mode == 1) {
        drawTextBox(draw, kneePoint, far, kCoordinateQuarterTurn, textGap, textHeight);
        drawTextBox(draw, kneePoint, far, -kCoordinateQuarterTurn, textGap, textHeight);
    } else if (mode == 2) {
        // The single box goes where the annotation will put its upper text.
        const double a = acutAngle(asDblArray(kneePoint), asDblArray(far));
        // For a line from (0, 0) to (-10, 0) the direction is (-1, 0), and only the minus quarter
        // turn leads up to (0, 1).
        drawTextBox(draw, kneePoint, far, textLinePointsLeft(a) ? -kCoordinateQuarterTurn : kCoordinateQuarterTurn, textGap, textHeight);
    }
    return Adesk::kTrue;
}
