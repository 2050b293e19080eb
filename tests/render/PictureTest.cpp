// Pictures of drawings made in code: colours by index, layer and block, layers that are off
// or frozen, line weights, fills, arcs, the window, and geometry far outside it.
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include "PictureFixture.h"
#include "db/AcDbArc.h"
#include "db/AcDbBlockReference.h"
#include "db/AcDbCircle.h"
#include "db/AcDbHatch.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbRay.h"

namespace zk::render::test {
namespace {

constexpr double kPi = std::numbers::pi;
const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// World 0..100 x 0..75 on 400 x 300 pixels: 4 pixels a unit.
ViewTransform standardView() { return ViewTransform(Window{0, 0, 100, 75}, 400, 300); }

// The line belongs to no database yet; addToModelSpace or addBlock takes it over.
AcDbLine* line(double x0, double y0, double x1, double y1) {
    return new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

AcDbEntity* onLayer(AcDbEntity* e, AcDbObjectId layer) {
    e->setLayer(layer);
    return e;
}

// Places each colour source on a row of its own and probes one point on each. Colour indexes 1, 3
// and 5 are red, green and blue, and 7 turns black on a white page.
TEST(Picture, ColoursComeFromTheEntityItsLayerOrItsBlockReference) {
    AcDbDatabase db;
    const AcDbObjectId green = addLayer(db, L"绿", 3);
    // The hidden layers are red and the lines put on them are blue, so either colour showing up
    // would fail the check for white.
    const AcDbObjectId off = addLayer(db, L"关", 1, AcDb::kLnWtByLwDefault, true, false);
    const AcDbObjectId frozen = addLayer(db, L"冻结", 1, AcDb::kLnWtByLwDefault, false, true);
    const auto heavy = AcDb::kLnWt100;  // about 4 pixels: the middle row is the line's colour
    addToModelSpace(db, colored(line(10, 70, 90, 70), 1, heavy));
    addToModelSpace(db, onLayer(colored(line(10, 60, 90, 60), kAcColorByLayer, heavy), green));
    addToModelSpace(db, colored(line(10, 50, 90, 50), 7, heavy));
    addToModelSpace(db, onLayer(colored(line(10, 40, 90, 40), 5, heavy), off));
    addToModelSpace(db, onLayer(colored(line(10, 30, 90, 30), 5, heavy), frozen));
    // With centre (50,15) and radius 5, the outline passes through (55,15), where it is probed.
    auto* truecolor = new AcDbCircle(AcGePoint3d(50, 15, 0), AcGeVector3d::kZAxis, 5);
    AcCmColor c;
    c.setRGB(0x33, 0x66, 0x99);
    truecolor->setColor(c);
    truecolor->setLineWeight(heavy);
    addToModelSpace(db, truecolor);
    // In a block, by block takes the reference's colour, by layer on layer 0 the colour of
    // the reference's layer, by layer on a layer of its own that layer's colour.
    const AcDbObjectId red = addLayer(db, L"红", 1);
    const AcDbObjectId mark = addBlock(db, L"MARK", {colored(line(0, 0, 10, 0), kAcColorByBlock, heavy),
                                                      colored(line(0, 2, 10, 2), kAcColorByLayer, heavy),
                                                      onLayer(colored(line(0, 4, 10, 4), kAcColorByLayer, heavy), red)});
    // Inserted at (70,5), the block's lines at y 0, 2 and 4 land at 5, 7 and 9 and run from x 70
    // to 80. They lie 8 pixels apart, so strokes of about 4 pixels do not touch.
    auto* ref = new AcDbBlockReference(AcGePoint3d(70, 5, 0), mark);
    // Blue for the reference and green for its layer keep the by-block and by-layer results apart.
    ref->setColorIndex(5);
    ref->setLayer(green);
    addToModelSpace(db, ref);

    const ViewTransform view = standardView();
    const Image img = drawImage(db, view);
    struct Case {
        const char* what;
        double x, y;
        Rgb expected;
    } cases[] = {
        {"colour 1", 50, 70, kRed},
        {"by layer", 50, 60, kGreen},
        {"colour 7 on the white page", 50, 50, kBlack},
        {"on a layer that is off", 50, 40, kWhite},
        {"on a frozen layer", 50, 30, kWhite},
        {"true colour", 55, 15, Rgb{0x33, 0x66, 0x99}},
        {"by block in a block", 75, 5, kBlue},
        {"by layer on layer 0 in a block", 75, 7, kGreen},
        {"by layer on its own layer in a block", 75, 9, kRed},
        {"away from every line", 50, 65, kWhite},
    };
    for (const Case& c : cases) {
        const Rgb got = img.atWorld(view, c.x, c.y);
        EXPECT_TRUE(got.near(c.expected)) << c.what << ": " << got.r << "," << got.g << "," << got.b;
    }
}

TEST(Picture, ABlockOnAFrozenLayerIsHiddenWholeOnAnOffLayerOnlyWhatTakesItsLayer) {
    AcDbDatabase db;
    const AcDbObjectId green = addLayer(db, L"绿", 3);
    const AcDbObjectId off = addLayer(db, L"关", 1, AcDb::kLnWtByLwDefault, true, false);
    const AcDbObjectId frozen = addLayer(db, L"冻结", 1, AcDb::kLnWtByLwDefault, false, true);
    const auto heavy = AcDb::kLnWt100;
    // The first line stays on layer 0 and so follows the layer of the reference, even though its
    // colour is its own. The second line has its own visible layer.
    const AcDbObjectId block = addBlock(db, L"B", {colored(line(0, 0, 20, 0), 1, heavy),
                                                   onLayer(colored(line(0, 4, 20, 4), kAcColorByLayer, heavy), green)});
    // On the off layer, the line at y 50 disappears with the reference's layer, while the one at y
    // 54 keeps showing through its green layer.
    auto* a = new AcDbBlockReference(AcGePoint3d(10, 50, 0), block);
    a->setLayer(off);
    addToModelSpace(db, a);
    // Freezing the reference's layer hides both lines, at y 20 and y 24, although green is neither
    // off nor frozen.
    auto* b = new AcDbBlockReference(AcGePoint3d(10, 20, 0), block);
    b->setLayer(frozen);
    addToModelSpace(db, b);

    const ViewTransform view = standardView();
    const Image img = drawImage(db, view);
    EXPECT_TRUE(img.atWorld(view, 20, 50).isWhite());
    EXPECT_TRUE(img.atWorld(view, 20, 54).near(kGreen));
    EXPECT_TRUE(img.atWorld(view, 20, 20).isWhite());
    EXPECT_TRUE(img.atWorld(view, 20, 24).isWhite());
}

// At 96 pixels an inch, 1.00 mm is 96 / 25.4 = 3.78 pixels and 2.00 mm is 7.56. The ranges leave
// room for rows at the edges that are partly covered.
TEST(Picture, LineWeightsArePaperWidths) {
    AcDbDatabase db;
    const AcDbObjectId thick = addLayer(db, L"粗", 7, AcDb::kLnWt200);
    struct Case {
        const char* what;
        AcDb::LineWeight weight;
        AcDbObjectId layer;
        double minPixels, maxPixels;  // dark pixels across the line
    } cases[] = {
        {"default (0.25 mm)", AcDb::kLnWtByLwDefault, AcDbObjectId::kNull, 1, 2},
        {"0.00 mm is one pixel", AcDb::kLnWt000, AcDbObjectId::kNull, 1, 2},
        {"1.00 mm at 96 pixels an inch", AcDb::kLnWt100, AcDbObjectId::kNull, 3, 5},
        {"by layer: 2.00 mm", AcDb::kLnWtByLayer, thick, 7, 9},
    };
    // The rows lie at y 65, 50, 35 and 20, which is 60 pixels apart. The second loop must step
    // through them in the same way.
    double y = 65;
    for (const Case& c : cases) {
        // World y 65 falls exactly between two pixel rows, at page y 40. The extra 0.1 moves the
        // line to 39.6, so a thin one lies mostly in a single row instead of half in each.
        AcDbEntity* e = colored(line(10, y + 0.1, 90, y + 0.1), 7, c.weight);
        if (!c.layer.isNull()) e->setLayer(c.layer);
        addToModelSpace(db, e);
        y -= 15;
    }
    const ViewTransform view = standardView();
    const Image img = drawImage(db, view);
    y = 65;
    for (const Case& c : cases) {
        const AcGePoint2d p = view.toPage(AcGePoint3d(50, y, 0));
        // Counts down a single column, 20 pixels to either side, which stays clear of the
        // neighbouring lines. Below 200 also takes in grey edge pixels that the line covers by
        // roughly a quarter or more.
        const int across = img.count(p.x, p.y - 20, p.x, p.y + 20, [](const Rgb& px) { return px.r < 200; });
        EXPECT_GE(across, c.minPixels) << c.what;
        EXPECT_LE(across, c.maxPixels) << c.what;
        y -= 15;
    }
}

TEST(Picture, SolidHatchesFillTheirInteriorAndLeaveTheirHoles) {
    AcDbDatabase db;
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    // The hole, 35 to 45 by 30 to 40, lies wholly inside the outer loop, 20 to 60 by 20 to 50.
    AcGePoint2dArray outer, hole;
    for (auto [x, y] : {std::pair{20.0, 20.0}, {60.0, 20.0}, {60.0, 50.0}, {20.0, 50.0}}) outer.append(AcGePoint2d(x, y));
    for (auto [x, y] : {std::pair{35.0, 30.0}, {45.0, 30.0}, {45.0, 40.0}, {35.0, 40.0}}) hole.append(AcGePoint2d(x, y));
    // One bulge for each vertex; zero makes the side that starts there straight.
    AcGeDoubleArray noBulges;
    for (int i = 0; i < 4; ++i) noBulges.append(0.0);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, outer, noBulges), Acad::eOk);
    // The inner loop lacks the kExternal flag, and its area has to stay empty.
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kPolyline, hole, noBulges), Acad::eOk);
    hatch->setColorIndex(2);
    addToModelSpace(db, hatch);

    const ViewTransform view = standardView();
    const Image img = drawImage(db, view);
    const Rgb yellow{255, 255, 0};
    EXPECT_TRUE(img.atWorld(view, 25, 25).near(yellow));
    EXPECT_TRUE(img.atWorld(view, 58, 48).near(yellow));
    EXPECT_TRUE(img.atWorld(view, 40, 35).isWhite()) << "the hole";
    EXPECT_TRUE(img.atWorld(view, 65, 35).isWhite()) << "outside";
    // Filled all over, not just along the boundary.
    const AcGePoint2d a = view.toPage(AcGePoint3d(21, 21, 0)), b = view.toPage(AcGePoint3d(34, 49, 0));
    // The strip from x 21 to 34 lies between the outer edge at 20 and the hole at 35. Staying a
    // unit, or 4 pixels, away from both keeps blended edge pixels out, so not one pixel may
    // differ.
    EXPECT_EQ(img.count(a.x, a.y, b.x, b.y, [&](const Rgb& p) { return !p.near(yellow); }), 0);
}

