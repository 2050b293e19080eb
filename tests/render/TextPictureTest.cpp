// Texts in pictures: their real glyphs, placed, sized, turned, widened and slanted as the font
// library measures them; justified texts read from files; the faces the library measures
// with are left as they were.
#include <gtest/gtest.h>
#include "ParamName.h"
#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include "PictureFixture.h"
#include "db/AcDbPoint.h"
#include "db/AcDbText.h"
#include "dxf/DxfFormat.h"
#include "gi/fonts/FontLibrary.h"
#include "render/ModelSpacePicture.h"
#include FT_BBOX_H

namespace zk::render::test {
namespace {

constexpr double kPi = std::numbers::pi;

struct TextCase {
    const char* what;
    const wchar_t* text;
    const wchar_t* font;
    double height, rotation, widthFactor, oblique;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextPicture : public testing::TestWithParam<TextCase> {};

// Every dark pixel lies in the measured ink box (in the text's own frame), and the dark
// pixels reach out to all of its sides: the text is drawn where, and as large as, it measures.
TEST_P(TextPicture, DrawnGlyphsFillTheMeasuredInkBox) {
    const TextCase& c = GetParam();
    AcDbDatabase db;
    const AcDbObjectId style = addTextStyle(db, L"样式", c.font);
    const AcGePoint3d at(20, 30, 0);
    auto* text = new AcDbText(at, c.text, style, c.height, c.rotation);
    text->setWidthFactor(c.widthFactor);
    text->setOblique(c.oblique);
    addToModelSpace(db, text);

    AcGiTextStyle gi;
    zk::db::fillTextStyle(gi, style);
    const zk::gi::TextExtents e =
        zk::gi::FontLibrary::instance().measure(gi.styleFont(), c.text, c.height, c.widthFactor, c.oblique);
    ASSERT_GT(e.maxX, e.minX);

    const ViewTransform view(Window{0, 0, 100, 75}, 800, 600);  // 8 pixels a unit
    const Image img = drawImage(db, view);
    const double cs = std::cos(c.rotation), sn = std::sin(c.rotation);
    const double slack = 1.5 / view.scale();  // antialiased edges reach a pixel and a half
    double lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    int dark = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (!img.at(x, y).isDark()) continue;
            const AcGePoint3d w = view.toWorld(AcGePoint2d(x + 0.5, y + 0.5));
            const double dx = w.x - at.x, dy = w.y - at.y;
            const double u = dx * cs + dy * sn, v = -dx * sn + dy * cs;  // along and across the text
            ++dark;
            if (u < e.minX - slack || u > e.maxX + slack || v < e.minY - slack || v > e.maxY + slack) ++outside;
            lo[0] = std::min(lo[0], u), hi[0] = std::max(hi[0], u);
            lo[1] = std::min(lo[1], v), hi[1] = std::max(hi[1], v);
        }
    ASSERT_GT(dark, 20);
    EXPECT_EQ(outside, 0);
    const double reach = 2.0 / view.scale();
    EXPECT_NEAR(lo[0], e.minX, reach);
    EXPECT_NEAR(hi[0], e.maxX, reach);
    EXPECT_NEAR(lo[1], e.minY, reach);
    EXPECT_NEAR(hi[1], e.maxY, reach);
    // Real glyphs: ink covers a fair part of the box, not just its outline.
    EXPECT_GT(dark, 0.1 * (e.maxX - e.minX) * (e.maxY - e.minY) * view.scale() * view.scale());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextPicture,
    testing::Values(TextCase{"Latin", L"J1 X=3412800.25", L"arial.ttf", 4, 0, 1, 0},
                    TextCase{"Chinese", L"某村土地整治", L"simsun.ttc", 5, 0, 1, 0},
                    TextCase{"Chinese and Latin, turned", L"坐标 X=12.5", L"simsun.ttc", 4, kPi / 6, 1, 0},
                    TextCase{"narrowed", L"Y=512300.00", L"arial.ttf", 4, 0, 0.6, 0},
                    TextCase{"slanted and turned", L"界址点 J12", L"simhei.ttf", 4, -kPi / 3, 1.2, 15 * kPi / 180},
                    TextCase{"SHX style", L"ABC 123", L"txt.shx", 5, kPi / 2, 1, 0}),
    zk::test::NamedBy<&TextCase::what>());

// A text lower than a pixel shows as a faint bar over its ink box, and a point as a dot.
TEST(TextPictureSmall, SubPixelTextsShowAsTheirInkBoxAndPointsAsDots) {
    AcDbDatabase db;
    const AcDbObjectId style = addTextStyle(db, L"样式", L"simsun.ttc");
    auto* text = new AcDbText(AcGePoint3d(20, 30, 0), L"界址点 J12", style, 0.2);
    AcDbExtents ext;
    ASSERT_EQ(text->getGeomExtents(ext), Acad::eOk);
    addToModelSpace(db, text);
    addToModelSpace(db, new AcDbPoint(AcGePoint3d(60.1, 40.1, 0)));

    const ViewTransform view(Window{0, 0, 100, 75}, 400, 300);  // the text is 0.8 pixels high
    const Image img = drawImage(db, view);
    const AcGePoint2d a = view.toPage(ext.minPoint()), b = view.toPage(ext.maxPoint());
    const AcGePoint2d dot = view.toPage(AcGePoint3d(60.1, 40.1, 0));
    auto inked = [](const Rgb& p) { return !p.isWhite(); };
    auto faint = [](const Rgb& p) { return !p.isWhite() && !p.isDark(); };
    EXPECT_GE(img.count(a.x, a.y, b.x, b.y, faint), int(b.x - a.x));
    const int nearText = img.count(a.x - 1, a.y + 1, b.x + 1, b.y - 1, inked);
    const int nearDot = img.count(dot.x - 2, dot.y - 2, dot.x + 2, dot.y + 2, inked);
    EXPECT_GT(nearDot, 0) << "the point";
    EXPECT_EQ(img.count(0, 0, 399, 299, inked), nearText + nearDot) << "ink elsewhere";
}

// A middle-centred text whose file gives a stale insertion point is placed by its alignment
// point, as the platform places it.
TEST(TextPictureFile, AJustifiedTextIsDrawnAroundItsAlignmentPoint) {
    zk::dxf::registerDxfFormat();
    const auto path = std::filesystem::path(testing::TempDir()) / "render-justified.dxf";
    std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n40\n20\n30\n30\n0\n40\n5\n1\nMIDDLE\n"
                           "72\n4\n11\n40\n21\n30\n31\n0\n0\nENDSEC\n0\nEOF\n";
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDxfFile(path.wstring().c_str()), Acad::eOk) << db.lastFileError();
    std::filesystem::remove(path);

