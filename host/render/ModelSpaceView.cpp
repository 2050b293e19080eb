#include "render/ModelSpaceView.h"
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/LiveObjects.h"
#include "db/ThreadSafeEntities.h"
#include "render/RenderThreads.h"

namespace zk::render {

namespace {

// Many entities whose orders are dense are put in drawing order by placing each at its order.
constexpr int kPlacedByOrder = 4096;

// The ids in drawing order when their orders are distinct and dense; nothing otherwise.
std::optional<std::vector<AcDbObjectId>> placedByOrder(const AcDbObjectIdArray& found) {
    std::uint32_t last = 0;
    for (const AcDbObjectId& id : found) last = std::max(last, zk::db::drawOrder(id));
    if (found.length() < kPlacedByOrder || last / 4 >= static_cast<std::uint32_t>(found.length())) return std::nullopt;
    std::vector<AcDbObjectId> slots(static_cast<size_t>(last) + 1);
    for (const AcDbObjectId& id : found) {
        AcDbObjectId& slot = slots[zk::db::drawOrder(id)];
        if (!slot.isNull()) return std::nullopt;
        slot = id;
    }
    std::erase_if(slots, [](const AcDbObjectId& id) { return id.isNull(); });
    return slots;
}

}  // namespace

std::vector<AcDbObjectId> entitiesInView(AcDbDatabase& db, const Window& w) {
    AcDbObjectIdArray found;
    db.entitiesInBox({w.minX, w.minY, w.maxX, w.maxY}, false, found);
    if (auto placed = placedByOrder(found)) return std::move(*placed);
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

namespace {

// Below this many entities in view, one thread draws them.
constexpr size_t kEntitiesPerThread = 1024;
// Parts a thread takes in turn: more parts than threads even out parts dense with texts.
constexpr size_t kPartsPerThread = 4;

}  // namespace

ViewItem viewItem(AcDbObjectId id, double pixel) {
    AcDbEntity* entity = zk::db::liveObject<AcDbEntity>(id);
    const zk::db::Box2& b = zk::db::indexedBox(id);
    const bool dot = b.maxX - b.minX < pixel && b.maxY - b.minY < pixel;
    return {entity, dot, AcGePoint3d((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2, 0.0)};
}

namespace {

// The entities in view, in drawing order, each as a dot where its box is smaller than a pixel.
std::vector<ViewItem> viewItems(AcDbDatabase& db, const ViewTransform& view) {
    const double pixel = 1.0 / view.scale();
    std::vector<ViewItem> items;
    for (const AcDbObjectId& id : entitiesInView(db, view.window()))
        if (const ViewItem item = viewItem(id, pixel); item.entity != nullptr) items.push_back(item);
    return items;
}

void drawOnThreads(PageWorldDraw& draw, AcDbDatabase& db, std::vector<ViewItem>& items, unsigned threads) {
    zk::db::prepareForThreads(db);
    // Which dots are drawn depends on those drawn before: decided here, in order.
    std::erase_if(items, [&](const ViewItem& item) { return item.dot && !draw.claimDot(item.entity, item.at); });
    const size_t partCount = std::min<size_t>(threads * kPartsPerThread, items.size());
    std::vector<PageWorldDraw::Part> parts(partCount);
    // Entities a part leaves to the world draw itself: (the part's paints before it, item).
    std::vector<std::vector<std::pair<size_t, size_t>>> alone(partCount);
    std::atomic<size_t> next{0};
    auto drawParts = [&] {
        for (size_t k; (k = next.fetch_add(1)) < partCount;) {
            PageWorldDraw partDraw(parts[k], draw);
            for (size_t i = items.size() * k / partCount; i < items.size() * (k + 1) / partCount; ++i) {
                const ViewItem& item = items[i];
                if (item.dot) {
                    partDraw.drawEntityAsDot(item.entity, item.at);
                } else if (zk::db::drawsOnAnyThread(item.entity)) {
                    partDraw.drawEntity(item.entity);
                } else {
                    partDraw.flush();
                    alone[k].emplace_back(parts[k].page.paintCount(), i);
                }
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 1; t < threads; ++t) workers.emplace_back(drawParts);
        drawParts();
    }
    for (size_t k = 0; k < partCount; ++k) {
        size_t from = 0;
        for (const auto& [paints, i] : alone[k]) {
            draw.paintPart(parts[k], from, paints);
            draw.drawEntity(items[i].entity);
            from = paints;
        }
        draw.paintPart(parts[k], from, parts[k].page.paintCount());
    }
}

}  // namespace

void drawView(PageWorldDraw& draw, AcDbDatabase& db, const ViewTransform& view, unsigned threads) {
    std::vector<ViewItem> items = viewItems(db, view);
    threads = renderThreads(threads);
    threads = static_cast<unsigned>(std::clamp<size_t>(items.size() / kEntitiesPerThread, 1, threads));
    if (threads > 1 && draw.raster()) {
        drawOnThreads(draw, db, items, threads);
    } else {
        for (const ViewItem& item : items) {
            if (item.dot) draw.drawEntityAsDot(item.entity, item.at);
            else draw.drawEntity(item.entity);
        }
    }
    draw.flush();
}

}  // namespace zk::render
