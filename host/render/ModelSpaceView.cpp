#include "render/ModelSpaceView.h"
#include <algorithm>
#include <cstdint>
#include <utility>
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/LiveObjects.h"

namespace zk::render {

std::vector<AcDbObjectId> entitiesInView(AcDbDatabase& db, const Window& w) {
    AcDbObjectIdArray found;
    db.entitiesInBox({w.minX, w.minY, w.maxX, w.maxY}, false, found);
    // Sorted by drawing order with the orders beside the ids (not read through each id).
    std::vector<std::pair<std::uint32_t, AcDbObjectId>> ordered;
    ordered.reserve(found.length());
    for (const AcDbObjectId& id : found) ordered.emplace_back(zk::db::drawOrder(id), id);
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AcDbObjectId> ids;
    ids.reserve(ordered.size());
    for (const auto& [order, id] : ordered) ids.push_back(id);
    return ids;
}

void drawView(PageWorldDraw& draw, AcDbDatabase& db, const ViewTransform& view) {
    // Entities whose box is smaller than a pixel each way show as a dot.
    const double pixel = 1.0 / view.scale();
    for (const AcDbObjectId& id : entitiesInView(db, view.window())) {
        AcDbEntity* entity = zk::db::liveObject<AcDbEntity>(id);
        if (entity == nullptr) continue;
        const zk::db::Box2& b = zk::db::indexedBox(id);
        if (b.maxX - b.minX < pixel && b.maxY - b.minY < pixel)
            draw.drawEntityAsDot(entity, AcGePoint3d((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0.0));
        else
            draw.drawEntity(entity);
    }
    draw.flush();
}

}  // namespace zk::render
