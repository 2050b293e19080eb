/*
 * Fills an array with the ids of entities picked by the user or caught by a crossing polygon. Both
 * entry points empty the array first, run a selection, and leave the set to one helper that reads
 * it out and frees it. They return 0 when the selection fails or yields no id.
 */
#include "ArxBase/ArxSelectEntity.h"
#include "db/AdsCodes.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/AcutPrintf.h"

ZK_SUPPORT_CLASS_DEFINE(ArxSelectEntity)

namespace {
// Moves the entities of the set into ids and frees the set.
void takeSet(ads_name ss, AcDbObjectIdArray& ids) {
    Adesk::Int32 n = 0;
    acedSSLength(ss, &n);
    for (Adesk::Int32 i = 0; i < n; ++i) {
        ads_name ent;
        AcDbObjectId id;
        // A name that gives no object id is skipped, so ids can end up shorter than the set.
        if (acedSSName(ss, i, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk) ids.append(id);
    }
    acedSSFree(ss);
}
}  // namespace

int ArxSelectEntity::Arx_SelectEntity(const CString& prompt, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    if (!prompt.IsEmpty()) acutPrintf(L"%s", prompt);
    ads_name ss;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return 0;
    takeSet(ss, ids);
    return ids.isEmpty() ? 0 : 1;
}

int ArxSelectEntity::Arx_SelectEntOfPointArr(const AcGePoint3dArray& polygon, AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    if (polygon.length() < 3) return 0;
    // The selection takes the polygon's points in the current UCS.
    resbuf* chain = nullptr;
    resbuf* tail = nullptr;
    for (int i = 0; i < polygon.length(); ++i) {
        resbuf* rb = acutNewRb(RT3DPOINT);
        const AcGePoint3d p = zk::ed::wcsToUcs(polygon[i]);
        rb->resval.rpoint[0] = p.x, rb->resval.rpoint[1] = p.y, rb->resval.rpoint[2] = p.z;
        (tail ? tail->rbnext : chain) = rb;
        tail = rb;
    }
    ads_name ss;
    const int rc = acedSSGet(L"CP", chain, nullptr, nullptr, ss);
    // The list is released before the result is tested, so the early return cannot leak it.
    acutRelRb(chain);
    if (rc != RTNORM) return 0;
    takeSet(ss, ids);
    return ids.isEmpty() ? 0 : 1;
}
