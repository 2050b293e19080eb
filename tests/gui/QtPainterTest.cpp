// The desktop view and the pictures draw alike: the example drawing (lines, a circle, points,
// Latin and Chinese texts) through the Qt painter and through cairo covers the same pixels.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <memory>
#include <utility>
#include <vector>
#include <cstdlib>
#include "GuiApp.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/entities/AcDbCircle.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbText.h"
#include "db/HostClasses.h"
#include "dxf/DxfReader.h"
#include "render/ModelSpacePicture.h"
#include "render/ModelSpaceView.h"
#include "render/QtPainter.h"
#include "render/PictureFixture.h"  // the picture tests' image of a drawing

namespace {

// Paints the view of the drawing on white through the Qt painter.
QImage paintView(AcDbDatabase& db, const zk::render::ViewTransform& view) {
    QImage screen(int(view.pageWidth()), int(view.pageHeight()), QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    zk::render::QtWorldDraw draw(painter, view, &db);
    zk::render::drawView(draw, db, view);
    return screen;
}

// A drawing of the entities (each appended in its colour index) on 100 x 75 units, and its view
// at 200 x 150 pixels.
struct SmallDrawing {
    explicit SmallDrawing(const std::vector<std::pair<AcDbEntity*, Adesk::UInt16>>& entities) {
        zk::db::registerHostClasses();
        db = std::make_unique<AcDbDatabase>();
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
        for (auto [e, colour] : entities) {
            e->setColorIndex(colour);
            space->appendAcDbEntity(e);
            e->close();
        }
        space->close();
    }
    std::unique_ptr<AcDbDatabase> db;
    zk::render::ViewTransform view{zk::render::Window{0, 0, 100, 75}, 200, 150};
};

TEST(QtPainter, DrawsTheSamePixelsAsAPicture) {
    zk::test::guiApp();
    zk::db::registerHostClasses();
    AcDbDatabase db(false);
    zk::dxf::readDxf(&db, ZK_TEST_SOURCE_DIR "/examples/site-plan.dxf");
    const int w = 600, h = 450;
    // A window that cuts the drawing, so that what lies outside must be left out too.
    const zk::render::ViewTransform view(zk::render::Window{512270, 3412780, 512380, 3412862.5}, w, h);
    const zk::render::test::Image picture = zk::render::test::drawImage(db, view);

    const QImage screen = paintView(db, view);
    int both = 0, either = 0, colourless = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb q = screen.pixel(x, y);
            const bool onScreen = qRed(q) + qGreen(q) + qBlue(q) < 3 * 200;
            const zk::render::test::Rgb c = picture.at(x, y);
            const bool inPicture = c.r + c.g + c.b < 3 * 200;
            both += onScreen && inPicture;
            either += onScreen || inPicture;
            // Where both are inked, the colours agree (the red boundary, the blue names).
            if (onScreen && inPicture && !c.near({qRed(q), qGreen(q), qBlue(q)}, 90)) ++colourless;
        }
    ASSERT_GT(either, 2000);
    // Anti-aliasing differs at the edges of strokes; the strokes themselves coincide.
    EXPECT_GT(double(both) / either, 0.9) << both << " of " << either;
    EXPECT_LT(colourless, both / 20) << colourless;
}

// A text lower than a pixel shows as a faint box where it stands, and nothing anywhere else.
TEST(QtPainter, ATinyTextIsAFaintBoxWhereItStands) {
    zk::test::guiApp();
    SmallDrawing d({{new AcDbText(AcGePoint3d(60, 40, 0), L"J1024 X=3412800.25", AcDbObjectId(), 0.3, 0), 7}});
    const zk::render::ViewTransform& view = d.view;
    const QImage screen = paintView(*d.db, view);
    int inked = 0, inkedAway = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            if (screen.pixel(x, y) == qRgb(255, 255, 255)) continue;
            ++inked;
            const QPointF at = {x + 0.5, y + 0.5};
            const AcGePoint3d w = view.toWorld(AcGePoint2d(at.x(), at.y()));
            if (w.y < 39 || w.y > 41 || w.x < 59 || w.x > 80) ++inkedAway;
        }
    EXPECT_GT(inked, 10);
    EXPECT_EQ(inkedAway, 0);
}

// Entities smaller than a pixel still show where they are, in their colours, as dots.
TEST(QtPainter, EntitiesSmallerThanAPixelAreDots) {
    zk::test::guiApp();
    std::vector<std::pair<AcDbEntity*, Adesk::UInt16>> entities;
    for (int i = 0; i < 500; ++i)
        entities.emplace_back(new AcDbCircle(AcGePoint3d(50 + i * 1e-4, 50, 0), AcGeVector3d::kZAxis, 0.01), 1);
    entities.emplace_back(new AcDbLine(AcGePoint3d(20, 20, 0), AcGePoint3d(20.1, 20.1, 0)), 5);
    SmallDrawing d(entities);
    const zk::render::ViewTransform& view = d.view;
    const QImage screen = paintView(*d.db, view);
    // How much more red than blue (or, negative, blue than red) the pixels about a point show.
    auto redOverBlue = [&](double x, double y) {
        const AcGePoint2d p = view.toPage(AcGePoint3d(x, y, 0));
        int most = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb c = screen.pixel(int(p.x) + dx, int(p.y) + dy);
                const int diff = qRed(c) - qBlue(c);
                if (std::abs(diff) > std::abs(most)) most = diff;
            }
        return most;
    };
    EXPECT_GT(redOverBlue(50.02, 50), 60);
    EXPECT_LT(redOverBlue(20.05, 20.05), -60);
    int inked = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) inked += screen.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_LE(inked, 8);  // two dots, anti-aliased
}

}  // namespace

