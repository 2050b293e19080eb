// Tests on entities: their kind, and whether a point lies inside an outline.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

class ArxJudgeClass {
    ZK_SUPPORT_CLASS_MEMBERS(ArxJudgeClass)

    // Nonzero for a lightweight, 2D or 3D polyline (all of them open as AcDbCurve).
    static int Arx_JudgeIsPolyline(AcDbObjectId id);
    static int Arx_JudgeIsAcDbLine(AcDbObjectId id);
    // Nonzero when the point (WCS, judged in plan) lies inside the outline or on it. The
    // outline is a polyline taken as closed (arcs included) or a circle.
    static int Arx_JudgePointInRegion(const AcGePoint3d& point, AcDbObjectId outlineId);
};
