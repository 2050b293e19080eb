// GRIPEDIT: pick an entity, pick one of its grips, give the grip its new place.
#include "db/AcDbEntity.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"

namespace zk::cmd {
namespace {

// The grip nearest to the point (UCS) within the pick aperture, or -1.
int gripAt(const AcGePoint3dArray& grips, const AcGePoint3d& ucsPoint) {
    int best = -1;
    // Starting from the aperture rules out grips farther away. As the test is <=, a grip exactly
    // at the edge counts and the later of two equally near ones wins: with an aperture of 5 and
    // distances 7, 3 and 3, the result is index 2.
    double bestDist = zk::ed::pickAperture();
    for (int i = 0; i < grips.length(); ++i) {
        // Grips are in world coordinates and the pick is in the UCS. Distance is measured in x and
        // y alone, so height does not matter.
        AcGePoint3d g = zk::ed::wcsToUcs(grips[i]);
        double d = std::hypot(g.x - ucsPoint.x, g.y - ucsPoint.y);
        if (d <= bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

}  // namespace

void cmdGripEdit() {
    ads_name picked;
    ads_point at;
    if (acedEntSel(L"\n选择对象: ", picked, at) != RTNORM) return;
    AcDbObjectId id = zk::ed::fromAdsName(picked);
    // Asked before the grip prompts, so that the user does not go through them for an edit that
    // would be refused.
    if (onLockedLayer(id)) {
        reportLocked(1);
        return;
    }
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return;
    AcGePoint3dArray grips;
    AcDbIntArray osnaps, geomIds;
    ent->getGripPoints(grips, osnaps, geomIds);
    // Closed before the prompts below, so the entity is not held open while waiting for input.
    ent->close();
    if (grips.isEmpty()) {
        acutPrintf(L"\n该对象没有夹点。");
        return;
    }
    int grip = -1;
    while (grip < 0) {
        ads_point p;
        if (acedGetPoint(nullptr, L"\n指定夹点: ", p) != RTNORM) return;
        grip = gripAt(grips, asPnt3d(p));
        if (grip < 0) acutPrintf(L"\n那里没有夹点。");
    }
    ads_point from, to;
    // The base is the grip itself and not the point picked near it, matching the offset below.
    toAds(zk::ed::wcsToUcs(grips[grip]), from);
    acutPrintf(L"\n** 拉伸 **");
    if (acedGetPoint(from, L"\n指定拉伸点: ", to) != RTNORM) return;
    AcDbIntArray indices;
    indices.append(grip);
    AcGeVector3d offset = worldPoint(to) - grips[grip];
    AcDbObjectIdArray ids;
    ids.append(id);
    // The index refers to the grip list read earlier, so it relies on the entity giving its grips
    // in the same order.
    editEntities(ids, [&](AcDbEntity* e) {
        if (e->moveGripPointsAt(indices, offset) != Acad::eOk) acutPrintf(L"\n无法移动该夹点。");
    });
}

}  // namespace zk::cmd
