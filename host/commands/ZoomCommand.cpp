// ZOOM: the drawing's extents, a window, or a centre and height.
#include <algorithm>
#include <cmath>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbExtents.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedView.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"
#include "ge/AcGeAds.h"
#include "ed/InputParse.h"

namespace zk::cmd {
namespace {

// The extents of every model-space entity; false for an empty drawing.
bool drawingExtents(AcDbExtents& all) {
    // Entities that cannot be opened or that report no extents are passed over, so a drawing
    // holding only such entities counts as empty too.
    AcDbDatabase* db = currentDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return false;
    // The ids are copied out first, so that the block record is closed again before the entities
    // are opened one by one.
    std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    bool any = false;
    for (AcDbObjectId id : ids) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents ext;
        if (ent->getGeomExtents(ext) == Acad::eOk) {
            all.addExt(ext);
            any = true;
        }
        ent->close();
    }
    return any;
}

// Centres a view on the box; a view too large to hold is refused and the view stays.
void zoomBox(const AcGePoint3d& a, const AcGePoint3d& b) {
    // Each coordinate is halved before the sum, since adding two very large ones first could
    // overflow: 1.5e308 + 1.5e308 is infinite, while the two halves add up to 1.5e308.
    AcGePoint3d center(a.x / 2 + b.x / 2, a.y / 2 + b.y / 2, a.z / 2 + b.z / 2);
    double height = std::abs(b.y - a.y), width = std::abs(b.x - a.x);
    // A box shrunk to a point, such as that of a single point entity, has no size to fit and gets
    // a height of 1. A flat box keeps its one size above zero.
    if (height <= 0.0 && width <= 0.0) height = 1.0;
    if (!zk::ed::zoomCenter(center, height, width)) acutPrintf(L"\n*无效* 视图超出数值范围。");
}

void zoomExtents() {
    AcDbExtents ext;
    if (!drawingExtents(ext)) return;
    zoomBox(ext.minPoint(), ext.maxPoint());
}

// Both corners arrive in UCS coordinates and may be picked in any order, because zoomBox takes
// absolute differences.
void zoomWindow(const ads_point first) {
    ads_point second;
    if (acedGetCorner(first, L"\n指定对角点: ", second) != RTNORM) return;
    AcGePoint3d a = worldPoint(first), b = worldPoint(second);
    zoomBox(a, b);
}

void zoomCenter() {
    ads_point c;
    if (acedGetPoint(nullptr, L"\n指定中心点: ", c) != RTNORM) return;
    double height = zk::ed::currentView().height;
    const std::wstring prompt = L"\n输入高度 <" + zk::ed::formatShownNumber(height) + L">: ";
    acedInitGet(RSG_NOZERO | RSG_NONEG);
    int rc = acedGetDist(c, prompt.c_str(), &height);
    // On Enter the height is read from the view again, so the result does not depend on what the
    // prompt left in the variable.
    if (rc == RTNONE) height = zk::ed::currentView().height;
    else if (rc != RTNORM) return;
    // The qualified name calls the editor's zoomCenter; without it, the function being defined
    // here would be found first.
    if (!zk::ed::zoomCenter(worldPoint(c), height)) acutPrintf(L"\n*无效* 视图超出数值范围。");
}

}  // namespace

// The first prompt takes either a point, which is at once the first corner of a window, or a
// keyword; Enter means the extents. After a cancel the view stays as it is.
void cmdZoom() {
    acedInitGet(0, L"Extents Window Center");
    ads_point first;
    int rc = acedGetPoint(nullptr, L"\n指定窗口的角点或 [范围(E)/窗口(W)/中心(C)] <范围>: ", first);
    if (rc == RTNORM) {
        zoomWindow(first);
    } else if (rc == RTNONE) {
        zoomExtents();
    } else if (rc == RTKWORD) {
        ACHAR kw[16] = {};
        acedGetInput(kw, 16);
        std::wstring option = kw;
        if (option == L"Extents") {
            zoomExtents();
        } else if (option == L"Window") {
            if (acedGetPoint(nullptr, L"\n指定第一个角点: ", first) == RTNORM) zoomWindow(first);
        } else {
            // Center is the only keyword of the list that is left here.
            zoomCenter();
        }
    }
}

}  // namespace zk::cmd
