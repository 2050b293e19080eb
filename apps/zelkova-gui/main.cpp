// zelkova-gui: the desktop host. A window on a drawing (or a new one) with the drawing view and
// the command line; with --script, the script's lines drive the window as they drive
// `zelkova run`, and the transcript is also written on standard output.
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>
#include <CLI/CLI.hpp>
#include "ExitStatus.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "ed/InputSource.h"
#include "commands/CommandLine.h"
#include "registry/SettingsStore.h"

int main(int argc, char** argv) {
    CLI::App app{"Zelkova, the coordinate-annotation host for DXF drawings: the desktop window."};
    app.name("zelkova-gui");
    app.set_version_flag("--version", "zelkova-gui " ZK_VERSION);
    std::string drawing, script, out, registry, screenshot;
    bool noModule = false;
    app.add_option("DRAWING", drawing, "The DXF drawing to open (a new drawing when left out)");
    app.add_option("-s,--script", script, "A script whose lines drive the window; it closes at the end");
    app.add_option("-o,--out", out, "Where to save the drawing when the window closes");
    app.add_option("--screenshot", screenshot, "Where to write a picture of the window (PNG) as it closes");
    app.add_flag("--no-module", noModule, "Do not load the Zelkova module");
    app.add_option("--registry", registry, "The settings file that stands in for the registry");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int rc = app.exit(e);
        return rc == 0 ? zk::app::kExitOk : zk::app::kExitUsage;
    }
    if (!registry.empty()) zk::registry::SettingsStore::setStorePath(registry);
    // After the options: help and usage errors need no display.
    QApplication qt(argc, argv);
    QApplication::setApplicationName("Zelkova");

    std::unique_ptr<zk::ed::ScriptInputSource> lines;
    std::ifstream file;
    if (!script.empty()) {
        file.open(script, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "zelkova-gui: cannot read the script %s\n", script.c_str());
            return zk::app::kExitUsage;
        }
        lines = std::make_unique<zk::ed::ScriptInputSource>(file);
    }

    zk::app::HostSession session;
    // The module first: its classes must be known when the drawing's objects are read.
    if (!noModule) session.loadZelkovaModule();
    if (!session.openDrawing(drawing)) return zk::app::kExitFileError;

    zk::gui::MainWindow window(session.commandLine(), lines ? stdout : nullptr);
    if (lines) window.input().setScript(std::move(lines));
    if (!screenshot.empty()) window.setScreenshot(QString::fromStdString(screenshot));
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.runSession(); });
    qt.exec();

    int status = session.commandLine().endedInCommand() ? zk::app::kExitInputEnded : zk::app::kExitOk;
    if (!out.empty() && !session.saveDrawing(out)) status = zk::app::kExitFileError;
    return status;
}
