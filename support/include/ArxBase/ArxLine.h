// Lines and curves: end points, and where a straight segment meets an entity.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"

class ArxLine {
    ZK_SUPPORT_CLASS_MEMBERS(ArxLine)

    // Start and end point of a line (WCS); nonzero when the id names a line.
    static int Arx_GetLineSEPoint(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end);
    // The points where the straight segment p1-p2 (WCS) meets the entity, nearest to p1
    // first (mode: AcDb::Intersect, 0 on both). The array is emptied first; nonzero when the
    // entity could be read.
    static int Arx_GetInterOfLineThis(const AcGePoint3d& p1, const AcGePoint3d& p2, AcDbObjectId id,
                                      AcGePoint3dArray& points, int mode);
};

class ArxCurve {
    ZK_SUPPORT_CLASS_MEMBERS(ArxCurve)

    // Start and end point of any curve (WCS); nonzero on success.
    static int Arx_GetCurveSEPoint(AcDbObjectId id, AcGePoint3d& start, AcGePoint3d& end);
};
