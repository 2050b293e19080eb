#include "db/SpatialIndex.h"

#include <algorithm>
#include <cmath>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include "db/PackedRTree.h"

namespace zk::db {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, SpatialIndex::Key>;
// R*-tree with at most 16 entries a node: a good balance of query speed and update cost.
// Inserts reinsert no entries on overflow and weigh the overlap of the 4 likeliest children
// only: a third cheaper than the defaults, with queries as fast (bench/spatial).
using RTree = bgi::rtree<Value, bgi::rstar<16, 4, 0, 4>>;

// Corners put in order; nothing for a box with a NaN or infinite coordinate.
bool toBox(const Box2& b, Box& out) {
    Box2 o;
    if (!orderedBox(b, o)) return false;
    out = Box(Point(o.minX, o.minY), Point(o.maxX, o.maxY));
    return true;
}

Box2 toBox2(const Box& b) { return {b.min_corner().get<0>(), b.min_corner().get<1>(), b.max_corner().get<0>(), b.max_corner().get<1>()}; }

}  // namespace

// The packed tree holds what was loaded in one go; entries added later go into a small R*-tree
// beside it, and an entry moved or taken out of the packed tree is cleared there. Entries
// inserted one by one wait in pending until the index is next read or changed otherwise: a
// script that adds many entities before it next selects pays for them at once, packed with the
// rest when they are at least as many as the index holds, else inserted.
struct SpatialIndex::Tree {
    PackedRTree packed;
    RTree added;
    std::vector<Value> pending;

    std::size_t settledSize() const { return packed.size() + added.size(); }

    void settle() {
        if (pending.empty()) return;
        if (pending.size() >= settledSize()) {
            std::vector<std::pair<Box2, Key>> all;
            all.reserve(settledSize() + pending.size());
            packed.appendEntries(all);
            for (const Value& v : added) all.emplace_back(toBox2(v.first), v.second);
            for (const Value& v : pending) all.emplace_back(toBox2(v.first), v.second);
            added.clear();
            packed.pack(all);
        } else {
            added.insert(pending.begin(), pending.end());
        }
        pending.clear();
        if (pending.capacity() > kKeptPending) std::vector<Value>().swap(pending);
    }
    static constexpr std::size_t kKeptPending = 4096;

    // Takes out one entry (key, b) from either part.
    bool take(Key key, const Box& b) { return added.remove(Value(b, key)) > 0 || packed.remove(key, toBox2(b)); }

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
    Box b;
    if (!toBox(box, b)) return false;
    mTree->pending.emplace_back(b, key);
    return true;
}

bool SpatialIndex::remove(Key key, const Box2& oldBox) {
    Box b;
    if (!toBox(oldBox, b)) return false;
    mTree->settle();
    return mTree->take(key, b);
}

bool SpatialIndex::update(Key key, const Box2& oldBox, const Box2& newBox) {
    Box from, to;
    if (!toBox(oldBox, from) || !toBox(newBox, to)) return false;
    mTree->settle();
    if (!mTree->take(key, from)) return false;
    mTree->added.insert(Value(to, key));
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
    Box w;
    if (!toBox(window, w)) return;
    mTree->settle();
    mTree->packed.queryIntersecting(toBox2(w), visit);
    if (mTree->added.empty()) return;
    for (auto it = mTree->added.qbegin(bgi::intersects(w)); it != mTree->added.qend(); ++it) visit(it->second);
}

void SpatialIndex::queryWithin(const Box2& window, const Visitor& visit) const {
    Box w;
    if (!toBox(window, w)) return;
    mTree->settle();
    mTree->packed.queryWithin(toBox2(w), visit);
    if (mTree->added.empty()) return;
    for (auto it = mTree->added.qbegin(bgi::covered_by(w)); it != mTree->added.qend(); ++it) visit(it->second);
}

void SpatialIndex::queryNearest(double x, double y, double radius, std::size_t maxCount, const Visitor& visit) const {
    if (maxCount == 0 || empty() || !(radius >= 0.0) || !std::isfinite(x) || !std::isfinite(y)) return;
    Box2 reach;
    if (!orderedBox({x - radius, y - radius, x + radius, y + radius}, reach)) return;
    mTree->settle();
    PackedRTree::Nearest fromPacked, fromAdded;
    mTree->packed.nearest(x, y, radius, reach, maxCount, fromPacked);
    if (!mTree->added.empty()) {
        const Box r(Point(reach.minX, reach.minY), Point(reach.maxX, reach.maxY));
        const auto wanted = static_cast<unsigned>(std::min<std::size_t>(maxCount, mTree->added.size()));
        // Incremental nearest search: values come out by increasing distance.
        for (auto it = mTree->added.qbegin(bgi::nearest(Point(x, y), wanted) && bgi::intersects(r));
             it != mTree->added.qend(); ++it) {
            const double d = pointBoxDistance(x, y, toBox2(it->first));
            if (!(d <= radius)) break;
            fromAdded.emplace_back(d, it->second);
        }
    }
    // Both parts' candidates, nearest first.
    std::size_t a = 0, b = 0;
    for (std::size_t n = 0; n < maxCount && (a < fromPacked.size() || b < fromAdded.size()); ++n) {
        const bool takePacked = b == fromAdded.size() || (a < fromPacked.size() && fromPacked[a].first <= fromAdded[b].first);
        visit(takePacked ? fromPacked[a++].second : fromAdded[b++].second);
    }
}

}  // namespace zk::db
