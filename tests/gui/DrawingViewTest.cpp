// The view paints its recording of the drawing again while nothing changed, and draws the
// drawing anew once it has: a change of the drawing shows at the next paint.
#include <gtest/gtest.h>
#include <QImage>
#include <QMouseEvent>
#include "DrawingView.h"
#include "GuiApp.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbSymbolTables.h"
#include "db/HostClasses.h"
#include "db/entities/AcDbLine.h"
#include "ed/Editor.h"
#include "ed/EditorContext.h"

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

}  // namespace
