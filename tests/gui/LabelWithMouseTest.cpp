// The desktop host end to end: the real window on the example drawing, a corner labelled with
// key and mouse events (an object snap and clicks, the text direction dragged live), a corner
// erased through a window picked with the mouse, the drawing saved from the command line and
// read back with ezdxf.
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstdlib>
#include "CommandDock.h"
#include "DrawingView.h"
#include "GuiSession.h"
#include "LayerDock.h"

namespace fs = std::filesystem;

namespace {

class LabelWithMouse : public zk::test::GuiSession {};

using zk::test::anyInk;
using zk::test::type;

TEST_F(LabelWithMouse, ACornerIsLabelledAnotherErasedAndTheDrawingSaved) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    QLineEdit* line = window.dock().line();
    const QString saved = QString::fromStdString((m_dir / "labelled.dxf").string());
    bool previewFollowedTheCursor = false, snapMarked = false;
    // One step for each prompt, in order.
    const std::vector<std::function<void()>> steps = {
        [&] { type(line, "XYDIM"); },
        [&] { type(line, "NOD"); },               // the point: a node snap ...
        [&] {                                     // ... marked and picked near corner J1
            QTest::mouseMove(&view, pixel(512300.2, 3412799.8));
            snapMarked = view.snapMarker() && view.snapMarker()->isEqualTo({512300, 3412800, 0});
            click(512300.2, 3412799.8);
        },
        [&] { click(512290, 3412808); },          // the start of the text line
        [&] {                                     // its direction, dragged
            EXPECT_TRUE(view.rect().contains(pixel(512278, 3412816)));
            QTest::mouseMove(&view, pixel(512278, 3412816));
            QTest::mouseMove(&view, pixel(512270, 3412808));
            previewFollowedTheCursor = anyInk(view.preview());
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, pixel(512270, 3412808));
        },
        [&] { type(line, "ERASE"); },
        [&] { click(512380, 3412798); },          // empty space: a window opens ...
        [&] { click(512395, 3412808); },          // ... round the point J2 and its name
        [&] { QTest::mouseClick(&view, Qt::RightButton, Qt::NoModifier, pixel(512300, 3412830)); },  // Enter
        [&] { type(line, "SAVEAS"); },
        [&] { type(line, saved); },
        [&] { window.close(); },                  // nothing unsaved: the session ends
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    EXPECT_TRUE(previewFollowedTheCursor);
    EXPECT_TRUE(snapMarked);
    const QString transcript = window.dock().transcript();
    EXPECT_TRUE(transcript.contains("*512300.")) << transcript.toStdString();
    EXPECT_TRUE(transcript.contains(QString::fromStdWString(L"图形已保存到"))) << transcript.toStdString();
    ASSERT_TRUE(fs::exists(saved.toStdString()));
    const std::string check = std::string(ZK_SYSTEM_PYTHON " " ZK_TEST_SOURCE_DIR "/tests/gui/check_label.py ") +
                              saved.toStdString();
    EXPECT_EQ(std::system(check.c_str()), 0) << transcript.toStdString();
}

// The layer list turns the boundary's layer off at the command prompt: the view stops drawing it,
// and U brings it back.
TEST_F(LabelWithMouse, TheLayerListTurnsALayerOffAsOneUndoStep) {
    zk::gui::MainWindow& window = openExample();
    const QString boundary = QString::fromStdWString(L"界址线");
    auto layerItem = [&] {
        const auto found = window.layers().list()->findItems(boundary, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    // Red pixels of the boundary line in the view.
    auto red = [&] {
        const QImage shot = window.view().grab().toImage();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            }
        return n;
    };
    int redBefore = -1, redOff = -1, redUndone = -1;
    bool listedOff = false;
    const std::vector<std::function<void()>> steps = {
        [&] {
            redBefore = red();
            ASSERT_NE(layerItem(), nullptr);
            layerItem()->setCheckState(1, Qt::Unchecked);
            redOff = red();
            listedOff = layerItem()->checkState(1) == Qt::Unchecked;
            type(window.dock().line(), "U");
        },
        [&] {
            redUndone = red();
            window.input().end();
        },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    EXPECT_GT(redBefore, 100);
    EXPECT_TRUE(listedOff);
    EXPECT_EQ(redOff, 0);
    EXPECT_EQ(redUndone, redBefore);
    ASSERT_NE(layerItem(), nullptr);
    EXPECT_EQ(layerItem()->checkState(1), Qt::Checked);
}

// Esc cancels the command that waits; a click at the command prompt is not read as a command.
TEST_F(LabelWithMouse, EscCancelsAndAClickAtTheCommandPromptIsNoCommand) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    const std::vector<std::function<void()>> steps = {
        [&] {
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, view.rect().center());
            type(window.dock().line(), "LINE");
        },
        [&] { QTest::keyClick(window.dock().line(), Qt::Key_Escape); },
        [&] { window.input().end(); },
    };
    EXPECT_EQ(runSteps(steps), steps.size());
    const std::wstring transcript = window.dock().transcript().toStdWString();
    EXPECT_NE(transcript.find(L"*取消*"), std::wstring::npos) << transcript;
    EXPECT_EQ(transcript.find(L"未知命令"), std::wstring::npos) << transcript;
    EXPECT_EQ(session().commandLine().endedInCommand(), false);
}

// The wheel zooms about the cursor: the point under it stays; a middle drag moves the drawing
// with the cursor; zoom extents shows it all again.
TEST_F(LabelWithMouse, WheelZoomsAboutTheCursorAndTheMiddleButtonPans) {
    zk::gui::MainWindow& window = openExample();
    zk::gui::DrawingView& view = window.view();
    view.grab();  // the first paint fits the drawing to the view
    const QPoint at(view.width() / 4, view.height() / 3);
    const AcGePoint3d under = view.toWorld(at);
    const double before = view.transform().scale();
    QWheelEvent wheel(at, view.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_NEAR(view.transform().scale() / before, 1.25 * 1.25, 1e-9);
    EXPECT_LT(view.toWorld(at).distanceTo(under), 1e-6);

    const AcGePoint3d grabbed = view.toWorld(QPointF(200, 200));
    QTest::mousePress(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseMove(&view, QPoint(260, 170));
    QTest::mouseRelease(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(260, 170));
    EXPECT_LT(view.toWorld(QPointF(260, 170)).distanceTo(grabbed), 1e-6);

    view.zoomExtents();
    EXPECT_NEAR(view.transform().scale(), before, before * 1e-9);
}

}  // namespace