// Each case probes one angle in the middle of the arc and one on the part of the circle that must
// stay empty. The second arc runs from 270 degrees through 0 to 45, so 337.5 lies on it and 180
// does not. An arc drawn the wrong way round would swap the two results.
TEST(Picture, ArcsRunCounterClockwiseAboutTheirNormal) {
    struct Case {
        const char* what;
        AcGeVector3d normal;
        double start, end;
        double drawnAt, emptyAt;  // world angles about the centre
    } cases[] = {
        {"up the first quadrant", AcGeVector3d::kZAxis, 0, kPi / 2, kPi / 4, 5 * kPi / 4},
        {"through the start", AcGeVector3d::kZAxis, 3 * kPi / 2, kPi / 4, 15 * kPi / 8, kPi},
        // Seen from below, the arc's x axis points to -X: it shows in the second quadrant.
        {"normal down", -AcGeVector3d::kZAxis, 0, kPi / 2, 3 * kPi / 4, kPi / 4},
    };
    for (const Case& c : cases) {
        // A fresh database for each case, since all the arcs share one centre and radius and would
        // cover each other's empty points.
        AcDbDatabase db;
        addToModelSpace(db, colored(new AcDbArc(AcGePoint3d(50, 40, 0), c.normal, 20, c.start, c.end), 7, AcDb::kLnWt050));
        const ViewTransform view = standardView();
        const Image img = drawImage(db, view);
        // Turns a world angle into a point on the circle of radius 20 about (50,40), matching the
        // arc made above.
        auto at = [&](double a) { return img.atWorld(view, 50 + 20 * std::cos(a), 40 + 20 * std::sin(a)); };
        EXPECT_TRUE(at(c.drawnAt).isDark()) << c.what;
        EXPECT_TRUE(at(c.emptyAt).isWhite()) << c.what;
    }
}

