// The places of a label and what covers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "module/points/LabelGeometry.h"

namespace {

using zk::db::Box2;

TEST(LabelGeometry, CandidatesGoUpRightFirstWithTheShortLeader) {
    const auto c = annotationCandidates(0, 0, {4.0, 4.0 / 6.0, 30.0});
    ASSERT_EQ(c.size(), 100u);
    EXPECT_GT(c[0].kneeX, 0);
    EXPECT_GT(c[0].kneeY, 0);
    EXPECT_NEAR(c[0].endX - c[0].kneeX, 30.0, 1e-12);
    EXPECT_NEAR(c[0].kneeX, c[0].kneeY, 1e-12);  // at 45 degrees
    EXPECT_LT(c[0].kneeX, c[5].kneeX);  // the longer leader after the five slopes
    EXPECT_LT(c[25].endX, c[25].kneeX);  // then up-left, the text line to the left
    EXPECT_LT(c[50].kneeY, 0);          // then down-right
    for (const auto& a : c) {
        // The box holds both texts about the text line, with a little room at the ends.
        EXPECT_LT(a.textBox.minX, std::min(a.kneeX, a.endX));
        EXPECT_GT(a.textBox.maxX, std::max(a.kneeX, a.endX));
        EXPECT_LE(a.textBox.minY, a.kneeY - 4.0 - 4.0 / 6.0);
        EXPECT_GE(a.textBox.maxY, a.kneeY + 4.0 + 4.0 / 6.0);
        EXPECT_LT(a.textBox.maxY - a.textBox.minY, 2 * (4.0 + 4.0 / 6.0) + 1.0);
        EXPECT_EQ(a.leader.x1, 0);
        EXPECT_EQ(a.leader.x2, a.kneeX);
        const Box2 w = candidateWindow(0, 0, {4.0, 4.0 / 6.0, 30.0}, 10.0);
        EXPECT_TRUE(w.minX <= a.textBox.minX && a.textBox.maxX <= w.maxX && w.minY <= a.textBox.minY &&
                    a.textBox.maxY <= w.maxY);
    }
}

TEST(LabelGeometry, CoverCountsBoxAreaAndSegmentsInside) {
    const Box2 label{0, 0, 10, 2};
    LabelObstacles o;
    EXPECT_EQ(coveredArea(label, o), 0.0);
    o.boxes.push_back({8, 1, 20, 20});        // 2 x 1 inside
    o.boxes.push_back({10, 0, 12, 2});        // touching only
    o.segments.push_back({5, -5, 5, 5});      // 2 long inside, times the height 2
    o.segments.push_back({-5, 3, 15, 3});     // above
    EXPECT_NEAR(coveredArea(label, o), 2.0 + 4.0, 1e-12);
    // The leader runs through the first box from (8, 8) to (10, 10).
    EXPECT_NEAR(coveredLength({0, 0, 10, 10}, o, 0.5), 0.5 * std::hypot(2.0, 2.0), 1e-9);
}

TEST(LabelGeometry, LeadersCrossLinesAwayFromTheirPoint) {
    LabelObstacles o;
    o.segments.push_back({-5, -1, 5, 1});    // through the point itself: no crossing
    o.segments.push_back({0, 5, 10, 5});     // across the leader
    o.segments.push_back({20, 0, 20, 10});   // beyond its end
    o.segments.push_back({0, 1, 10, 11});    // alongside it
    EXPECT_EQ(leaderCrossings({0, 0, 10, 10}, o), 1);
    EXPECT_EQ(leaderCrossings({0, 0, -10, 10}, o), 0);  // the line at y 5 ends before it
}

TEST(LabelGeometry, CheapestTakesTheFirstOfEqualCosts) {
    EXPECT_EQ(cheapestCandidate({3, 0, 0, 1}), 1u);
    EXPECT_EQ(cheapestCandidate({0, 0}), 0u);
    EXPECT_EQ(cheapestCandidate({5, 4, 4.5}), 1u);
}

TEST(LabelGeometry, NamesGoBesideThePoint) {
    const auto n = nameCandidates(0, 0, 8, 4);
    ASSERT_EQ(n.size(), 8u);
    EXPECT_EQ(n[0].minX, 2);  // right, half a height away
    EXPECT_EQ(n[1].maxX, -2);
    EXPECT_EQ(n[0].maxY - n[0].minY, 4);
    for (const Box2& b : n) EXPECT_FALSE(b.minX < 0 && 0 < b.maxX && b.minY < 0 && 0 < b.maxY);
}

}  // namespace
