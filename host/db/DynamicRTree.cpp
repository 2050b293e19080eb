#include "db/DynamicRTree.h"

#include <algorithm>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <boost/geometry/geometries/register/point.hpp>

namespace zk::db {
namespace {
// The tree's own point type: local to this file, so that the tree's code is too, and the
// compiler inlines its box arithmetic (with boost's point type it was called out of line,
// through the library's symbol table: a third of an insert's time).
struct Corner {
    double x, y;
};
}  // namespace
}  // namespace zk::db

BOOST_GEOMETRY_REGISTER_POINT_2D(zk::db::Corner, double, boost::geometry::cs::cartesian, x, y)

namespace zk::db {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Box = bg::model::box<Corner>;
using Value = std::pair<Box, SpatialIndex::Key>;
// R*-tree with at most 16 entries a node: a good balance of query speed and update cost.
// Inserts reinsert no entries on overflow and weigh the overlap of the 4 likeliest children
// only: a third cheaper than the defaults, with queries as fast (bench/spatial).
using RTree = bgi::rtree<Value, bgi::rstar<16, 4, 0, 4>>;

Box toBox(const Box2& b) { return Box(Corner{b.minX, b.minY}, Corner{b.maxX, b.maxY}); }
Box2 toBox2(const Box& b) { return {b.min_corner().x, b.min_corner().y, b.max_corner().x, b.max_corner().y}; }

}  // namespace

struct DynamicRTree::Tree {
    RTree rtree;
};

DynamicRTree::DynamicRTree() : m_tree(std::make_unique<Tree>()) {}
DynamicRTree::~DynamicRTree() = default;
DynamicRTree::DynamicRTree(DynamicRTree&&) noexcept = default;
DynamicRTree& DynamicRTree::operator=(DynamicRTree&&) noexcept = default;

void DynamicRTree::insert(Key key, const Box2& box) { m_tree->rtree.insert(Value(toBox(box), key)); }

bool DynamicRTree::remove(Key key, const Box2& box) {
    return !m_tree->rtree.empty() && m_tree->rtree.remove(Value(toBox(box), key)) > 0;
}

void DynamicRTree::clear() { m_tree->rtree.clear(); }

std::size_t DynamicRTree::size() const { return m_tree->rtree.size(); }

void DynamicRTree::appendEntries(std::vector<std::pair<Box2, Key>>& out) const {
    for (const Value& v : m_tree->rtree) out.emplace_back(toBox2(v.first), v.second);
}

void DynamicRTree::queryIntersecting(const Box2& window, const SpatialIndex::Visitor& visit) const {
    const RTree& t = m_tree->rtree;
    for (auto it = t.qbegin(bgi::intersects(toBox(window))); it != t.qend(); ++it) visit(it->second);
}

void DynamicRTree::queryWithin(const Box2& window, const SpatialIndex::Visitor& visit) const {
    const RTree& t = m_tree->rtree;
    for (auto it = t.qbegin(bgi::covered_by(toBox(window))); it != t.qend(); ++it) visit(it->second);
}

void DynamicRTree::nearest(double x, double y, double radius, const Box2& reach, std::size_t maxCount,
                           PackedRTree::Nearest& out) const {
    out.clear();
    const RTree& t = m_tree->rtree;
    if (t.empty() || maxCount == 0) return;
    const auto wanted = static_cast<unsigned>(std::min<std::size_t>(maxCount, t.size()));
    // Incremental nearest search: values come out by increasing distance.
    for (auto it = t.qbegin(bgi::nearest(Corner{x, y}, wanted) && bgi::intersects(toBox(reach))); it != t.qend(); ++it) {
        const double d = pointBoxDistance(x, y, toBox2(it->first));
        if (!(d <= radius)) break;
        out.emplace_back(d, it->second);
    }
}

}  // namespace zk::db
