// Spatial index of entity extents: an R-tree of 2D boxes, each carrying an opaque key.
// Queries return candidates by box; callers test the exact geometry themselves. What is loaded
// in one go is packed into a static tree; entries added later go into a small dynamic one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zk::db {

struct Box2 {
    double minX = 0.0;
    double minY = 0.0;
    double maxX = 0.0;
    double maxY = 0.0;
};

class SpatialIndex {
public:
    using Key = std::uintptr_t;
    using Visitor = std::function<void(Key)>;

    SpatialIndex();
    ~SpatialIndex();
    SpatialIndex(SpatialIndex&&) noexcept;
    SpatialIndex& operator=(SpatialIndex&&) noexcept;

    // Boxes with corners in either order are accepted; a box with a NaN or infinite
    // coordinate is refused (false).
    bool insert(Key key, const Box2& box);
    // Removes the entry inserted with exactly this key and box; false when there is none.
    bool remove(Key key, const Box2& oldBox);
    // Moves the entry to newBox; false (nothing changed) when (key, oldBox) is not indexed or
    // newBox is refused.
    bool update(Key key, const Box2& oldBox, const Box2& newBox);
    // Replaces the whole content, packing the tree for fast queries; refused boxes are skipped.
    // Returns the number of entries indexed.
    std::size_t bulkLoad(const std::vector<std::pair<Box2, Key>>& entries);
    // The same for keys whose boxes boxOf gives: the index keeps the keys alone and reads the
    // boxes through boxOf whenever it needs them (a drawing's entities keep their boxes
    // themselves; a large load calls it on several threads at once). A key's box must stay as
    // it was loaded until remove or update is called for it with that box; after that the
    // index no longer reads it.
    using BoxOf = const Box2& (*)(Key);
    std::size_t bulkLoad(const std::vector<Key>& keys, BoxOf boxOf);
    void clear();
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // Entries whose box touches or overlaps the window (crossing selection).
    void queryIntersecting(const Box2& window, const Visitor& visit) const;
    // Entries whose box lies inside the window, its edges included (window selection).
    void queryWithin(const Box2& window, const Visitor& visit) const;
    // Up to maxCount entries whose box lies within radius of (x, y), nearest first; a box
    // that contains the point is at distance 0.
    void queryNearest(double x, double y, double radius, std::size_t maxCount, const Visitor& visit) const;

private:
    struct Tree;
    std::unique_ptr<Tree> mTree;
};

}  // namespace zk::db
