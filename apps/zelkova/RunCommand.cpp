// `zelkova run`: a drawing, a script fed to the command line, the transcript on standard
// output, the drawing saved at the end.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include "Commands.h"
#include "HostSession.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "registry/SettingsStore.h"

namespace zk::app {
namespace {

struct RunOptions {
    std::string drawing;   // empty: a new drawing
    std::string script;    // empty or "-": standard input
    std::string out;       // empty: not saved
    std::string registry;  // empty: the usual settings store
    bool noModule = false;
};

// Why a file given on the command line cannot be used, or empty: a folder cannot be a script,
// and a settings file must be a regular file (a pipe would block, a device holds none).
std::string unusable(const std::string& path, bool regularOnly) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT && regularOnly ? "" : std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (regularOnly && !S_ISREG(st.st_mode)) return "not a regular file";
    return {};
}

int runScript(const RunOptions& options) {
    if (!options.registry.empty()) {
        if (std::string why = unusable(options.registry, true); !why.empty()) {
            std::fprintf(stderr, "zelkova: cannot use the settings file %s: %s\n", options.registry.c_str(),
                         why.c_str());
            return kExitUsage;
        }
        zk::registry::SettingsStore::setStorePath(options.registry);
    }
    // No script, and a user at the terminal: the interactive command line.
    const bool fromStandardInput = options.script.empty() || options.script == "-";
    if (options.script.empty() && onTerminal())
        return runInteractive({options.drawing, options.out, options.noModule});
    std::ifstream file;
    std::istream* in = &std::cin;
    if (!fromStandardInput) {
        std::string why = unusable(options.script, false);
        if (why.empty()) file.open(options.script, std::ios::binary);
        if (!why.empty() || !file) {
            std::fprintf(stderr, "zelkova: cannot read the script %s%s%s\n", options.script.c_str(),
                         why.empty() ? "" : ": ", why.c_str());
            return kExitUsage;
        }
        in = &file;
    }
    HostSession session;
    // The module first: its classes must be known when the drawing's objects are read.
    if (!options.noModule) session.loadZelkovaModule();
    if (!session.openDrawing(options.drawing)) return kExitFileError;

    zk::ed::Editor& ed = zk::ed::Editor::instance();
    zk::ed::ScriptInputSource script(*in);
    ed.setInputSource(&script);
    session.commandLine().run();
    ed.print(L"\n");
    ed.transcript().flush();
    ed.setInputSource(nullptr);

    if (!script.error().empty()) {
        std::fprintf(stderr, "zelkova: cannot read the script %s: %s; the run stopped there and nothing was saved\n",
                     options.script.empty() ? "-" : options.script.c_str(), script.error().c_str());
        return kExitUsage;
    }
    if (session.commandLine().outOfMemory()) {
        std::fprintf(stderr, "zelkova: out of memory; the run stopped and nothing was saved\n");
        return kExitFileError;
    }
    int status = session.commandLine().endedInCommand() ? kExitInputEnded : kExitOk;
    if (!options.out.empty() && !session.saveDrawing(options.out)) status = kExitFileError;
    return session.endProcess(status);
}

}  // namespace

void addRunCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<RunOptions>();
    CLI::App* run = app.add_subcommand("run", "Run a script of commands on a drawing");
    run->add_option("DRAWING", options->drawing, "The DXF drawing to open (a new drawing when left out)");
    run->add_option("-s,--script", options->script,
                    "The script to run (standard input when left out or '-')");
    run->add_option("-o,--out", options->out, "Where to save the drawing at the end");
    run->add_flag("--no-module", options->noModule, "Do not load the Zelkova module");
    run->add_option("--registry", options->registry, "The settings file that stands in for the registry");
    run->callback([options, &status] { status = runScript(*options); });
}

}  // namespace zk::app