TEST(Picture, PolylineBulgesAndWidthsAreDrawn) {
    AcDbDatabase db;
    auto* pl = new AcDbPolyline();
    // A bulge is the tangent of a quarter of the arc's angle, so 1.0 means 180 degrees. From
    // (10,40) to (30,40) that gives centre (20,40) and radius 10, with the lowest point at
    // (20,30).
    pl->addVertexAt(0, AcGePoint2d(10, 40), 1.0);  // a half circle counter-clockwise: below the chord
    // The two widths are those at the start and end of the segment that leaves this vertex. It
    // therefore covers y 39 to 41, and the probes at 40.8 and 39.2 lie just inside. The 0.50 mm
    // line weight alone would reach only about 0.24 units to each side.
    pl->addVertexAt(1, AcGePoint2d(30, 40), 0.0, 2.0, 2.0);
    pl->addVertexAt(2, AcGePoint2d(60, 40));
    addToModelSpace(db, colored(pl, 7, AcDb::kLnWt050));
    const ViewTransform view = standardView();
    const Image img = drawImage(db, view);
    EXPECT_TRUE(img.atWorld(view, 20, 30).isDark()) << "bottom of the half circle";
    EXPECT_TRUE(img.atWorld(view, 20, 50).isWhite()) << "no half circle above";
    EXPECT_TRUE(img.atWorld(view, 45, 40.8).isDark()) << "the wide segment is 2 units wide";
    EXPECT_TRUE(img.atWorld(view, 45, 39.2).isDark());
}

