// The index against a plain scan of what it should hold, through loads, inserts, removals and
// moves mixed with every kind of query.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "db/SpatialIndex.h"

namespace {

using zk::db::Box2;
using zk::db::SpatialIndex;
using Key = SpatialIndex::Key;

// The boxes the keyed load reads: key k's box is slot k, as a drawing keeps them.
std::vector<Box2> g_slots;
const Box2& slotBox(Key k) { return g_slots[k]; }

Box2 ordered(const Box2& b) {
    return {std::min(b.minX, b.maxX), std::min(b.minY, b.maxY), std::max(b.minX, b.maxX), std::max(b.minY, b.maxY)};
}
bool finite(const Box2& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}
double distanceTo(double x, double y, const Box2& b) {
    const double dx = std::max({b.minX - x, 0.0, x - b.maxX}), dy = std::max({b.minY - y, 0.0, y - b.maxY});
    return std::sqrt(dx * dx + dy * dy);
}

struct Case {
    const char* name;
    std::size_t loaded;  // entries of the first load
    bool byKey;          // loaded from keys and slots, else from (box, key) pairs
    double spread;       // side of the square the boxes lie in
    double outliers;     // share of boxes put a million spreads away
    int rounds, editsPerRound, queriesPerRound;
};

class Model {
public:
    Model(const Case& c, unsigned seed) : m_case(c), m_rng(seed) {}

    // A box of the case's spread: some points and flat lines, some with corners given backwards,
    // some the same as one given before, a few with a NaN or infinite coordinate.
    Box2 makeBox(bool mayRefuse) {
        const double roll = unit(m_rng);
        if (!m_made.empty() && roll < 0.1) return m_made[pick(m_made.size())];
        if (mayRefuse && roll < 0.13) {
            Box2 b{1, 1, 2, 2};
            (roll < 0.115 ? b.minY : b.maxX) =
                roll < 0.12 ? std::numeric_limits<double>::quiet_NaN() : -std::numeric_limits<double>::infinity();
            return b;
        }
        double x = unit(m_rng) * m_case.spread, y = unit(m_rng) * m_case.spread;
        if (unit(m_rng) < m_case.outliers) x += m_case.spread * 1e6 * (unit(m_rng) < 0.5 ? -1 : 1);
        const double size = m_case.spread / 50;
        const double w = roll < 0.25 ? 0.0 : unit(m_rng) * size, h = roll < 0.35 ? 0.0 : unit(m_rng) * size;
        Box2 b = roll < 0.45 ? Box2{x + w, y + h, x, y} : Box2{x, y, x + w, y + h};
        m_made.push_back(b);
        return b;
    }

    void load(SpatialIndex& index) {
        std::vector<std::pair<Box2, Key>> pairs;
        std::vector<Key> keys;
        g_slots.clear();
        for (Key k = 0; k < m_case.loaded; ++k) {
            const Box2 b = makeBox(true);
            g_slots.push_back(b);
            keys.push_back(k);
            pairs.emplace_back(b, k);
            if (!m_case.byKey && unit(m_rng) < 0.05) pairs.emplace_back(b, k);  // the same entry twice
        }
        for (const auto& [b, k] : pairs)
            if (finite(b)) m_live.emplace_back(b, k);
        const std::size_t packed = m_case.byKey ? index.bulkLoad(keys, slotBox) : index.bulkLoad(pairs);
        ASSERT_EQ(packed, m_live.size());
        m_nextKey = m_case.loaded;
    }

    // One random change, made to the index and to the model alike.
    void edit(SpatialIndex& index) {
        const double roll = unit(m_rng);
        if (roll < 0.3 || m_live.empty()) {
            const Box2 b = makeBox(true);
            const Key k = m_nextKey++;
            g_slots.push_back(b);
            ASSERT_EQ(index.insert(k, b), finite(b));
            if (finite(b)) m_live.emplace_back(b, k);
            return;
        }
        const std::size_t at = pick(m_live.size());
        // The box as the caller gave it (corners maybe backwards) is what it gives back.
        const auto [given, key] = m_live[at];
        if (roll < 0.55) {
            ASSERT_TRUE(index.remove(key, given));
            m_live[at] = m_live.back();
            m_live.pop_back();
        } else if (roll < 0.6) {
            Box2 wrong = ordered(given);
            wrong.maxX += m_case.spread;
            ASSERT_FALSE(index.remove(key, wrong));
        } else {
            const Box2 moved = makeBox(roll > 0.95);
            ASSERT_EQ(index.update(key, given, moved), finite(moved));
            if (!finite(moved)) return;
            m_live[at].first = moved;
            // The caller's box changes only once the index has been told.
            g_slots[key] = moved;
        }
    }

