// The placement jig of a point annotation: the annotated point and the knee are picked, the
// user drags the direction of the text line, snapped to horizontal or vertical, while the
// preview shows the leader, the text line and the text boxes.
#pragma once
#include "ed/AcEdJig.h"
#include "ge/AcGePoint3d.h"

class AcDbDimDrag;

class AcedCoordinateJig : public AcEdJig {
public:
    // UCS points; the end point starts as given (the knee point, normally).
    AcedCoordinateJig(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                      double textHeight, double textGap, double textWidth);
    ~AcedCoordinateJig() override;

    // 1: two texts (the default); 2: a side note with one text.
    void setMode(int mode);
    // Runs the drag ("文字方向点:"). Esc and Enter end it like a pick: the angle is that of the
    // end point sampled last (0 when the cursor never moved).
    void startDrag();
    // The angle of the text line in the UCS, radians; 0 until the drag has run.
    double getAngle() const { return angle; }

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override;

private:
    AcGePoint3d notePoint;
    AcGePoint3d kneePoint;
    AcGePoint3d endPoint;
    double textHeight;
    double textGap;
    double textWidth;
    double angle = 0.0;
    AcDbDimDrag* dragEntity = nullptr;
    int mode = 1;
};
