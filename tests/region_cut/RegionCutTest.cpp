#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <vector>
#include "ArxBase/RegionCut.h"
#include "ge/Bulge.h"

namespace {

using zk::support::Outline;
using zk::support::PolylinePiece;
using zk::support::PolylineShape;
using zk::support::VertexWidths;

PolylineShape shape(std::vector<AcGePoint3d> points, std::vector<double> bulges = {}, bool closed = false) {
    PolylineShape s;
    s.points = std::move(points);
    s.bulges = bulges.empty() ? std::vector<double>(s.points.size(), 0.0) : std::move(bulges);
    s.closed = closed;
    return s;
}

Outline square() { return Outline::fromShape(shape({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}})); }

// A U open at the top: its arms x 0..10 and 20..30, joined below y = 2.
Outline letterU() {
    return Outline::fromShape(
        shape({{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {20, 10, 0}, {20, 2, 0}, {10, 2, 0}, {10, 10, 0}, {0, 10, 0}}));
}

std::vector<PolylinePiece> cut(const PolylineShape& s, const Outline& o, VertexWidths w = {}) {
    return zk::support::piecesInside(s, w, o);
}

void expectPoints(const PolylinePiece& piece, const std::vector<AcGePoint3d>& wanted) {
    ASSERT_EQ(piece.points.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_NEAR(piece.points[i].x, wanted[i].x, 1e-9) << "vertex " << i;
        EXPECT_NEAR(piece.points[i].y, wanted[i].y, 1e-9) << "vertex " << i;
        EXPECT_NEAR(piece.points[i].z, wanted[i].z, 1e-9) << "vertex " << i;
    }
    EXPECT_EQ(piece.bulges.size(), wanted.size());
    EXPECT_EQ(piece.startWidths.size(), wanted.size());
    EXPECT_EQ(piece.endWidths.size(), wanted.size());
}

TEST(RegionCut, StraightPolylinesGiveTheirInsideParts) {
    struct Case {
        const char* what;
        PolylineShape line;
        std::vector<std::vector<AcGePoint3d>> pieces;
    } cases[] = {
        {"through between two vertices", shape({{-5, 5, 0}, {15, 5, 0}}), {{{0, 5, 0}, {10, 5, 0}}}},
        {"wholly inside", shape({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}}), {{{2, 2, 0}, {8, 2, 0}, {8, 8, 0}}}},
        {"wholly outside", shape({{12, 2, 0}, {18, 8, 0}}), {}},
        {"leaves and comes back", shape({{2, 5, 0}, {15, 5, 0}, {15, 8, 0}, {5, 8, 0}}),
         {{{2, 5, 0}, {10, 5, 0}}, {{10, 8, 0}, {5, 8, 0}}}},
        // The second vertex lies on the boundary: no vertex is lost and the piece starts there.
        {"enters at a vertex on the edge", shape({{-5, 5, 0}, {0, 5, 0}, {5, 6, 0}, {5, 15, 0}}),
         {{{0, 5, 0}, {5, 6, 0}, {5, 10, 0}}}},
        {"touches the corner from outside", shape({{-5, 5, 0}, {0, 10, 0}, {-5, 15, 0}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pieces = cut(c.line, square());
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) {
            expectPoints(pieces[i], c.pieces[i]);
            for (double b : pieces[i].bulges) EXPECT_EQ(b, 0.0);
            EXPECT_FALSE(pieces[i].closed);
        }
    }
}

TEST(RegionCut, ConcaveBoundaryGivesEveryInsidePartInOrder) {
    // One segment crosses the U four times; the second runs back across both arms.
    const auto pieces = cut(shape({{-5, 5, 0}, {35, 5, 0}, {35, 8, 0}, {-5, 8, 0}}), letterU());
    ASSERT_EQ(pieces.size(), 4u);
    expectPoints(pieces[0], {{0, 5, 0}, {10, 5, 0}});
    expectPoints(pieces[1], {{20, 5, 0}, {30, 5, 0}});
    expectPoints(pieces[2], {{30, 8, 0}, {20, 8, 0}});
    expectPoints(pieces[3], {{10, 8, 0}, {0, 8, 0}});
}

TEST(RegionCut, ArcSegmentsAreCutOnTheArc) {
    // Half a circle about (5, 5), radius 7, clockwise from (5, -2) round the left to (5, 12):
    // inside the square between its crossings of y = 0 and x = 0, and of x = 0 and y = 10.
    const double r = 7.0, d = std::sqrt(24.0);
    const auto pieces = cut(shape({{5, -2, 0}, {5, 12, 0}}, {-1.0, 0.0}), square());
    ASSERT_EQ(pieces.size(), 2u);
    expectPoints(pieces[0], {{5 - d, 0, 0}, {0, 5 - d, 0}});
    expectPoints(pieces[1], {{0, 5 + d, 0}, {5 - d, 10, 0}});
    for (const PolylinePiece& p : pieces) {
        // The part's own bulge keeps it on the circle, turning the same way.
        EXPECT_LT(p.bulges[0], 0.0);
        const AcGePoint2d a(p.points[0].x, p.points[0].y), e(p.points[1].x, p.points[1].y);
        for (double t : {0.25, 0.5, 0.75})
            EXPECT_NEAR(zk::ge::segmentPointAt(a, e, p.bulges[0], t).distanceTo(AcGePoint2d(5, 5)), r, 1e-9);
        EXPECT_EQ(p.bulges[1], 0.0);
    }
}

TEST(RegionCut, WidthsAndHeightsAreTakenAtTheCut) {
    // Width 0 to 2 along the first segment, 4 to 4 along the second; z 0 to 20 (a 3D line).
    const PolylineShape s = shape({{-10, 5, 0}, {10, 5, 20}, {10, 20, 20}});
    const auto pieces = cut(s, square(), VertexWidths{{0, 4, 0}, {2, 4, 0}});
    ASSERT_EQ(pieces.size(), 1u);
    expectPoints(pieces[0], {{0, 5, 10}, {10, 5, 20}, {10, 10, 20}});
    EXPECT_NEAR(pieces[0].startWidths[0], 1.0, 1e-12);
    EXPECT_NEAR(pieces[0].endWidths[0], 2.0, 1e-12);
    EXPECT_NEAR(pieces[0].startWidths[1], 4.0, 1e-12);
    EXPECT_NEAR(pieces[0].endWidths[1], 4.0, 1e-12);
    EXPECT_EQ(pieces[0].startWidths[2], 0.0);
}

TEST(RegionCut, ClosedPolylinesAreOnePieceThroughTheirFirstVertex) {
    // A closed square from (5, 5) around (5..15, 5..15): the part inside runs from the cut on
    // its closing segment, through its first vertex, to the cut on its first segment.
    const auto crossing = cut(shape({{5, 5, 0}, {15, 5, 0}, {15, 15, 0}, {5, 15, 0}}, {}, true), square());
    ASSERT_EQ(crossing.size(), 1u);
    expectPoints(crossing[0], {{5, 10, 0}, {5, 5, 0}, {10, 5, 0}});
    EXPECT_FALSE(crossing[0].closed);

    const auto inside = cut(shape({{2, 2, 0}, {8, 2, 0}, {8, 8, 0}}, {0.3, 0, 0}, true), square());
    ASSERT_EQ(inside.size(), 1u);
    expectPoints(inside[0], {{2, 2, 0}, {8, 2, 0}, {8, 8, 0}});
    EXPECT_TRUE(inside[0].closed);
    EXPECT_EQ(inside[0].bulges[0], 0.3);
}

}  // namespace
