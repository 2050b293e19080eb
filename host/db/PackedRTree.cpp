/*
 * Finds boxes by window or by distance in a tree built in one go. Packing sorts the entries along
 * a Hilbert curve, so neighbours in space sit together, and groups them by sixteen; children are
 * found by arithmetic on positions, with no pointers. Node boxes lie in one array, leaves first
 * and root last, with m_levelStart marking the levels. Window queries and removal share walk,
 * while nearest goes through the nodes with a heap. Removal only marks an entry as taken, so
 * positions and node boxes stay as packed until the next pack or clear.
 */
#include "db/PackedRTree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "db/PackedOrder.h"

namespace zk::db {

namespace {

constexpr std::size_t kNodeSize = 16;  // children of a node, entries of a leaf
// Must change together with kNodeSize: walk shifts by it to turn a node's index into entry
// positions.
constexpr unsigned kNodeBits = 4;      // log2(kNodeSize)
// A packed entry's place and Hilbert code share one sortable value.
static_assert(std::is_same_v<SpatialIndex::Key, std::uint64_t>, "keys and sort values share their buffers");

// Puts swapped corners right; the tests below expect min not to exceed max.
Box2 inOrder(const Box2& b) {
    return {std::min(b.minX, b.maxX), std::min(b.minY, b.maxY), std::max(b.minX, b.maxX), std::max(b.minY, b.maxY)};
}

bool meets(const Box2& a, const Box2& b) {
    // Boxes that merely touch at an edge or corner count as meeting.
    return a.minX <= b.maxX && a.maxX >= b.minX && a.minY <= b.maxY && a.maxY >= b.minY;
}

// Whether inner lies in outer, edges included.
bool covers(const Box2& outer, const Box2& inner) {
    return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

void grow(Box2& b, const Box2& by) {
    b.minX = std::min(b.minX, by.minX);
    b.minY = std::min(b.minY, by.minY);
    b.maxX = std::max(b.maxX, by.maxX);
    b.maxY = std::max(b.maxY, by.maxY);
}

// The neutral start for grow: being inside out, it takes on the first box added whole, and adding
// it to another box changes nothing.
constexpr Box2 kNothing{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

double squaredDistance(double x, double y, const Box2& b) {
    // Both stay 0 when the point is inside the box or on its edge.
    double dx = 0.0, dy = 0.0;
    if (x < b.minX) dx = b.minX - x;
    else if (x > b.maxX) dx = x - b.maxX;
    if (y < b.minY) dy = b.minY - y;
    else if (y > b.maxY) dy = y - b.maxY;
    return dx * dx + dy * dy;
}

// Entries of a load, read where they lie.
struct KeySource {
    const std::vector<SpatialIndex::Key>* keys;
    SpatialIndex::BoxOf boxOf;
    // The tree then keeps only keys and asks boxOf again at every look. An entry's box must
    // therefore not change while it is packed, or it no longer fits the node boxes above it.
    static constexpr bool kKeepsBoxes = false;
    std::size_t size() const { return keys->size(); }
    const Box2& box(std::size_t i) const { return boxOf((*keys)[i]); }
    SpatialIndex::Key key(std::size_t i) const { return (*keys)[i]; }
};
struct PairSource {
    const std::vector<std::pair<Box2, SpatialIndex::Key>>* entries;
    // These boxes are copied into the tree next to the keys, so the list may go once pack returns.
    static constexpr bool kKeepsBoxes = true;
    std::size_t size() const { return entries->size(); }
    const Box2& box(std::size_t i) const { return (*entries)[i].first; }
    SpatialIndex::Key key(std::size_t i) const { return (*entries)[i].second; }
};

// What a run of the load's entries holds: how many boxes are accepted, and where their centres lie.
struct RunSpread {
    std::size_t accepted = 0;
    // A run without accepted boxes leaves this as it is and has no effect on the total.
    Box2 centres = kNothing;
};

// Cell of the Hilbert grid for a centre coordinate; halves keep the widest finite spans finite.
std::uint32_t cellOf(double centre, double low, double halfSpan) {
    // When all centres share this coordinate the span is 0, and dividing by it would give NaN;
    // everything goes to cell 0 instead.
    if (!(halfSpan > 0.0)) return 0;
    // For centres from 0 to 10 halfSpan is 5. A centre at 2.5 gives t = 1.25 / 5 = 0.25, hence
    // cell 16383 of 0 to 65535.
    const double t = (centre * 0.5 - low * 0.5) / halfSpan;
    return static_cast<std::uint32_t>(std::clamp(t, 0.0, 1.0) * 65535.0);
}

}  // namespace

// Boxes from boxOf come as the caller has them and are put in order each time; the kept ones were
// ordered by packFrom.
inline Box2 PackedRTree::entryBox(std::size_t at) const { return m_boxOf ? inOrder(m_boxOf(m_keys[at])) : m_boxes[at]; }

bool orderedBox(const Box2& in, Box2& out) {
    // Refuses boxes with an infinite or NaN side, leaving out untouched. packFrom leaves such
    // entries out, so its result can be less than the number given.
    if (!std::isfinite(in.minX) || !std::isfinite(in.minY) || !std::isfinite(in.maxX) || !std::isfinite(in.maxY))
        return false;
    out = inOrder(in);
    return true;
}

double pointBoxDistance(double x, double y, const Box2& b) { return std::sqrt(squaredDistance(x, y, b)); }

void PackedRTree::clear() {
    // Swapping with an empty vector gives the memory back, which clear() on the vector need not
    // do.
    std::vector<Key>().swap(m_keys);
    std::vector<Box2>().swap(m_boxes);
    std::vector<Box2>().swap(m_nodes);
    std::vector<std::size_t>().swap(m_levelStart);
    std::vector<std::uint64_t>().swap(m_taken);
    m_boxOf = nullptr;
    m_live = 0;
}

std::size_t PackedRTree::pack(const std::vector<Key>& keys, SpatialIndex::BoxOf boxOf) {
    return packFrom(KeySource{&keys, boxOf});
}

std::size_t PackedRTree::pack(const std::vector<std::pair<Box2, Key>>& entries) {
    return packFrom(PairSource{&entries});
}

// Sorts the accepted entries by the Hilbert code of their centres (each entry's code and place in
// one value), keeps their keys in that order, then makes the node boxes from the leaves up.
template <class Source>
std::size_t PackedRTree::packFrom(const Source& source) {
    clear();
    const std::size_t n = source.size();
    // An entry's place has to fit the lower 32 bits of its sort value.
    if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("spatial index: too many entries");
    const unsigned threads = threadsFor(n);

    std::vector<RunSpread> runs(threads);
    // First pass: each run counts its accepted boxes and the range of their centres. Several
    // threads may read boxes at once, so boxOf must allow simultaneous calls.
    inParallel(threads, n, [&](unsigned run, std::size_t first, std::size_t last) {
        RunSpread spread;
        Box2 b;
        for (std::size_t i = first; i < last; ++i) {
            if (!orderedBox(source.box(i), b)) continue;
            ++spread.accepted;
            // Halving before adding keeps the centre of very large coordinates from overflowing.
            const double cx = b.minX * 0.5 + b.maxX * 0.5, cy = b.minY * 0.5 + b.maxY * 0.5;
            grow(spread.centres, {cx, cy, cx, cy});
        }
        runs[run] = spread;
    });
    std::vector<std::size_t> runStart(threads + 1, 0);
    Box2 centres = kNothing;
    for (unsigned r = 0; r < threads; ++r) {
        // Running totals give each run its own slice of order: counts of 3, 0 and 5 give starts 0,
        // 3, 3 and an end of 8.
        runStart[r + 1] = runStart[r] + runs[r].accepted;
        grow(centres, runs[r].centres);
    }
    const std::size_t count = runStart[threads];
    // The tree is still cleared here, and the searches take an empty m_nodes as having no entries.
    if (count == 0) return 0;

    const double halfWidth = centres.maxX * 0.5 - centres.minX * 0.5;
    const double halfHeight = centres.maxY * 0.5 - centres.minY * 0.5;
    std::vector<std::uint64_t> order(count);
    // Second pass. It must split the entries as the first did, with the same threads and n, and
    // reject the same boxes; otherwise the runs would write over each other's slices.
    inParallel(threads, n, [&](unsigned run, std::size_t first, std::size_t last) {
        std::size_t at = runStart[run];
        Box2 b;
        for (std::size_t i = first; i < last; ++i) {
            if (!orderedBox(source.box(i), b)) continue;
            const std::uint32_t x = cellOf(b.minX * 0.5 + b.maxX * 0.5, centres.minX, halfWidth);
            const std::uint32_t y = cellOf(b.minY * 0.5 + b.maxY * 0.5, centres.minY, halfHeight);
            // The code in the upper half decides the order, and equal codes fall back on the place
            // in the input.
            order[at++] = (std::uint64_t{hilbertCode(x, y)} << 32) | i;
        }
    });
    // m_keys only lends its memory for merging; what is left in it is overwritten below.
    sortInParallel(order, m_keys, threads);
    m_keys.resize(count);
    if constexpr (Source::kKeepsBoxes) m_boxes.resize(count);
    else m_boxOf = source.boxOf;
    inParallel(threads, count, [&](unsigned, std::size_t first, std::size_t last) {
        for (std::size_t j = first; j < last; ++j) {
            // The lower half of the sort value leads back to the entry in the source.
            const std::size_t i = order[j] & std::numeric_limits<std::uint32_t>::max();
            m_keys[j] = source.key(i);
            if constexpr (Source::kKeepsBoxes) m_boxes[j] = inOrder(source.box(i));
        }
    });
    std::vector<std::uint64_t>().swap(order);

    m_levelStart.push_back(0);
    // Each round divides by sixteen, rounding up, until one node is left. 1000 entries make 63
    // leaves, then 4 nodes, then the root, so m_levelStart is 0, 63, 67, 68.
    for (std::size_t nodes = (count + kNodeSize - 1) / kNodeSize;; nodes = (nodes + kNodeSize - 1) / kNodeSize) {
        m_levelStart.push_back(m_levelStart.back() + nodes);
        if (nodes == 1) break;
    }
    m_nodes.assign(m_levelStart.back(), kNothing);
    // Each leaf is written by one thread only, and min cuts short the last one, which may be
    // partly filled.
    inParallel(threads, levelCount(0), [&](unsigned, std::size_t first, std::size_t last) {
        for (std::size_t node = first; node < last; ++node)
            for (std::size_t j = node * kNodeSize; j < std::min(count, (node + 1) * kNodeSize); ++j)
                grow(m_nodes[node], entryBox(j));
    });
    // Goes upward level by level, since a node's box is made from the finished boxes below it.
    for (std::size_t level = 1; level + 1 < m_levelStart.size(); ++level) {
        const std::size_t below = m_levelStart[level - 1], belowCount = levelCount(level - 1);
        for (std::size_t node = 0; node < levelCount(level); ++node)
            for (std::size_t c = node * kNodeSize; c < std::min(belowCount, (node + 1) * kNodeSize); ++c)
                grow(m_nodes[m_levelStart[level] + node], m_nodes[below + c]);
    }
    m_live = count;
    return count;
}

// Walks down the nodes enter(box) accepts. Entries of an accepted leaf go to
// leaf(first, last, false); those of a whole accepted subtree whole(box) vouches for go to
// leaf(first, last, true). Stops when leaf returns true, and returns whether it did.
template <class Enter, class Whole, class Leaf>
bool PackedRTree::walk(const Enter& enter, const Whole& whole, const Leaf& leaf) const {
    if (m_nodes.empty()) return false;
    struct Item {
        std::size_t level, index;
    };
    // A level holds the children of one node at most at a time, so the stack stays small.
    std::array<Item, kNodeSize * 9> stack;
    std::size_t depth = 0;
    // The last value in m_levelStart is the end of the array, so the root's level is the one two
    // before its size.
    stack[depth++] = {m_levelStart.size() - 2, 0};
    while (depth > 0) {
        const Item it = stack[--depth];
        const Box2& box = m_nodes[m_levelStart[it.level] + it.index];
        if (!enter(box)) continue;
        const bool all = whole(box);
        if (it.level == 0 || all) {
            // A node on level L stands for 16^(L+1) consecutive entries. Node 2 on level 1 covers
            // 512 to 767, so a whole subtree can be reported without visiting its children.
            const std::size_t span = std::size_t{1} << (kNodeBits * (it.level + 1));
            const std::size_t first = it.index * span;
            if (leaf(first, std::min(m_keys.size(), first + span), all)) return true;
            continue;
        }
        const std::size_t firstChild = it.index * kNodeSize;
        // Pushed from last to first, so that the first child is popped first and entries come out
        // in packed order.
        for (std::size_t c = std::min(levelCount(it.level - 1), firstChild + kNodeSize); c-- > firstChild;)
            stack[depth++] = {it.level - 1, c};
    }
    return false;
}

template <class Meets>
void PackedRTree::query(const Box2& window, const Meets& entryMeets, const Visitor& visit) const {
    // Where the window covers a whole node, its entries are inside too and need no test of their
    // own; taken ones must still be left out. visit runs in the middle of the walk, so it must not
    // repack or clear the tree.
    walk([&](const Box2& node) { return meets(node, window); }, [&](const Box2& node) { return covers(window, node); },
         [&](std::size_t first, std::size_t last, bool all) {
             for (std::size_t j = first; j < last; ++j)
                 if (!taken(j) && (all || entryMeets(entryBox(j)))) visit(m_keys[j]);
             return false;
         });
}

void PackedRTree::queryIntersecting(const Box2& window, const Visitor& visit) const {
    query(window, [&](const Box2& b) { return meets(b, window); }, visit);
}

void PackedRTree::queryWithin(const Box2& window, const Visitor& visit) const {
    // Nodes need only meet the window, since one that sticks out can still hold entries that lie
    // within.
    query(window, [&](const Box2& b) { return covers(window, b); }, visit);
}

// Takes out the first live entry with this key and exactly this box, and returns false if there is
// none. The box must have its corners in order and equal the one the entry has now, so with boxOf
// the removal has to come before the object's box changes.
bool PackedRTree::remove(Key key, const Box2& box) {
    return walk([&](const Box2& node) { return covers(node, box); }, [](const Box2&) { return false; },
                [&](std::size_t first, std::size_t last, bool) {
                    for (std::size_t j = first; j < last; ++j) {
                        if (taken(j) || m_keys[j] != key) continue;
                        const Box2 b = entryBox(j);
                        if (b.minX != box.minX || b.minY != box.minY || b.maxX != box.maxX || b.maxY != box.maxY)
                            continue;
                        // The bits are set up at the first removal, one for each entry.
                        if (m_taken.empty()) m_taken.assign((m_keys.size() + 63) / 64, 0);
                        // Entry 70 is bit 6 of word 1.
                        m_taken[j >> 6] |= std::uint64_t{1} << (j & 63);
                        --m_live;
                        return true;
                    }
                    return false;
                });
}

// Adds the live entries after whatever out already holds, with their boxes in order.
void PackedRTree::appendEntries(std::vector<std::pair<Box2, Key>>& out) const {
    for (std::size_t j = 0; j < m_keys.size(); ++j)
        if (!taken(j)) out.emplace_back(entryBox(j), m_keys[j]);
}

// Best first: nodes and entries wait in a heap by their distance, so entries come out nearest first.
void PackedRTree::nearest(double x, double y, double radius, const Box2& reach, std::size_t maxCount,
                          Nearest& out) const {
    out.clear();
    if (m_nodes.empty() || maxCount == 0) return;
    constexpr std::size_t kEntry = std::numeric_limits<std::size_t>::max();
    struct Item {
        double squared;
        std::size_t level, index;  // level kEntry: index is an entry's place
    };
    // The standard heap keeps the largest on top, so the comparison is reversed to bring up the
    // nearest.
    auto farther = [](const Item& a, const Item& b) { return a.squared > b.squared; };
    boost::container::small_vector<Item, 64> heap;  // a pick's few nodes, without a heap allocation
    auto offer = [&](const Box2& b, std::size_t level, std::size_t index) {
        if (!meets(b, reach)) return;
        const double squared = squaredDistance(x, y, b);
        // Comparing the root, not squares, lets a negative radius match nothing, and the negated
        // test also drops a NaN distance.
        if (!(std::sqrt(squared) <= radius)) return;
        heap.push_back({squared, level, index});
        std::push_heap(heap.begin(), heap.end(), farther);
    };
    const std::size_t top = m_levelStart.size() - 2;
    offer(m_nodes[m_levelStart[top]], top, 0);
    while (!heap.empty() && out.size() < maxCount) {
        std::pop_heap(heap.begin(), heap.end(), farther);
        const Item it = heap.back();
        heap.pop_back();
        // A node's box is never farther than what it holds, so once an entry reaches the top
        // nothing still waiting can be nearer.
        if (it.level == kEntry) {
            out.emplace_back(std::sqrt(it.squared), m_keys[it.index]);
        } else if (it.level == 0) {
            for (std::size_t j = it.index * kNodeSize; j < std::min(m_keys.size(), (it.index + 1) * kNodeSize); ++j)
                if (!taken(j)) offer(entryBox(j), kEntry, j);
        } else {
            // Children join the heap with their own distances; those never popped before maxCount
            // is reached are never opened.
            const std::size_t below = m_levelStart[it.level - 1];
            for (std::size_t c = it.index * kNodeSize; c < std::min(levelCount(it.level - 1), (it.index + 1) * kNodeSize);
                 ++c)
                offer(m_nodes[below + c], it.level - 1, c);
        }
    }
}

}  // namespace zk::db
