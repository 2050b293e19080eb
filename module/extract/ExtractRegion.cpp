// FRAMESELECTSAVEAS: a window by two corners, or a boundary drawn by the user.
#include <algorithm>
#include "ArxBase/ArxDraw.h"
#include "ArxBase/OpenedObject.h"
#include "ArxBase/ArxEntity.h"
#include "ArxBase/ArxPolyline.h"
#include "ArxBase/ArxTransClass.h"
#include "db/AdsCodes.h"
#include "ed/AcedPrompts.h"
#include "module/extract/RegionExtraction.h"
#include "module/extract/UnlockedLayers.h"
#include "module/frame/CommandTable.h"

void extractRegion() {
    acedInitGet(0, L"D ");
    ads_point first;
    const int rc = acedGetPoint(nullptr, L"\n指定左下角[线选<D>]:", first);
    if (rc == RTKWORD) {
        AcDbObjectId boundary;
        if (ArxDraw::Arx_Draw(boundary) && !boundary.isNull()) cutByBoundary(boundary);
        return;
    }
    if (rc != RTNORM) return;
    ads_point second;
    if (acedGetCorner(first, L"\n指定右上角:", second) != RTNORM) return;
    // The window is upright in the current UCS, as it was dragged; its corners go to the WCS.
    const double x1 = std::min(first[X], second[X]), x2 = std::max(first[X], second[X]);
    const double y1 = std::min(first[Y], second[Y]), y2 = std::max(first[Y], second[Y]);
    const AcGePoint3d corners[] = {{x1, y2, 0}, {x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}};
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    for (const AcGePoint3d& c : corners) {
        points.append(ArxTransClass::Arx_UcsToWcsPoint(c));
        bulges.append(0.0);
    }
    const AcDbObjectId window = ArxPolyline::Arx_CreatePolyine(points, bulges);
    if (window.isNull()) return;
    cutByBoundary(window);
    UnlockedLayers unlocked(zk::support::workingDatabase());
    ArxEntity::Arx_EraseEntity(window);
}

void frameSelectSaveAs() { extractRegion(); }
