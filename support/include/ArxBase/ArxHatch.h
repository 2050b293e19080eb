// Solid fills of outlines.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"

class ArxHatch {
    ZK_SUPPORT_CLASS_MEMBERS(ArxHatch)

    // A solid fill of the outline (a polyline, taken as closed, arcs included) in the colour
    // index, in model space on the current layer; the fill does not follow the outline, which
    // may be erased afterwards. Nonzero with the fill's id.
    static int Arx_HatchEntUseColor(AcDbObjectId outlineId, int colorIndex, AcDbObjectId& hatchId);
};
