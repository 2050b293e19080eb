// Grips in the desktop host, with real mouse and key events: a click at the command prompt
// selects an annotation (drawn highlighted, its grips shown), its text-line end grip is dragged
// with a live preview, the drawing is saved and read back with ezdxf; U takes the edit back in
// one step; a window selects; Esc lets go; a command's selection is highlighted while it is built.
#include <cstdlib>
#include "CommandDock.h"
#include "DrawingView.h"
#include "GuiSession.h"

namespace fs = std::filesystem;

namespace {

class GripEdit : public zk::test::GuiSession {};

using zk::test::anyInk;
using zk::test::type;

// Pixels of the view in the colour (the highlight, the grips).
int pixelsOf(zk::gui::DrawingView& view, QRgb colour) {
    const QImage shot = view.grab().toImage();
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

const QRgb kHighlight = qRgb(0, 120, 255), kGrip = qRgb(0, 0, 255);

TEST_F(GripEdit, TheTextLineEndGripMovesTheTextLineAsOneUndoStep) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    QLineEdit* line = window.dock().line();
    const QString saved = QString::fromStdString((m_dir / "gripped.dxf").string());
    std::vector<AcGePoint3d> before, after, undone;
    AcGePoint3d target;
    // Pixels in the highlight and grip colours: before the selection, with it, after Esc.
    int highlightBase = 0, gripBase = 0, highlightedPixels = 0, gripPixels = 0;
    int highlightedAfterEsc = -1, gripsAfterEsc = -1;
    size_t selectedAfterEsc = 1;
    bool previewed = false;
    const std::vector<std::function<void()>> steps = {
        [&] { type(line, "XYDIM"); },
        [&] { type(line, "NOD"); },
        [&] { click(512300.2, 3412799.8); },
        [&] { click(512290, 3412808); },
        [&] { click(512310, 3412808); },  // the text line runs right, in the view
        [&] {  // at the command prompt: a click on the text line selects the annotation
            highlightBase = pixelsOf(view, kHighlight);
            gripBase = pixelsOf(view, kGrip);
            click(512296, 3412808);
            before = view.grips();
            highlightedPixels = pixelsOf(view, kHighlight);
            gripPixels = pixelsOf(view, kGrip);
            ASSERT_EQ(before.size(), 3u);
            const QPoint end = view.toPixel(before[2]).toPoint();
            QTest::mouseMove(&view, end);
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, end);
        },
        [&] {  // GRIPEDIT asks for the new place: the preview follows the cursor
            const QPoint to = view.toPixel(before[2] + AcGeVector3d(4, 6, 0)).toPoint();
            target = view.toWorld(to);
            QTest::mouseMove(&view, to + QPoint(3, 3));
            QTest::mouseMove(&view, to);
            previewed = anyInk(view.preview());
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, to);
        },
        [&] {
            after = view.grips();
            type(line, "SAVEAS");
        },
        [&] { type(line, saved); },
        [&] { type(line, "U"); },
        [&] {  // the annotation, selected again where it was, has its grips back there
            click(512296, 3412808);
            undone = view.grips();
            QTest::keyClick(line, Qt::Key_Escape);
            selectedAfterEsc = view.highlighted().size() + view.grips().size();
            highlightedAfterEsc = pixelsOf(view, kHighlight);
            gripsAfterEsc = pixelsOf(view, kGrip);
            window.input().end();
        },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    const QString transcript = window.dock().transcript();
    EXPECT_GT(highlightedPixels, highlightBase + 20);
    EXPECT_GE(gripPixels, gripBase + 3 * 16);
    EXPECT_TRUE(previewed);
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(after.size(), 3u) << transcript.toStdString();
    // The text line moved whole with its end; the annotated point stayed.
    const AcGeVector3d moved = target - before[2];
    EXPECT_TRUE(after[0].isEqualTo(before[0]));
    EXPECT_LT(after[1].distanceTo(before[1] + moved), 1e-6);
    EXPECT_LT(after[2].distanceTo(target), 1e-6);
    ASSERT_EQ(undone.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_LT(undone[i].distanceTo(before[i]), 1e-6) << i;
    EXPECT_EQ(selectedAfterEsc, 0u);
    EXPECT_EQ(highlightedAfterEsc, highlightBase);
    EXPECT_EQ(gripsAfterEsc, gripBase);
    const AcGePoint3d knee = before[1] + moved;
    const std::string check = std::string(ZK_SYSTEM_PYTHON " " ZK_TEST_SOURCE_DIR "/tests/gui/check_grip_edit.py ") +
                              saved.toStdString() + " " + std::to_string(knee.x) + " " + std::to_string(knee.y);
    EXPECT_EQ(std::system(check.c_str()), 0) << transcript.toStdString();
}

// Non-white pixels of the image inside the rectangle.
int inkIn(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), image.height() - 1); ++y)
        for (int x = std::max(r.left(), 0); x <= std::min(r.right(), image.width() - 1); ++x)
            n += (image.pixel(x, y) & 0xffffff) != 0xffffff;
    return n;
}

