// The view paints its recording of the drawing again while nothing changed, and draws the
// drawing anew once it has: a change of the drawing shows at the next paint.
#include <gtest/gtest.h>
#include <QImage>
#include <QMouseEvent>
#include "BusyDrawing.h"
#include "DrawingView.h"
#include "GuiApp.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"
#include "db/LiveObjects.h"
#include "db/entities/AcDbLine.h"
#include "db/entities/AcDbText.h"
#include "ed/AcedView.h"
#include "ed/Editor.h"
#include "ed/EditorContext.h"
#include "render/ModelSpaceView.h"

namespace {

int inked(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

void append(AcDbDatabase& db, AcDbEntity* e) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    space->appendAcDbEntity(e);
    e->close();
    space->close();
}

TEST(DrawingView, ShowsAChangeOfTheDrawingAtTheNextPaint) {
    zk::test::guiApp();
    zk::db::registerHostClasses();
    AcDbDatabase db;
    append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 75, 0)));
    zk::ed::SimpleEditorContext context(&db);
    zk::ed::EditorContext* before = zk::ed::Editor::instance().context();
    zk::ed::Editor::instance().setContext(&context);
    {
        zk::gui::DrawingView view;
        view.resize(400, 300);
        view.zoomExtents();
        QImage frame(view.size(), QImage::Format_RGB32);
        view.render(&frame);
        const int oneLine = inked(frame);
        ASSERT_GT(oneLine, 300);
        view.drawingChanged();
        view.render(&frame);
        EXPECT_EQ(inked(frame), oneLine);  // painted again from the recording

        // A second line across the first.
        append(db, new AcDbLine(AcGePoint3d(0, 75, 0), AcGePoint3d(100, 0, 0)));
        view.drawingChanged();
        view.render(&frame);
        EXPECT_GT(inked(frame), oneLine * 3 / 2);

        // Layer 0 turned off: nothing shows.
        AcDbLayerTableRecord* layer = nullptr;
        ASSERT_EQ(acdbOpenObject(layer, db.layerZero(), AcDb::kForWrite), Acad::eOk);
        layer->setIsOff(true);
        layer->close();
        view.drawingChanged();
        view.render(&frame);
        EXPECT_EQ(inked(frame), 0);
    }
    zk::ed::Editor::instance().setContext(before);
}

// A middle drag moves the drawing with the cursor, and it is drawn there when the drag ends.
TEST(DrawingView, AMiddleDragPansTheDrawing) {
    zk::test::guiApp();
    zk::db::registerHostClasses();
    AcDbDatabase db;
    append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 75, 0)));  // upright
    append(db, new AcDbLine(AcGePoint3d(100, 0, 0), AcGePoint3d(100, 75, 0)));
    zk::ed::SimpleEditorContext context(&db);
    zk::ed::EditorContext* before = zk::ed::Editor::instance().context();
    zk::ed::Editor::instance().setContext(&context);
    {
        zk::gui::DrawingView view;
        view.resize(400, 300);
        view.zoomExtents();
        QImage frame(view.size(), QImage::Format_RGB32);
        auto leftmostInk = [&] {
            view.render(&frame);
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, 150) != qRgb(255, 255, 255)) return x;
            return -1;
        };
        auto send = [&](QEvent::Type type, double x, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(x, 100), view.mapToGlobal(QPointF(x, 100)), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &e);
        };
        const int start = leftmostInk();
        ASSERT_GT(start, 0);
        send(QEvent::MouseButtonPress, 200, Qt::MiddleButton, Qt::MiddleButton);
        send(QEvent::MouseMove, 230, Qt::NoButton, Qt::MiddleButton);
        EXPECT_NEAR(leftmostInk(), start + 30, 1);
        send(QEvent::MouseMove, 190, Qt::NoButton, Qt::MiddleButton);
        EXPECT_NEAR(leftmostInk(), start - 10, 1);
        send(QEvent::MouseButtonRelease, 190, Qt::MiddleButton, Qt::NoButton);
        EXPECT_NEAR(leftmostInk(), start - 10, 1);
    }
    zk::ed::Editor::instance().setContext(before);
}

// A zoom into a zoom level the view does not keep shows at once the kept level next to it mapped
// onto the view; at the view's next idle moment it shows its own level, as a view made afresh
// there does. An edit in between shows at the next paint and stays.
TEST(DrawingView, AZoomIntoALevelNotKeptSettlesOnTheViewsOwnLevelWhenIdle) {
    zk::test::guiApp();
    const auto db = zk::test::busyDrawing(3000);
    zk::ed::SimpleEditorContext context(db.get());
    zk::ed::EditorContext* before = zk::ed::Editor::instance().context();
    zk::ed::Editor::instance().setContext(&context);
    {
        zk::gui::DrawingView view;
        view.resize(320, 250);
        auto shown = [](zk::gui::DrawingView& v) {
            QImage image(v.size(), QImage::Format_RGB32);
            v.render(&image);
            return image;
        };
        auto afresh = [&] {
            zk::gui::DrawingView fresh;
            fresh.resize(view.size());
            return shown(fresh);
        };
        // Heights of 78, 39 and 156 units: 3.2, 6.4 and 1.6 pixels a unit, levels 2^2, 2^3, 2^1.
        const AcGePoint3d middle(50, 39, 0);
        zk::ed::zoomCenter(middle, 78);
        shown(view);
        QCoreApplication::processEvents();
        ASSERT_TRUE(view.settled());
        for (const double height : {39.0, 156.0}) {
            zk::ed::zoomCenter(middle, height);
            const QImage mapped = shown(view);
            EXPECT_FALSE(view.settled()) << height;
            const QImage own = afresh();
            EXPECT_LT(zk::test::differing(mapped, own), 0.002) << height;
            QCoreApplication::processEvents();
            EXPECT_TRUE(view.settled()) << height;
            EXPECT_EQ(shown(view), own) << height;
            zk::ed::zoomCenter(middle, 78);
            shown(view);
            EXPECT_TRUE(view.settled());
        }

        // The texts erased while the mapped frame shows.
        zk::ed::zoomCenter(middle, 39);
        const QImage mapped = shown(view);
        ASSERT_FALSE(view.settled());
        for (const AcDbObjectId& id : zk::render::entitiesInView(*db, zk::render::Window{-1e3, -1e3, 1e3, 1e3})) {
            if (AcDbText::cast(zk::db::liveObject(id)) == nullptr) continue;
            AcDbEntity* text = nullptr;
            ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForWrite), Acad::eOk);
            text->erase();
            text->close();
        }
        view.drawingChanged();
        const QImage edited = shown(view);
        EXPECT_FALSE(view.settled());
        EXPECT_GT(zk::test::differing(edited, mapped), 0.01);
        const QImage own = afresh();
        EXPECT_LT(zk::test::differing(edited, own), 0.002);
        QCoreApplication::processEvents();
        EXPECT_TRUE(view.settled());
        EXPECT_EQ(shown(view), own);
    }
    zk::ed::Editor::instance().setContext(before);
}

}  // namespace
