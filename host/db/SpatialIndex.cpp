#include "db/SpatialIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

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
bool toBox(const Box2& b, Box& out)
{
    if (!std::isfinite(b.minX) || !std::isfinite(b.minY) || !std::isfinite(b.maxX) || !std::isfinite(b.maxY))
        return false;
    out = Box(Point(std::min(b.minX, b.maxX), std::min(b.minY, b.maxY)),
              Point(std::max(b.minX, b.maxX), std::max(b.minY, b.maxY)));
    return true;
}

}  // namespace

// Entries inserted one by one wait in pending until the index is next read or changed
// otherwise: a script that adds many entities before it next selects pays for them at once,
// packed with the tree when they are at least as many as it holds, else inserted.
struct SpatialIndex::Tree {
    RTree rtree;
    std::vector<Value> pending;

    void settle()
    {
        if (pending.empty())
            return;
        if (pending.size() >= rtree.size()) {
            pending.insert(pending.end(), rtree.begin(), rtree.end());
            rtree = RTree(pending.begin(), pending.end());
        } else {
            rtree.insert(pending.begin(), pending.end());
        }
        pending.clear();
        if (pending.capacity() > kKeptPending)
            std::vector<Value>().swap(pending);
    }
    static constexpr std::size_t kKeptPending = 4096;
};

SpatialIndex::SpatialIndex() : mTree(std::make_unique<Tree>()) {}
SpatialIndex::~SpatialIndex() = default;
SpatialIndex::SpatialIndex(SpatialIndex&&) noexcept = default;
SpatialIndex& SpatialIndex::operator=(SpatialIndex&&) noexcept = default;

bool SpatialIndex::insert(Key key, const Box2& box)
{
    Box b;
    if (!toBox(box, b))
        return false;
    mTree->pending.emplace_back(b, key);
    return true;
}

bool SpatialIndex::remove(Key key, const Box2& oldBox)
{
    Box b;
    if (!toBox(oldBox, b))
        return false;
    mTree->settle();
    return mTree->rtree.remove(Value(b, key)) > 0;
}

bool SpatialIndex::update(Key key, const Box2& oldBox, const Box2& newBox)
{
    Box from, to;
    if (!toBox(oldBox, from) || !toBox(newBox, to))
        return false;
    mTree->settle();
    if (mTree->rtree.remove(Value(from, key)) == 0)
        return false;
    mTree->rtree.insert(Value(to, key));
    return true;
}

namespace {

// Entries of a bulk load, read where they lie.
struct PairSource {
    const std::vector<std::pair<Box2, SpatialIndex::Key>>* entries;
    std::size_t size() const { return entries->size(); }
    const Box2& box(std::size_t i) const { return (*entries)[i].first; }
    SpatialIndex::Key key(std::size_t i) const { return (*entries)[i].second; }
};
struct KeySource {
    const std::vector<SpatialIndex::Key>* keys;
    SpatialIndex::BoxOf boxOf;
    std::size_t size() const { return keys->size(); }
    const Box2& box(std::size_t i) const { return boxOf((*keys)[i]); }
    SpatialIndex::Key key(std::size_t i) const { return (*keys)[i]; }
};

// Walks a source's entries as tree values, made on each read: the packing keeps an
// iterator for each entry, and no copy of the entries is made.
template <class Source>
class ValueIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = const Value*;
    using reference = Value;

    ValueIterator(const Source* source, std::size_t at) : m_source(source), m_at(at) {}
    Value operator*() const
    {
        Box b;
        toBox(m_source->box(m_at), b);
        return Value(b, m_source->key(m_at));
    }
    ValueIterator& operator++()
    {
        ++m_at;
        return *this;
    }
    ValueIterator operator++(int)
    {
        ValueIterator was = *this;
        ++m_at;
        return was;
    }
    bool operator==(const ValueIterator& o) const { return m_at == o.m_at; }
    bool operator!=(const ValueIterator& o) const { return m_at != o.m_at; }

private:
    const Source* m_source;
    std::size_t m_at;
};

template <class Source>
std::size_t packFrom(const Source& source, RTree& tree)
{
    Box b;
    std::size_t refused = 0;
    for (std::size_t i = 0; i < source.size(); ++i)
        refused += toBox(source.box(i), b) ? 0 : 1;
    // The range constructor packs the tree (sort-tile-recursive bulk loading).
    if (refused == 0) {
        tree = RTree(ValueIterator<Source>(&source, 0),
                                                 ValueIterator<Source>(&source, source.size()));
        return source.size();
    }
    std::vector<Value> values;
    values.reserve(source.size() - refused);
    for (std::size_t i = 0; i < source.size(); ++i)
        if (toBox(source.box(i), b))
            values.emplace_back(b, source.key(i));
    tree = RTree(values.begin(), values.end());
    return values.size();
}

}  // namespace

std::size_t SpatialIndex::bulkLoad(const std::vector<std::pair<Box2, Key>>& entries)
{
    mTree->pending.clear();
    return packFrom(PairSource{&entries}, mTree->rtree);
}

std::size_t SpatialIndex::bulkLoad(const std::vector<Key>& keys, BoxOf boxOf)
{
    mTree->pending.clear();
    return packFrom(KeySource{&keys, boxOf}, mTree->rtree);
}

void SpatialIndex::clear()
{
    mTree->rtree.clear();
    mTree->pending.clear();
}

std::size_t SpatialIndex::size() const { return mTree->rtree.size() + mTree->pending.size(); }

void SpatialIndex::queryIntersecting(const Box2& window, const Visitor& visit) const
{
    Box w;
    if (!toBox(window, w))
        return;
    mTree->settle();
    for (auto it = mTree->rtree.qbegin(bgi::intersects(w)); it != mTree->rtree.qend(); ++it)
        visit(it->second);
}

void SpatialIndex::queryWithin(const Box2& window, const Visitor& visit) const
{
    Box w;
    if (!toBox(window, w))
        return;
    mTree->settle();
    for (auto it = mTree->rtree.qbegin(bgi::covered_by(w)); it != mTree->rtree.qend(); ++it)
        visit(it->second);
}

void SpatialIndex::queryNearest(double x, double y, double radius, std::size_t maxCount, const Visitor& visit) const
{
    if (maxCount == 0 || empty() || !(radius >= 0.0) || !std::isfinite(x) || !std::isfinite(y))
        return;
    const Point p(x, y);
    Box reach;
    if (!toBox({x - radius, y - radius, x + radius, y + radius}, reach))
        return;
    mTree->settle();
    // Incremental nearest search: values come out by increasing distance.
    for (auto it = mTree->rtree.qbegin(bgi::nearest(p, static_cast<unsigned>(std::min<std::size_t>(maxCount, size()))) &&
                                       bgi::intersects(reach));
         it != mTree->rtree.qend(); ++it) {
        if (bg::distance(p, it->first) > radius)
            break;
        visit(it->second);
    }
}

}  // namespace zk::db
