// Zoom Extents (Ctrl+E) in the desktop host, pressed while the command line has the keyboard
// as it has while the user types: the whole drawing shows, the annotations' texts included,
// inside the view's margin. Under X11 (xvfb-run) the command line's own Ctrl+E (end of line)
// must not take the key.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include "CommandDock.h"
#include "GuiSession.h"
#include "ed/AcedView.h"

namespace {

class ZoomExtents : public zk::test::GuiSession {};

// The box of the pixels that differ from the top-left one (the paper).
QRect inkBox(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb paper = image.pixel(0, 0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != paper) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(ZoomExtents, CtrlEInTheCommandLineShowsEveryLabelAndMarkWithinTheMargin) {
    zk::gui::MainWindow& window = openExample("annotations.dxf");
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    zk::gui::DrawingView& view = window.view();
    zk::ed::zoomCenter(AcGePoint3d(0, 0, 0), 10.0);  // a view of nothing
    QLineEdit* line = window.dock().line();
    line->setFocus();
    QTest::keyClicks(line, "ZOO");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    const QImage frame = view.grab().toImage();
    const QRect ink = inkBox(frame);
    ASSERT_TRUE(ink.isValid()) << "nothing shown";
    // The J3 label is the top of the drawing, the 35.720 mark its bottom; the margin is 5% of
    // the drawing's larger side, tens of pixels here.
    const int edge = 8;
    EXPECT_GE(ink.top(), edge);
    EXPECT_LE(ink.bottom(), frame.height() - 1 - edge) << "of " << frame.height();
    EXPECT_GE(ink.left(), edge);
    EXPECT_LE(ink.right(), frame.width() - 1 - edge) << "of " << frame.width();
    EXPECT_EQ(line->text(), "ZOO");  // what was typed stays
}

}  // namespace
