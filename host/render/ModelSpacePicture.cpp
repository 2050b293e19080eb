/*
 * Draws a drawing's model space onto a cairo context and works out a window that shows all of it.
 * Both jobs walk the model space's entity ids in their stored order and resolve each id just
 * before use. The window counts shown entities alone, while drawing hands each resolved entity on
 * without testing it here.
 */
#include "render/ModelSpacePicture.h"
#include <algorithm>
#include <cmath>
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbSymbolTables.h"
#include "db/LiveObjects.h"
#include "render/CairoWorldDraw.h"

namespace zk::render {

namespace {

AcDbEntity* liveEntity(AcDbObjectId id) {
    return zk::db::liveObject<AcDbEntity>(id);
}

const AcDbBlockTableRecord* modelSpace(const AcDbDatabase& db) {
    return AcDbBlockTableRecord::cast(zk::db::slotObject(db.modelSpaceId()));
}

bool shown(const AcDbEntity& ent) {
    if (ent.visibility() == AcDb::kInvisible) return false;
    const auto* layer = AcDbLayerTableRecord::cast(zk::db::slotObject(ent.layerId()));
    // A layer id without a record counts as shown, so such an entity still widens the window.
    return layer == nullptr || !(layer->isOff() || layer->isFrozen());
}

}  // namespace

Window defaultWindow(const AcDbDatabase& db, double pageAspect) {
    AcDbExtents all;
    if (const auto* space = modelSpace(db)) {
        for (AcDbObjectId id : space->entityIds()) {
            const AcDbEntity* ent = liveEntity(id);
            AcDbExtents ext;
            if (ent && shown(*ent) && ent->getGeomExtents(ext) == Acad::eOk) all.addExt(ext);
        }
    }
    // This square about the origin stays when nothing shown has finite extents.
    Window w{-1, -1, 1, 1};
    if (all.isValid()) {
        const AcGePoint3d lo = all.minPoint(), hi = all.maxPoint();
        if (std::isfinite(lo.x) && std::isfinite(lo.y) && std::isfinite(hi.x) && std::isfinite(hi.y)) {
            // A margin of 5% of the larger side; a single point gets a unit around it.
            const double size = std::max(hi.x - lo.x, hi.y - lo.y);
            // Extents of 200 by 100 get 10 on each side. A single point at (5, 5) gets the window
            // 4 to 6 both ways, so the window has a size to scale by.
            const double margin = size > 0 ? size * 0.05 : 1.0;
            w = {lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin};
        }
    }
    return w.grownToAspect(pageAspect);
}

void drawModelSpace(cairo_t* cr, AcDbDatabase& db, const ViewTransform& view, const PageUnits& units,
                    const DrawProgress& progress) {
    const auto* space = modelSpace(db);
    if (space == nullptr) return;
    cairo_save(cr);
    PageRect r = view.windowOnPage();
    if (units.raster) {
        // On whole pixels: cairo clips to a pixel-aligned box without a mask.
        r = {std::round(r.left), std::round(r.top), std::round(r.right), std::round(r.bottom)};
    }
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
    {
        // The inner block ends this object's life before cairo_restore, so a paint left to its
        // destructor would still be clipped.
        CairoWorldDraw draw(cr, view, units, &db);
        const std::vector<AcDbObjectId>& ids = space->entityIds();
        for (size_t i = 0; i < ids.size(); ++i) {
            draw.drawEntity(liveEntity(ids[i]));
            // Reports at entities 0, 4096, 8192 and so on.
            if (progress && (i & 4095) == 0) progress(i, ids.size());
        }
    }
    cairo_restore(cr);
    if (progress) progress(space->entityIds().size(), space->entityIds().size());
}

}  // namespace zk::render