    const ViewTransform view(Window{0, 0, 100, 75}, 800, 600);
    const Image img = drawImage(db, view);
    double sy = 0, minX = INFINITY, maxX = -INFINITY;
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).isDark()) {
                const AcGePoint3d w = view.toWorld(AcGePoint2d(x + 0.5, y + 0.5));
                sy += w.y, ++n;
                minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
            }
    ASSERT_GT(n, 0);
    EXPECT_NEAR((minX + maxX) / 2, 40, 0.5);
    EXPECT_NEAR(sy / n, 30, 1.0);
}

// The outline of a glyph as the font library's face gives it, in font units.
FT_BBox outlineBox(FT_Face face, FT_UInt glyph) {
    FT_BBox box{};
    EXPECT_EQ(FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
    FT_Outline_Get_BBox(&face->glyph->outline, &box);
    return box;
}

TEST(TextPictureFonts, DrawingTextsLeavesTheMeasuringFacesAsTheyWere) {
    AcDbDatabase db;
    const AcDbObjectId style = addTextStyle(db, L"样式", L"simsun.ttc");
    addToModelSpace(db, new AcDbText(AcGePoint3d(10, 10, 0), L"坐标 QW", style, 5, 0.7));
    AcGiTextStyle gi;
    zk::db::fillTextStyle(gi, style);
    const zk::gi::TextLayout layout = zk::gi::FontLibrary::instance().layout(gi.styleFont(), L"坐标 QW", 5);
    ASSERT_FALSE(layout.runs.empty());
    std::vector<std::pair<FT_Face, FT_UInt>> glyphs;
    std::vector<FT_BBox> before;
    for (const auto& run : layout.runs)
        for (FT_UInt g : run.glyphs) {
            glyphs.emplace_back(run.face, g);
            before.push_back(outlineBox(run.face, g));
        }
    const ViewTransform view(Window{0, 0, 100, 75}, 400, 300);
    auto expectUnchanged = [&](const char* after) {
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const FT_BBox box = outlineBox(glyphs[i].first, glyphs[i].second);
            EXPECT_EQ(box.xMin, before[i].xMin) << after << ", glyph " << i;
            EXPECT_EQ(box.yMin, before[i].yMin) << after << ", glyph " << i;
            EXPECT_EQ(box.xMax, before[i].xMax) << after << ", glyph " << i;
            EXPECT_EQ(box.yMax, before[i].yMax) << after << ", glyph " << i;
        }
    };
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(
        [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; }, nullptr, 400, 300);
    cairo_t* cr = cairo_create(pdf);
    drawModelSpace(cr, db, view, PageUnits::points());
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);
    expectUnchanged("a PDF page");
    drawImage(db, view);
    expectUnchanged("a raster page");
}

}  // namespace
}  // namespace zk::render::test
