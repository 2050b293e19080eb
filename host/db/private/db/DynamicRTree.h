// The dynamic part of the spatial index: entries added after the last packing, in an R*-tree
// that keeps their boxes (Boost.Geometry). Boxes given to it have their corners in order.
#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "db/PackedRTree.h"
#include "db/SpatialIndex.h"

namespace zk::db {

class DynamicRTree {
public:
    using Key = SpatialIndex::Key;

    DynamicRTree();
    ~DynamicRTree();
    DynamicRTree(DynamicRTree&&) noexcept;
    DynamicRTree& operator=(DynamicRTree&&) noexcept;

    void insert(Key key, const Box2& box);
    // Takes out one entry of this key whose box is box.
    bool remove(Key key, const Box2& box);
    void clear();
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    void appendEntries(std::vector<std::pair<Box2, Key>>& out) const;

    void queryIntersecting(const Box2& window, const SpatialIndex::Visitor& visit) const;
    void queryWithin(const Box2& window, const SpatialIndex::Visitor& visit) const;
    // Up to maxCount entries within radius of (x, y) whose box meets reach, nearest first.
    void nearest(double x, double y, double radius, const Box2& reach, std::size_t maxCount,
                 PackedRTree::Nearest& out) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

}  // namespace zk::db