// The view draws an annotation anew where an edit puts it: a grip drag moves its drawing, and
// U shows the drawing as it was, pixel for pixel.
TEST_F(GripEdit, TheViewDrawsAnAnnotationWhereAGripDragAndUPutIt) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    QLineEdit* line = window.dock().line();
    std::vector<AcGePoint3d> grips;
    QImage labelled, dragged, undone;
    auto drawnNow = [&] {
        view.grab();
        return view.drawn().copy();
    };
    const AcGeVector3d moved(0, 15, 0);
    const std::vector<std::function<void()>> steps = {
        [&] { type(line, "XYDIM"); },
        [&] { type(line, "NOD"); },
        [&] { click(512300.2, 3412799.8); },
        [&] { click(512290, 3412808); },
        [&] { click(512310, 3412808); },
        [&] {
            labelled = drawnNow();
            click(512296, 3412808);
            grips = view.grips();
            ASSERT_EQ(grips.size(), 3u);
            const QPoint end = view.toPixel(grips[2]).toPoint();
            QTest::mouseMove(&view, end);
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, end);
        },
        [&] {
            const QPoint to = view.toPixel(grips[2] + moved).toPoint();
            QTest::mouseMove(&view, to);
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, to);
        },
        [&] {
            dragged = drawnNow();
            type(line, "U");
        },
        [&] {
            undone = drawnNow();
            window.input().end();
        },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    ASSERT_EQ(grips.size(), 3u);
    ASSERT_FALSE(labelled.isNull() || dragged.isNull() || undone.isNull());
    // The texts over the text line, before and after the drag.
    const QRect before = QRectF(view.toPixel(grips[1]), view.toPixel(grips[2])).normalized().toRect().adjusted(0, -20, 0, 2);
    const QRect after = before.translated(view.toPixel(grips[2] + moved).toPoint() - view.toPixel(grips[2]).toPoint());
    ASSERT_FALSE(before.intersects(after));
    EXPECT_GT(inkIn(labelled, before), 40);
    EXPECT_LT(inkIn(dragged, before), inkIn(labelled, before) / 3);
    EXPECT_GT(inkIn(dragged, after), inkIn(labelled, after) + 40);
    EXPECT_EQ(undone, labelled);
}

// A window from empty space selects what lies inside it (dragged to the left, what it crosses
// too); Esc clears.
TEST_F(GripEdit, AWindowSelectsAndEscLetsGo) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    size_t inWindow = 0, afterEsc = 1, crossing = 0;
    const std::vector<std::function<void()>> steps = {
        [&] {
            click(512380, 3412798);  // empty space: the window's first corner ...
            click(512395, 3412808);  // ... and its other, round the point J2 and its name
            inWindow = view.highlighted().size();
            QTest::keyClick(window.dock().line(), Qt::Key_Escape);
            afterEsc = view.highlighted().size() + view.grips().size();
            click(512400, 3412812);  // a window from the right: a crossing one, which takes
            click(512378, 3412796);  // the boundary through J2 too
            crossing = view.highlighted().size();
            window.input().end();
        },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    EXPECT_EQ(inWindow, 2u);
    EXPECT_EQ(afterEsc, 0u);
    EXPECT_GT(crossing, inWindow);
}

// While ERASE builds its selection, what it holds so far is drawn highlighted; Enter ends it.
TEST_F(GripEdit, TheSelectionBeingBuiltIsHighlighted) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    int highlightBase = -1, highlightedWhileSelecting = 0;
    size_t selecting = 0, afterEnter = 1;
    const std::vector<std::function<void()>> steps = {
        [&] {
            highlightBase = pixelsOf(view, kHighlight);
            type(window.dock().line(), "ERASE");
        },
        [&] { click(512380, 3412798); },  // a window round J2 and its name
        [&] { click(512395, 3412808); },
        [&] {
            selecting = view.beingSelected().size();
            highlightedWhileSelecting = pixelsOf(view, kHighlight);
            QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, view.rect().center());
        },
        [&] {
            afterEnter = view.beingSelected().size();
            window.input().end();
        },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    EXPECT_EQ(selecting, 2u);
    EXPECT_GT(highlightedWhileSelecting, highlightBase + 10);
    EXPECT_EQ(afterEnter, 0u);
}

}  // namespace
