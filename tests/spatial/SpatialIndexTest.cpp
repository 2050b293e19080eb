#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "db/SpatialIndex.h"

namespace {

using zk::db::Box2;
using zk::db::SpatialIndex;
using Keys = std::set<SpatialIndex::Key>;

Keys crossing(const SpatialIndex& index, const Box2& w)
{
    Keys keys;
    index.queryIntersecting(w, [&](SpatialIndex::Key k) { keys.insert(k); });
    return keys;
}

Keys window(const SpatialIndex& index, const Box2& w)
{
    Keys keys;
    index.queryWithin(w, [&](SpatialIndex::Key k) { keys.insert(k); });
    return keys;
}

std::vector<SpatialIndex::Key> nearest(const SpatialIndex& index, double x, double y, double r, std::size_t n)
{
    std::vector<SpatialIndex::Key> keys;
    index.queryNearest(x, y, r, n, [&](SpatialIndex::Key k) { keys.push_back(k); });
    return keys;
}

TEST(SpatialIndex, InsertRemoveUpdate)
{
    SpatialIndex index;
    const Box2 a{0, 0, 1, 1}, b{5, 5, 6, 6};
    ASSERT_TRUE(index.insert(1, a));
    ASSERT_TRUE(index.insert(2, b));
    ASSERT_TRUE(index.insert(3, a));  // same box, another key
    EXPECT_EQ(index.size(), 3u);
    EXPECT_EQ(crossing(index, {0, 0, 2, 2}), (Keys{1, 3}));

    EXPECT_FALSE(index.remove(1, b));  // not the box it was inserted with
    EXPECT_FALSE(index.remove(9, a));
    EXPECT_TRUE(index.remove(1, a));
    EXPECT_FALSE(index.remove(1, a));
    EXPECT_EQ(crossing(index, {0, 0, 2, 2}), (Keys{3}));

    EXPECT_TRUE(index.update(3, a, {10, 10, 11, 11}));
    EXPECT_TRUE(crossing(index, {0, 0, 2, 2}).empty());
    EXPECT_EQ(crossing(index, {10.5, 10.5, 10.5, 10.5}), (Keys{3}));
    EXPECT_FALSE(index.update(3, a, b));  // stale old box: nothing changes
    EXPECT_EQ(index.size(), 2u);

    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_TRUE(crossing(index, {-1e9, -1e9, 1e9, 1e9}).empty());
}

TEST(SpatialIndex, WindowAndCrossingSelection)
{
    SpatialIndex index;
    index.insert(1, {1, 1, 2, 2});      // inside
    index.insert(2, {3, 3, 6, 4});      // straddles the right edge
    index.insert(3, {7, 7, 8, 8});      // outside
    index.insert(4, {0, 0, 5, 5});      // exactly the window: edges count as inside
    index.insert(5, {5, 1, 7, 2});      // touches the right edge from outside
    index.insert(6, {-1, -1, 6, 6});    // encloses the window
    const Box2 w{0, 0, 5, 5};
    EXPECT_EQ(window(index, w), (Keys{1, 4}));
    EXPECT_EQ(crossing(index, w), (Keys{1, 2, 4, 5, 6}));
    // A window dragged from right to left is the same window.
    EXPECT_EQ(window(index, {5, 5, 0, 0}), (Keys{1, 4}));
}

TEST(SpatialIndex, DegenerateBoxes)
{
    SpatialIndex index;
    index.insert(1, {2, 2, 2, 2});    // a point
    index.insert(2, {0, 3, 10, 3});   // a horizontal line
    index.insert(3, {4, 0, 4, 10});   // a vertical line
    index.insert(4, {9, 1, 8, 0});    // corners given backwards
    EXPECT_EQ(crossing(index, {2, 2, 2, 2}), (Keys{1}));  // point window on a point box
    EXPECT_EQ(crossing(index, {1, 2.5, 5, 3.5}), (Keys{2, 3}));
    EXPECT_EQ(window(index, {0, 3, 10, 3}), (Keys{2}));   // a line lies within itself
    EXPECT_EQ(window(index, {1, 1, 3, 3}), (Keys{1}));
    EXPECT_EQ(crossing(index, {8.5, 0.5, 8.5, 0.5}), (Keys{4}));
    EXPECT_TRUE(index.remove(4, {8, 0, 9, 1}));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(index.insert(7, {nan, 0, 1, 1}));
    EXPECT_FALSE(index.insert(8, {0, 0, inf, 1}));
    EXPECT_EQ(index.size(), 3u);
    EXPECT_TRUE(crossing(index, {nan, 0, 1, 1}).empty());
}

TEST(SpatialIndex, NearestWithinRadius)
{
    SpatialIndex index;
    index.insert(1, {10, 0, 11, 1});   // 10 away from the origin
    index.insert(2, {3, 0, 3, 0});     // 3 away
    index.insert(3, {-1, -1, 1, 1});   // contains the origin: 0 away
    index.insert(4, {0, 5, 0, 5});     // 5 away
    EXPECT_EQ(nearest(index, 0, 0, 20, 10), (std::vector<SpatialIndex::Key>{3, 2, 4, 1}));
    EXPECT_EQ(nearest(index, 0, 0, 4, 10), (std::vector<SpatialIndex::Key>{3, 2}));
    EXPECT_EQ(nearest(index, 0, 0, 20, 2), (std::vector<SpatialIndex::Key>{3, 2}));
    EXPECT_EQ(nearest(index, 20, 20, 1, 10), (std::vector<SpatialIndex::Key>{}));
    EXPECT_TRUE(nearest(index, 0, 0, -1, 10).empty());
    EXPECT_TRUE(nearest(index, 0, 0, 20, 0).empty());
    EXPECT_TRUE(nearest(SpatialIndex(), 0, 0, 20, 5).empty());
}

// Boxes of the keyed bulk load: key k's box is entry k.
const std::vector<std::pair<Box2, SpatialIndex::Key>>* g_boxes = nullptr;
const Box2& boxOfKey(SpatialIndex::Key k) { return (*g_boxes)[k].first; }

// Bulk-loaded (from pairs or from keys) and incrementally built indexes answer like a plain
// scan of the boxes.
TEST(SpatialIndex, AgreesWithABruteForceScan)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 1000), size(0, 30);
    std::vector<std::pair<Box2, SpatialIndex::Key>> entries;
    for (SpatialIndex::Key k = 0; k < 3000; ++k) {
        const double x = pos(rng), y = pos(rng);
        // Every fifth box is a point or a flat line.
        const double w = k % 5 == 0 ? 0.0 : size(rng), h = k % 10 == 0 ? 0.0 : size(rng);
        entries.push_back({{x, y, x + w, y + h}, k});
    }
    SpatialIndex bulk, incremental, byKey;
    EXPECT_EQ(bulk.bulkLoad(entries), entries.size());
    std::vector<SpatialIndex::Key> keys;
    for (const auto& e : entries)
        keys.push_back(e.second);
    g_boxes = &entries;
    EXPECT_EQ(byKey.bulkLoad(keys, boxOfKey), entries.size());
    for (const auto& [box, key] : entries)
        incremental.insert(key, box);
    // Take out a third of them again.
    std::vector<bool> live(entries.size(), true);
    for (std::size_t i = 0; i < entries.size(); i += 3) {
        ASSERT_TRUE(incremental.remove(entries[i].second, entries[i].first));
        live[i] = false;
    }

    for (int q = 0; q < 200; ++q) {
        const double x = pos(rng), y = pos(rng), s = size(rng) * 5;
        const Box2 w{x, y, x + s, y + s};
        Keys expectCross, expectWithin, expectCrossLive;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Box2& b = entries[i].first;
            const bool hits = b.minX <= w.maxX && b.maxX >= w.minX && b.minY <= w.maxY && b.maxY >= w.minY;
            const bool inside = b.minX >= w.minX && b.maxX <= w.maxX && b.minY >= w.minY && b.maxY <= w.maxY;
            if (hits)
                expectCross.insert(entries[i].second);
            if (inside)
                expectWithin.insert(entries[i].second);
            if (hits && live[i])
                expectCrossLive.insert(entries[i].second);
        }
        ASSERT_EQ(crossing(bulk, w), expectCross);
        ASSERT_EQ(window(bulk, w), expectWithin);
        ASSERT_EQ(crossing(byKey, w), expectCross);
        ASSERT_EQ(window(byKey, w), expectWithin);
        ASSERT_EQ(crossing(incremental, w), expectCrossLive);
    }

    // Loading again replaces the content.
    EXPECT_EQ(bulk.bulkLoad({{{0, 0, 1, 1}, 42}, {{std::nan(""), 0, 1, 1}, 43}}), 1u);
    EXPECT_EQ(crossing(bulk, {-1e6, -1e6, 1e6, 1e6}), (Keys{42}));
    entries[1].first.maxY = std::numeric_limits<double>::infinity();
    EXPECT_EQ(byKey.bulkLoad({0, 1, 2}, boxOfKey), 2u);
    EXPECT_EQ(crossing(byKey, {-1e6, -1e6, 1e6, 1e6}), (Keys{0, 2}));
}

