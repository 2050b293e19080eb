/*
 * Pins down the growable array and the ADS-style point functions with small literal values. The
 * array tests push one array through a run of edits, so an expectation depends on the steps before
 * it and their order matters. The point tests check that raw double arrays and geometry classes
 * agree on the same numbers, and that angles are taken in the XY plane while distances use all
 * three axes.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>
#include <vector>

#include "ge/AcArray.h"
#include "ge/AcGeAds.h"
#include "ge/AcGeArrays.h"

namespace {

constexpr double pi = std::numbers::pi;

std::vector<int> items(const AcGeIntArray& a) { return {a.begin(), a.end()}; }

TEST(AcArray, EditingKeepsOrder)
{
    AcGeIntArray a(0, 8);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.append(1), 0);
    EXPECT_EQ(a.append(2), 1);
    EXPECT_EQ(a.append(1), 2);
    // The second insert runs at index 4: C++17 evaluates the first insertAt before a.length(), and
    // an index equal to the length appends.
    a.insertAt(0, 9).insertAt(a.length(), 7);
    EXPECT_EQ(items(a), (std::vector<int>{9, 1, 2, 1, 7}));

    EXPECT_TRUE(a.remove(1));
    EXPECT_EQ(items(a), (std::vector<int>{9, 2, 1, 7}));
    EXPECT_FALSE(a.remove(5));
    a.removeFirst().removeLast();
    EXPECT_EQ(items(a), (std::vector<int>{2, 1}));
    a.setAt(0, 4).reverse();
    EXPECT_EQ(items(a), (std::vector<int>{1, 4}));
    EXPECT_EQ(a.first(), 1);
    EXPECT_EQ(a.last(), 4);

    AcGeIntArray b;
    b.append(5);
    a.append(b);
    EXPECT_EQ(items(a), (std::vector<int>{1, 4, 5}));
    a.removeAll();
    EXPECT_EQ(a.length(), 0);
}

TEST(AcArray, FindFromAStartIndex)
{
    const AcGeIntArray a{3, 5, 3, 8};
    int at = -1;
    EXPECT_TRUE(a.find(3, at));
    EXPECT_EQ(at, 0);
    EXPECT_TRUE(a.find(3, at, 1));
    EXPECT_EQ(at, 2);
    EXPECT_FALSE(a.find(5, at, 2));
    // A failed search leaves the index alone; it is still 2 from the previous hit.
    EXPECT_EQ(at, 2);
    EXPECT_TRUE(a.contains(8));
    EXPECT_FALSE(a.contains(4));
    EXPECT_EQ(a.find(8), 3);
    EXPECT_EQ(a.find(9), -1);
}

TEST(AcArray, LengthsAndBounds)
{
    AcGeDoubleArray a(16, 4);
    EXPECT_GE(a.physicalLength(), 16);
    EXPECT_EQ(a.growLength(), 4);
    a.setLogicalLength(3);
    EXPECT_EQ(a.logicalLength(), 3);
    EXPECT_EQ(a[2], 0.0);
    a.asArrayPtr()[1] = 2.5;
    EXPECT_EQ(a.at(1), 2.5);
    // Cutting the capacity below the length drops elements: three become one.
    a.setPhysicalLength(1);
    EXPECT_EQ(a.length(), 1);

    EXPECT_THROW(a.at(1), std::out_of_range);
    EXPECT_THROW(a.at(-1), std::out_of_range);
    EXPECT_THROW(a.removeAt(5), std::out_of_range);
    // With one element left, an insert is possible at index 0 or 1 but not at 3.
    EXPECT_THROW(a.insertAt(3, 1.0), std::out_of_range);
    AcGeDoubleArray empty;
    EXPECT_THROW(empty.last(), std::out_of_range);
}

TEST(GeAds, PointsShareStorageWithAdsPoints)
{
    AcGePoint3d p(1, 2, 3);
    double* raw = asDblArray(p);
    raw[Z] = 9.0;
    EXPECT_EQ(p.z, 9.0);
    const ads_point q = {4, 5, 6};
    EXPECT_EQ(asPnt3d(q), AcGePoint3d(4, 5, 6));
    EXPECT_EQ(asVec3d(q), AcGeVector3d(4, 5, 6));
}

TEST(GeAds, AngleDistancePolar)
{
    const ads_point o = {1, 1, 0};
    struct Case {
        ads_point to;
        double angle;
    } cases[] = {{{2, 1, 0}, 0.0}, {{1, 2, 5}, pi / 2}, {{0, 1, 0}, pi}, {{1, 0, 0}, 3 * pi / 2}, {{2, 0, 0}, 7 * pi / 4}};
    // The 5 in {1, 2, 5} does not change the result, and angles run counter-clockwise from 0
    // towards 2 pi.
    for (const Case& c : cases)
        EXPECT_NEAR(acutAngle(o, c.to), c.angle, 1e-12);

    const ads_point a = {0, 0, 0}, b = {1, 2, 2};
    EXPECT_DOUBLE_EQ(acutDistance(a, b), 3.0);

    ads_point p = {1, 1, 7};
    acutPolar(p, pi / 2, 2.0, p);  // result may be the input point
    EXPECT_NEAR(p[X], 1.0, 1e-12);
    EXPECT_NEAR(p[Y], 3.0, 1e-12);
    EXPECT_EQ(p[Z], 7.0);
}

}  // namespace
