// The Qt application the GUI tests run in: offscreen unless a platform is chosen (xvfb-run
// sets DISPLAY and QT_QPA_PLATFORM=xcb for a real X server).
#pragma once
#include <QApplication>

namespace zk::test {

inline QApplication& guiApp() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: it would outlive the host kit's and Qt's own objects at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace zk::test
