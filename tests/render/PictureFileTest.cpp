// Picture files: PNG, SVG and PDF written whole or not at all, and a drawing of every entity
// kind the host has, each drawn where it lies.
#include <gtest/gtest.h>
#include "TestFiles.h"
#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include "PictureFixture.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbLine.h"
#include "db/DbStub.h"
#include "dxf/DxfFormat.h"
#include "render/PictureFile.h"

namespace zk::render::test {
namespace {

namespace fs = std::filesystem;

using zk::test::readFile;

// Gives each test a database with a single red line, 1.00 mm thick, from (0,0) to (40,30), and a
// temporary folder to write into.
class PictureFile : public testing::Test {
protected:
    void SetUp() override {
        addToModelSpace(db, colored(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 30, 0)), 1, AcDb::kLnWt100));
    }
    zk::test::TempDir tmp{"render"};
    // Initialised from tmp, so it has to be declared after it.
    const fs::path dir = tmp.path;
    AcDbDatabase db;
};

TEST_F(PictureFile, FormatsFollowTheExtension) {
    EXPECT_EQ(pictureFormatFor("a/b.PNG"), PictureFormat::Png);
    EXPECT_EQ(pictureFormatFor("b.svg"), PictureFormat::Svg);
    EXPECT_EQ(pictureFormatFor("b.Pdf"), PictureFormat::Pdf);
    EXPECT_EQ(pictureFormatFor("b.jpg"), std::nullopt);
    // A bare "png" is a file name without an extension, so it names no format.
    EXPECT_EQ(pictureFormatFor("png"), std::nullopt);
}

TEST_F(PictureFile, PngHasTheSizeAskedForAndTheDrawingOnIt) {
    const fs::path out = dir / "p.png";
    PictureOptions o;
    o.width = 320;
    o.height = 200;
    writePicture(db, out.string(), o);
    cairo_surface_t* s = cairo_image_surface_create_from_png(out.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 320);
    EXPECT_EQ(cairo_image_surface_get_height(s), 200);
    // The default window holds the line with a margin: its middle is red, a corner is white.
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    // The stride counts bytes, so it is applied before the cast to 32-bit pixels. The mask drops
    // the top byte, which cairo leaves undefined in RGB24 images.
    auto px = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] & 0xFFFFFF; };
    // The window is centred on the line, whose middle therefore falls at (160,100). Comparing
    // without a tolerance works because the thick line covers that pixel completely.
    EXPECT_EQ(px(160, 100), 0xFF0000u);
    EXPECT_EQ(px(2, 2), 0xFFFFFFu);
    cairo_surface_destroy(s);
}

TEST_F(PictureFile, SvgIsXmlAndPdfIsReadable) {
    const fs::path svg = dir / "p.svg", pdf = dir / "p.pdf";
    PictureOptions o;
    o.format = PictureFormat::Svg;
    writePicture(db, svg.string(), o);
    o.format = PictureFormat::Pdf;
    writePicture(db, pdf.string(), o);
    // Malformed XML makes Python raise and exit with an error, so this checks more than the root
    // element. ElementTree puts the namespace in front of the tag, hence endswith.
    const std::string check = "/usr/bin/python3 -c \"import sys, xml.etree.ElementTree as E; "
                              "r = E.parse(sys.argv[1]).getroot(); sys.exit(0 if r.tag.endswith('svg') else 1)\" " +
                              svg.string();
    EXPECT_EQ(std::system(check.c_str()), 0) << readFile(svg).substr(0, 200);
    EXPECT_EQ(readFile(pdf).substr(0, 5), "%PDF-");
    // The skip leaves the test here, after the checks that need no pdftoppm have run.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
    // With -singlefile the output is named back.png, without a page number.
    const std::string toPng = "pdftoppm -png -r 20 -singlefile " + pdf.string() + " " + (dir / "back").string();
    EXPECT_EQ(std::system(toPng.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir / "back.png"));
}

TEST_F(PictureFile, FailuresLeaveNoFileAndKeepTheOldOne) {
    const fs::path out = dir / "keep.png";
    // The temporary stream closes at the end of this statement, so "old" is on disk before the
    // first attempt.
    std::ofstream(out) << "old";
    PictureOptions bad;
    // An image cannot have half a pixel, so a fractional width is refused.
    bad.width = 10.5;
    EXPECT_THROW(writePicture(db, out.string(), bad), std::invalid_argument);
    bad = {};
    // Both x values are 5, which leaves a window 4 units high with no width.
    bad.window = Window{5, 5, 5, 9};
    EXPECT_THROW(writePicture(db, out.string(), bad), std::invalid_argument);
    EXPECT_EQ(readFile(out), "old");
    // Caught by hand because the message matters too: it has to name the file that could not be
    // written.
    try {
        writePicture(db, (dir / "missing" / "p.png").string(), {});
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const std::system_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing/p.png"), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file left";
}

// Each entity of the every-kind drawing leaves ink inside its own extents on the page.
TEST(EveryKindPicture, EachEntityIsDrawnWhereItLies) {
    zk::dxf::registerDxfFormat();
    AcDbDatabase db(false);
    const fs::path file = zk::test::sourcePath("tests/db_clone/every-kind.dxf");
    ASSERT_EQ(db.readDxfFile(file.wstring().c_str()), Acad::eOk) << db.lastFileError();
    // The window is asked for in the page's own proportions, 1200 to 900 being 4 to 3.
    const ViewTransform view(defaultWindow(db, 4.0 / 3.0), 1200, 900);
    const Image img = drawImage(db, view);
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The ids are copied out, so the block record can be closed before the loop.
    const std::vector<AcDbObjectId> ids = ms->entityIds();
    ms->close();
    int checked = 0;
    for (AcDbObjectId id : ids) {
        // Reaches the object through its stub without opening it, so there is nothing to close.
        const auto* ent = AcDbEntity::cast(id.stub()->obj);
        AcDbExtents ext;
        if (ent == nullptr || ent->getGeomExtents(ext) != Acad::eOk) continue;
        // Page y grows downwards, so the minimum point gives the larger page y. Widening by a
        // pixel on each side gives a flat entity, such as a horizontal line, a box with some
        // height.
        const AcGePoint2d a = view.toPage(ext.minPoint()), b = view.toPage(ext.maxPoint());
        const int ink = img.count(a.x - 1, a.y + 1, b.x + 1, b.y - 1, [](const Rgb& p) { return !p.isWhite(); });
        EXPECT_GT(ink, 0) << ent->isA()->name();
        ++checked;
    }
    // Entities without extents are skipped above, so the count keeps a skipped kind from passing
    // unnoticed.
    EXPECT_EQ(checked, 11);  // one of each kind
    // The hatch is yellow inside and white in its island; the line keeps its own green.
    EXPECT_TRUE(img.atWorld(view, 91, 8).near(Rgb{255, 255, 0}));
    EXPECT_TRUE(img.atWorld(view, 95, 3).isWhite());
    // The wide tolerance allows for a thin line's colour blending with the white page at its
    // edges.
    EXPECT_TRUE(img.atWorld(view, 6, 4.5).near(Rgb{0, 255, 0}, 60));
}

}  // namespace
}  // namespace zk::render::test