// The circle encloses the whole window, so its outline must not appear at all. The hatch and the
// ray both run past the window and would mark the white bands if they were not cut at its edge.
TEST(Picture, NothingIsDrawnOutsideTheWindow) {
    AcDbDatabase db;
    addToModelSpace(db, colored(new AcDbCircle(AcGePoint3d(40, 30, 0), AcGeVector3d::kZAxis, 100), 1, AcDb::kLnWt200));
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGePoint2dArray square;
    for (auto [x, y] : {std::pair{-50.0, -50.0}, {150.0, -50.0}, {150.0, 150.0}, {-50.0, 150.0}})
        square.append(AcGePoint2d(x, y));
    AcGeDoubleArray bulges;
    for (int i = 0; i < 4; ++i) bulges.append(0.0);
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square, bulges);
    hatch->setColorIndex(3);
    addToModelSpace(db, hatch);
    auto* ray = new AcDbRay();
    ray->setBasePoint(AcGePoint3d(30, 30, 0));
    ray->setUnitDir(AcGeVector3d(0, 1, 0));
    addToModelSpace(db, colored(ray, 1, AcDb::kLnWt200));

    // A window twice as wide as high on a 4:3 page: bands above and below stay white.
    const ViewTransform view(Window{20, 20, 60, 40}, 400, 300);
    const Image img = drawImage(db, view);
    const PageRect r = view.windowOnPage();
    // Asserted because the row ranges counted below depend on these edges.
    ASSERT_NEAR(r.top, 50, 1e-9);
    ASSERT_NEAR(r.bottom, 250, 1e-9);
    auto notWhite = [](const Rgb& p) { return !p.isWhite(); };
    EXPECT_EQ(img.count(0, 0, 399, 49, notWhite), 0);
    EXPECT_EQ(img.count(0, 251, 399, 299, notWhite), 0);
    EXPECT_TRUE(img.atWorld(view, 50, 30).near(kGreen));
    // Ten pixels below the window's top edge at y 40. The ray was added after the hatch and shows
    // red on top of the green.
    EXPECT_TRUE(img.atWorld(view, 30, 39).near(kRed)) << "the ray up to the window's edge";
}

// Geometry whose page coordinates are far beyond what cairo's fixed-point numbers hold is
// clipped first, and still shows where it crosses the window.
TEST(Picture, GeometryFarOutsideTheWindowIsDrawnWhereItCrossesIt) {
    struct Case {
        const char* what;
        // A plain function pointer, so each lambda captures nothing and casts its result to
        // AcDbEntity*. Each call makes a new entity for that round's database to own.
        AcDbEntity* (*make)();
    } cases[] = {
        {"a line with far ends", [] { return static_cast<AcDbEntity*>(line(-1e12, 30, 1e12, 30)); }},
        {"the edge of a huge circle",
         [] { return static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(50, 30 - 1e9, 0), AcGeVector3d::kZAxis, 1e9)); }},
        {"a ray from far away", [] {
             auto* r = new AcDbRay();
             // At 4 pixels a unit this start lies about 4e13 pixels left of the page, while
             // cairo's 24.8 fixed-point coordinates end near 8 million.
             r->setBasePoint(AcGePoint3d(-1e13, 30, 0));
             r->setUnitDir(AcGeVector3d(1, 0, 0));
             return static_cast<AcDbEntity*>(r);
         }},
    };
    for (const Case& c : cases) {
        AcDbDatabase db;
        addToModelSpace(db, colored(c.make(), 1, AcDb::kLnWt100));
        const ViewTransform view = standardView();
        const Image img = drawImage(db, view);
        // All three shapes cross the window along y 30. The circle's top is at (50,30), and with a
        // radius of 1e9 it drops only about a millionth of a unit at x 5 and 95, so it looks like
        // a straight line.
        for (double x : {5.0, 50.0, 95.0}) EXPECT_TRUE(img.atWorld(view, x, 30).near(kRed, 40)) << c.what << " at " << x;
        // Ten units, or 40 pixels, to either side must stay white. This catches stray lines or
        // fills that wrong clipping could leave.
        EXPECT_TRUE(img.atWorld(view, 50, 40).isWhite()) << c.what;
        EXPECT_TRUE(img.atWorld(view, 50, 20).isWhite()) << c.what;
    }
}

}  // namespace
}  // namespace zk::render::test
