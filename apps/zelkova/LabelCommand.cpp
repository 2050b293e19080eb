// zelkova label [DRAWING] --points FILE -o OUT.dxf: the survey points of a point file put into
// the drawing (a new one when left out), named and labelled by the module's DRAWPOINTS, and the
// drawing saved.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "Commands.h"
#include "HostSession.h"
#include "Survey/PointFile.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "registry/SettingsStore.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {
namespace {

struct LabelOptions {
    std::string drawing;   // empty: a new drawing
    std::string points;
    std::string out;
    std::string registry;  // empty: the usual settings store
    bool names = false;    // names only, no coordinate annotations
};

// Reads the point file first, so that a file that cannot be read leaves everything untouched;
// its bad lines are told on standard error.
bool checkPointFile(const std::string& path) {
    PointFileContents contents;
    std::string error;
    if (!readPointFile(path, contents, error)) {
        std::fprintf(stderr, "zelkova: %s; nothing was written\n", error.c_str());
        return false;
    }
    for (const PointFileProblem& p : contents.problems)
        std::fprintf(stderr, "zelkova: %s:%d: %s, skipped\n", path.c_str(), p.line, p.message.c_str());
    return true;
}

int label(const LabelOptions& o) {
    if (!o.registry.empty()) zk::registry::SettingsStore::setStorePath(o.registry);
    if (o.points.find('\n') != std::string::npos) {
        std::fprintf(stderr, "zelkova: the point file's name holds a line break; nothing was written\n");
        return kExitUsage;
    }
    if (!checkPointFile(o.points)) return kExitFileError;
    HostSession session;
    if (acrxDynamicLinker->findModule(L"zelkova").empty()) {
        std::fprintf(stderr, "zelkova: label needs the Zelkova module (zelkova.so), which is not in the module "
                             "folders; nothing was written\n");
        return kExitFileError;
    }
    session.loadZelkovaModule();
    if (!session.openDrawing(o.drawing)) return kExitFileError;

    std::istringstream script("DRAWPOINTS\n" + std::filesystem::absolute(o.points).string() + "\n" +
                              (o.names ? "N" : "Y") + "\n");
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    zk::ed::ScriptInputSource input(script);
    ed.setInputSource(&input);
    session.commandLine().run();
    ed.print(L"\n");
    ed.transcript().flush();
    ed.setInputSource(nullptr);
    return session.saveDrawing(o.out) ? kExitOk : kExitFileError;
}

}  // namespace

void addLabelCommand(CLI::App& app, int& status) {
    auto o = std::make_shared<LabelOptions>();
    CLI::App* cmd = app.add_subcommand("label", "Put the survey points of a point file into a drawing, named and "
                                                "labelled with their coordinates where nothing covers them");
    cmd->add_option("DRAWING", o->drawing, "The DXF drawing to label in (a new drawing when left out)");
    cmd->add_option("--points", o->points, "The point file: 点名,编码,Y(东),X(北),H lines (.dat) or CSV with a header")
        ->required();
    cmd->add_option("-o,--out", o->out, "Where to save the labelled drawing")->required();
    cmd->add_flag("--names-only", o->names, "Name the points without their coordinate annotations");
    cmd->add_option("--registry", o->registry, "The settings file that stands in for the registry");
    cmd->callback([o, &status] { status = label(*o); });
}

}  // namespace zk::app