// Entries inserted one by one wait until the index is next read or changed, then are either
// inserted into the tree or packed with it: every way must find exactly what is there.
TEST(SpatialIndex, EntriesAddedInRunsAreFoundWhateverTheRunsSize)
{
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(0, 1000), size(0, 20);
    std::vector<std::pair<Box2, SpatialIndex::Key>> entries;
    auto makeEntry = [&](SpatialIndex::Key k) {
        const double x = pos(rng), y = pos(rng);
        entries.push_back({{x, y, x + size(rng), y + size(rng)}, k});
    };
    for (SpatialIndex::Key k = 0; k < 1000; ++k)
        makeEntry(k);
    SpatialIndex index;
    index.bulkLoad(entries);
    auto check = [&](int queries) {
        ASSERT_EQ(index.size(), entries.size());
        for (int q = 0; q < queries; ++q) {
            const double x = pos(rng), y = pos(rng), s = 100;
            const Box2 w{x, y, x + s, y + s};
            Keys cross, within;
            for (const auto& [b, k] : entries) {
                if (b.minX <= w.maxX && b.maxX >= w.minX && b.minY <= w.maxY && b.maxY >= w.minY)
                    cross.insert(k);
                if (b.minX >= w.minX && b.maxX <= w.maxX && b.minY >= w.minY && b.maxY <= w.maxY)
                    within.insert(k);
            }
            ASSERT_EQ(crossing(index, w), cross);
            ASSERT_EQ(window(index, w), within);
        }
    };
    SpatialIndex::Key next = 1000;
    // Runs smaller than the tree are inserted; a run as large as it is packed with it.
    for (int run : {1, 10, 400, 3000, 7}) {
        for (int i = 0; i < run; ++i) {
            makeEntry(next);
            ASSERT_TRUE(index.insert(next, entries.back().first));
            ++next;
        }
        check(20);
    }
    // Entries still waiting can be moved and taken out, and a pick finds them.
    makeEntry(next);
    index.insert(next, entries.back().first);
    const Box2 moved{5000, 5000, 5001, 5001};
    ASSERT_TRUE(index.update(next, entries.back().first, moved));
    entries.back().first = moved;
    EXPECT_EQ(nearest(index, 5000.5, 5000.5, 1.0, 4), (std::vector<SpatialIndex::Key>{next}));
    makeEntry(next + 1);
    index.insert(next + 1, entries.back().first);
    ASSERT_TRUE(index.remove(next + 1, entries.back().first));
    entries.pop_back();
    check(20);
    // Loading and clearing drop what waits.
    index.insert(99999, {1, 1, 2, 2});
    index.bulkLoad({{{0, 0, 1, 1}, 7}});
    EXPECT_EQ(crossing(index, {-1e6, -1e6, 1e6, 1e6}), (Keys{7}));
    index.insert(99999, {1, 1, 2, 2});
    index.clear();
    EXPECT_TRUE(index.empty());
    EXPECT_TRUE(crossing(index, {-1e6, -1e6, 1e6, 1e6}).empty());
}

}  // namespace
