// Geometry for cutting a region of a drawing out: the parts of lines and arcs inside a
// boundary, and the bulge of a part of a polyline's arc segment.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

class ArxPartSave {
    ZK_SUPPORT_CLASS_MEMBERS(ArxPartSave)

    // The parts of a line or an arc that lie inside the boundary (a polyline taken as closed,
    // arcs included, or a circle; judged in plan), as new entities of the same kind and
    // properties in the same space. All parts, in their order along the curve; nonzero when
    // there is at least one.
    static int InterceptLine(AcDbObjectId curveId, AcDbObjectId boundaryId, AcDbObjectIdArray& partIds);
    // The same for a curve known to have at most one part inside (a convex boundary): the
    // first part along the curve, or a null id (and 0) when none lies inside.
    static int InterceptLine(AcDbObjectId curveId, AcDbObjectId boundaryId, AcDbObjectId& partId);
    // The bulge of the part between p1 and p2 of the polyline's arc segment whose bulge is
    // given (the segment is the one of that bulge nearest to both points; points off the arc,
    // on its chord, count at their direction from its centre). The part runs from p1 to p2,
    // so its bulge is negative of the segment's when p2 comes before p1. Nonzero on success;
    // otherwise 0 and result = bulge.
    static int CalPLineBugle(const AcGePoint3d& p1, const AcGePoint3d& p2, AcDbObjectId polylineId, double bulge,
                             double& result);
};