    void checkQueries(const SpatialIndex& index) {
        ASSERT_EQ(index.size(), m_live.size());
        for (int q = 0; q < m_case.queriesPerRound; ++q) {
            const double x = unit(m_rng) * m_case.spread, y = unit(m_rng) * m_case.spread;
            const double side = unit(m_rng) * m_case.spread / 4;
            const Box2 w = unit(m_rng) < 0.5 ? Box2{x, y, x + side, y + side} : Box2{x + side, y + side, x, y};
            const Box2 ow = ordered(w);
            std::vector<Key> crossing, within, gotCrossing, gotWithin;
            for (const auto& [given, k] : m_live) {
                const Box2 b = ordered(given);
                if (b.minX <= ow.maxX && b.maxX >= ow.minX && b.minY <= ow.maxY && b.maxY >= ow.minY) crossing.push_back(k);
                if (b.minX >= ow.minX && b.maxX <= ow.maxX && b.minY >= ow.minY && b.maxY <= ow.maxY) within.push_back(k);
            }
            index.queryIntersecting(w, [&](Key k) { gotCrossing.push_back(k); });
            index.queryWithin(w, [&](Key k) { gotWithin.push_back(k); });
            for (auto* keys : {&crossing, &within, &gotCrossing, &gotWithin}) std::sort(keys->begin(), keys->end());
            ASSERT_EQ(gotCrossing, crossing) << "window " << ow.minX << "," << ow.minY << " side " << side;
            ASSERT_EQ(gotWithin, within);
            checkNearest(index, x, y, side / 4, q % 4 == 0 ? 1 : q % 4 == 1 ? 3 : q % 4 == 2 ? 8 : 1'000'000);
        }
    }

    void checkNearest(const SpatialIndex& index, double x, double y, double radius, std::size_t count) {
        std::vector<std::pair<double, Key>> near;  // what lies within the radius, nearest first
        for (const auto& [b, k] : m_live)
            if (const double d = distanceTo(x, y, ordered(b)); d <= radius) near.emplace_back(d, k);
        std::sort(near.begin(), near.end());
        std::vector<Key> got;
        index.queryNearest(x, y, radius, count, [&](Key k) { got.push_back(k); });
        ASSERT_EQ(got.size(), std::min(near.size(), count));
        // Nearest first; ties may come in any order, but each entry once.
        std::vector<bool> used(near.size(), false);
        for (std::size_t i = 0; i < got.size(); ++i) {
            std::size_t j = 0;
            while (j < near.size() && (used[j] || near[j].second != got[i] || near[j].first != near[i].first)) ++j;
            ASSERT_LT(j, near.size()) << "candidate " << i << " is not the " << i << "th nearest";
            used[j] = true;
        }
    }

private:
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }

    const Case& m_case;
    std::mt19937_64 m_rng;
    std::uniform_real_distribution<double> unit{0.0, 1.0};
    std::vector<Box2> m_made;
    std::vector<std::pair<Box2, Key>> m_live;  // boxes as given
    Key m_nextKey = 0;
};

class SpatialIndexAgreement : public ::testing::TestWithParam<Case> {};

TEST_P(SpatialIndexAgreement, AnswersAsAScanOfWhatItHolds) {
    const Case& c = GetParam();
    Model model(c, 17);
    SpatialIndex index;
    model.load(index);
    ASSERT_NO_FATAL_FAILURE(model.checkQueries(index));
    for (int round = 0; round < c.rounds; ++round) {
        for (int e = 0; e < c.editsPerRound; ++e) ASSERT_NO_FATAL_FAILURE(model.edit(index));
        ASSERT_NO_FATAL_FAILURE(model.checkQueries(index));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpatialIndexAgreement,
    ::testing::Values(
        // name, loaded, by key, spread, outliers, rounds, edits a round, queries a round
        Case{"KeyedLoad", 3000, true, 1000.0, 0.0, 6, 300, 30},
        Case{"PairsWithDuplicates", 3000, false, 1000.0, 0.0, 6, 300, 30},
        Case{"ClusterAndFarOutliers", 2000, true, 1.0, 0.01, 4, 200, 30},
        Case{"HugeCoordinates", 1500, true, 1e300, 0.0, 4, 200, 20},
        Case{"OneLeaf", 10, true, 100.0, 0.0, 8, 5, 20},
        // Nothing loaded: the runs of inserts are packed, then added to.
        Case{"InsertsOnly", 0, false, 1000.0, 0.0, 6, 400, 20},
        // Enough moves and inserts for the entries added since the load to be packed again.
        Case{"ManyEditsPackedAgain", 20000, true, 1000.0, 0.0, 3, 5000, 10},
        // Large enough to be packed on several threads.
        Case{"ManyEntries", 300'000, true, 100000.0, 0.0, 2, 500, 6}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
