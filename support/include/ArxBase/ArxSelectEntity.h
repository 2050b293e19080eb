// Selecting entities: by the user, and by a polygon.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "ge/AcGeArrays.h"
#include "win/CString.h"

class ArxSelectEntity {
    ZK_SUPPORT_CLASS_MEMBERS(ArxSelectEntity)

    // Prints the prompt, then the host's selection prompt "选择对象: " runs (picks, W, C, ALL,
    // L, P ... until Enter). The ids in selection order; empty when cancelled or nothing was
    // selected. Nonzero when something was selected.
    static int Arx_SelectEntity(const CString& prompt, AcDbObjectIdArray& ids);
    // The entities that lie inside the polygon (WCS points, closed by itself) or cross it,
    // without asking the user. Nonzero when something was found.
    static int Arx_SelectEntOfPointArr(const AcGePoint3dArray& polygon, AcDbObjectIdArray& ids);
};
