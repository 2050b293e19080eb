// The desktop host's window on the example drawing, run by steps: each time a prompt waits, the
// next step sends its key and mouse events. Settings go to a file of the test's own.
#pragma once
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "DrawingView.h"
#include "GuiApp.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "ed/Editor.h"

namespace zk::test {

class GuiSession : public ::testing::Test {
protected:
    void SetUp() override {
        guiApp();
        // A test before this one in the process may have ended the editor's input.
        zk::ed::Editor::instance().resetInputEnded();
        m_dir = std::filesystem::temp_directory_path() / ("zk-gui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        setenv("ZELKOVA_REGISTRY", (m_dir / "registry.ini").c_str(), 1);
        setenv("ZELKOVA_MODULE_PATH", ZK_MODULE_DIR, 1);
    }
    void TearDown() override {
        m_window.reset();  // before the session, which closes the drawings
        m_session.reset();
        std::filesystem::remove_all(m_dir);
        unsetenv("ZELKOVA_REGISTRY");
        unsetenv("ZELKOVA_MODULE_PATH");
    }
    // The window on an example drawing, shown.
    zk::gui::MainWindow& openExample(const std::string& name = "site-plan.dxf") {
        m_session = std::make_unique<zk::app::HostSession>();
        m_session->loadZelkovaModule();
        EXPECT_TRUE(m_session->openDrawing(ZK_TEST_SOURCE_DIR "/examples/" + name));
        m_window = std::make_unique<zk::gui::MainWindow>(m_session->commandLine());
        m_window->resize(1000, 760);
        m_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        return *m_window;
    }
    // Runs the session, taking one step each time a prompt waits; the steps taken.
    size_t runSteps(const std::vector<std::function<void()>>& steps) {
        zk::gui::MainWindow& window = *m_window;
        size_t next = 0;
        QObject::connect(&window.input(), &zk::gui::GuiInput::waitingForInput, &window, [&](int) {
            if (next < steps.size()) QTimer::singleShot(0, &window, steps[next++]);
        });
        // A prompt the steps did not expect would wait for ever.
        QTimer::singleShot(30000, &window, [&] { window.input().end(); });
        window.runSession();
        return next;
    }

    zk::app::HostSession& session() { return *m_session; }

    // The view's pixel of the world point (x, y), and a left click there (moving the mouse first).
    QPoint pixel(double x, double y) const { return m_window->view().toPixel(AcGePoint3d(x, y, 0)).toPoint(); }
    void click(double x, double y) {
        zk::gui::DrawingView& view = m_window->view();
        EXPECT_TRUE(view.rect().contains(pixel(x, y))) << x << "," << y << " is not in the view";
        QTest::mouseMove(&view, pixel(x, y));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, pixel(x, y));
    }

    std::filesystem::path m_dir;
    std::unique_ptr<zk::app::HostSession> m_session;
    std::unique_ptr<zk::gui::MainWindow> m_window;
};

// Types the text into the line and presses Enter.
inline void type(QLineEdit* line, const QString& text) {
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
}

// Whether anything is painted on the (transparent) image, such as a preview.
inline bool anyInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

}  // namespace zk::test
