#include "db/SpatialIndex.h"

#include <algorithm>
#include <cmath>

#include "db/DynamicRTree.h"
#include "db/PackedRTree.h"

namespace zk::db {

// The packed tree holds what was loaded in one go; entries added later go into a small R*-tree
// beside it, and an entry moved or taken out of the packed tree is cleared there. Entries
// inserted one by one wait in pending until the index is next read or changed otherwise: a
// script that adds many entities before it next selects pays for them at once, packed with the
// rest when they are at least as many as the index holds, else inserted. The R*-tree is kept
// small: once it holds more than a quarter of the packed tree (and more than a few thousand),
// both are packed again together, so that each entry is packed O(1) times in all.
struct SpatialIndex::Tree {
    PackedRTree packed;
    DynamicRTree added;
    std::vector<std::pair<Box2, Key>> pending;  // corners in order

    std::size_t settledSize() const { return packed.size() + added.size(); }

    void settle() {
        if (pending.empty()) return;
        if (pending.size() >= settledSize()) {
            packAll();
        } else {
            for (const auto& [box, key] : pending) added.insert(key, box);
            pending.clear();
            keepAddedSmall();
        }
        if (pending.capacity() > kKeptPending) std::vector<std::pair<Box2, Key>>().swap(pending);
    }
    static constexpr std::size_t kKeptPending = 4096;

    void keepAddedSmall() {
        if (added.size() > std::max(kAddedAtLeast, packed.size() / 4)) packAll();
    }
    static constexpr std::size_t kAddedAtLeast = 4096;

    // Packs every entry, waiting ones included, into the packed tree.
    void packAll() {
        pending.reserve(settledSize() + pending.size());
        packed.appendEntries(pending);
        added.appendEntries(pending);
        added.clear();
        packed.pack(pending);
        pending.clear();
    }

    // Takes out one entry (key, box) from either part.
    bool take(Key key, const Box2& box) { return added.remove(key, box) || packed.remove(key, box); }

    void drop() {
        added.clear();
        pending.clear();
    }
};

SpatialIndex::SpatialIndex() : mTree(std::make_unique<Tree>()) {}
SpatialIndex::~SpatialIndex() = default;
SpatialIndex::SpatialIndex(SpatialIndex&&) noexcept = default;
SpatialIndex& SpatialIndex::operator=(SpatialIndex&&) noexcept = default;

bool SpatialIndex::insert(Key key, const Box2& box) {
    Box2 b;
    if (!orderedBox(box, b)) return false;
    mTree->pending.emplace_back(b, key);
    return true;
}

bool SpatialIndex::remove(Key key, const Box2& oldBox) {
    Box2 b;
    if (!orderedBox(oldBox, b)) return false;
    mTree->settle();
    return mTree->take(key, b);
}

bool SpatialIndex::update(Key key, const Box2& oldBox, const Box2& newBox) {
    Box2 from, to;
    if (!orderedBox(oldBox, from) || !orderedBox(newBox, to)) return false;
    mTree->settle();
    if (!mTree->take(key, from)) return false;
    mTree->added.insert(key, to);
    mTree->keepAddedSmall();
    return true;
}

std::size_t SpatialIndex::bulkLoad(const std::vector<std::pair<Box2, Key>>& entries) {
    mTree->drop();
    return mTree->packed.pack(entries);
}

std::size_t SpatialIndex::bulkLoad(const std::vector<Key>& keys, BoxOf boxOf) {
    mTree->drop();
    return mTree->packed.pack(keys, boxOf);
}

void SpatialIndex::clear() {
    mTree->drop();
    mTree->packed.clear();
}

std::size_t SpatialIndex::size() const { return mTree->settledSize() + mTree->pending.size(); }

void SpatialIndex::queryIntersecting(const Box2& window, const Visitor& visit) const {
    Box2 w;
    if (!orderedBox(window, w)) return;
    mTree->settle();
    mTree->packed.queryIntersecting(w, visit);
    if (!mTree->added.empty()) mTree->added.queryIntersecting(w, visit);
}

void SpatialIndex::queryWithin(const Box2& window, const Visitor& visit) const {
    Box2 w;
    if (!orderedBox(window, w)) return;
    mTree->settle();
    mTree->packed.queryWithin(w, visit);
    if (!mTree->added.empty()) mTree->added.queryWithin(w, visit);
}

void SpatialIndex::queryNearest(double x, double y, double radius, std::size_t maxCount, const Visitor& visit) const {
    if (maxCount == 0 || empty() || !(radius >= 0.0) || !std::isfinite(x) || !std::isfinite(y)) return;
    Box2 reach;
    if (!orderedBox({x - radius, y - radius, x + radius, y + radius}, reach)) return;
    mTree->settle();
    PackedRTree::Nearest fromPacked, fromAdded;
    mTree->packed.nearest(x, y, radius, reach, maxCount, fromPacked);
    mTree->added.nearest(x, y, radius, reach, maxCount, fromAdded);
    // Both parts' candidates, nearest first.
    std::size_t a = 0, b = 0;
    for (std::size_t n = 0; n < maxCount && (a < fromPacked.size() || b < fromAdded.size()); ++n) {
        const bool fromA = b == fromAdded.size() || (a < fromPacked.size() && fromPacked[a].first <= fromAdded[b].first);
        visit(fromA ? fromPacked[a++].second : fromAdded[b++].second);
    }
}

}  // namespace zk::db
