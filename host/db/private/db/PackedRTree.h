// The packed part of the spatial index: a static R-tree built in one go, in Hilbert order.
// Its leaves hold the keys alone and read each key's box through the loader's BoxOf (or, for
// entries given with their boxes, from a list kept beside the keys); the node boxes lie in one
// flat array, level by level. Entries are taken out by clearing them; nothing is added.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "db/SpatialIndex.h"

namespace zk::db {

// The box with its corners in order; false for a box with a NaN or infinite coordinate.
bool orderedBox(const Box2& in, Box2& out);

// Distance from (x, y) to the box, 0 inside it.
double pointBoxDistance(double x, double y, const Box2& b);

class PackedRTree {
public:
    using Key = SpatialIndex::Key;
    using Visitor = SpatialIndex::Visitor;
    // Candidates of a nearest search: distance and key, nearest first.
    using Nearest = boost::container::small_vector<std::pair<double, Key>, 16>;

    // Replaces the content; refused boxes are skipped. Returns the number of entries packed.
    std::size_t pack(const std::vector<Key>& keys, SpatialIndex::BoxOf boxOf);
    std::size_t pack(const std::vector<std::pair<Box2, Key>>& entries);
    void clear();
    // Entries not taken out.
    std::size_t size() const { return m_live; }

    // Takes out one entry of this key whose box is exactly box (corners in order).
    bool remove(Key key, const Box2& box);
    // The entries left, with their boxes.
    void appendEntries(std::vector<std::pair<Box2, Key>>& out) const;

    // Windows have their corners in order.
    void queryIntersecting(const Box2& window, const Visitor& visit) const;
    void queryWithin(const Box2& window, const Visitor& visit) const;
    // Up to maxCount entries within radius of (x, y) whose box meets reach, nearest first.
    void nearest(double x, double y, double radius, const Box2& reach, std::size_t maxCount, Nearest& out) const;

private:
    template <class Source>
    std::size_t packFrom(const Source& source);
    template <class Enter, class Whole, class Leaf>
    bool walk(const Enter& enter, const Whole& whole, const Leaf& leaf) const;
    template <class Meets>
    void query(const Box2& window, const Meets& entryMeets, const Visitor& visit) const;
    Box2 entryBox(std::size_t at) const;
    bool taken(std::size_t at) const { return !m_taken.empty() && ((m_taken[at >> 6] >> (at & 63)) & 1) != 0; }
    std::size_t levelCount(std::size_t level) const { return m_levelStart[level + 1] - m_levelStart[level]; }

    std::vector<Key> m_keys;            // in packed order
    std::vector<Box2> m_boxes;          // beside the keys when the entries came with their boxes
    SpatialIndex::BoxOf m_boxOf = nullptr;
    std::vector<Box2> m_nodes;          // every level's node boxes, the leaves' level first
    std::vector<std::size_t> m_levelStart;  // where each level starts in m_nodes, and the end
    std::vector<std::uint64_t> m_taken;     // a bit for each entry taken out (made at the first)
    std::size_t m_live = 0;
};

}  // namespace zk::db
