// The preview the placement jig drags: the leader, the text line and empty boxes where the
// texts will go. It is never added to a drawing, filed or edited.
#pragma once
#include "db/AcDbEntity.h"
#include "module/frame/ClassRegistration.h"

class AcDbDimDrag : public AcDbEntity {
public:
    ZK_DECLARE_CUSTOM_CLASS(AcDbDimDrag);

    // Lines in colour 7.
    AcDbDimDrag();
    // World points; lines in colour 1 (red). Boxes are always colour 3 (green).
    AcDbDimDrag(const AcGePoint3d& notePoint, const AcGePoint3d& kneePoint, const AcGePoint3d& endPoint,
                double textHeight, double textGap, double textWidth);
    ~AcDbDimDrag() override;

    // 1: a box on each side of the text line; 2 (side note): one box, where the upper text goes.
    void setMode(int mode);
    void setEndPoint(const AcGePoint3d& pt);

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
    AcGePoint3d notePoint;
    AcGePoint3d kneePoint;
    AcGePoint3d endPoint;
    double textHeight = 0.0;
    double textGap = 0.0;
    double textWidth = 0.0;
    int lineColor = 7;
    int boxColor = 3;
    int mode = 1;
};
