// zelkova: the command-line host. Subcommands: convert, dump, render, run; on a terminal, with
// a drawing or without, the interactive command line.
#include <cstdio>
#include <iostream>
#include <new>
#include <string>

#include "Commands.h"

namespace {

// Gives the exit status. The run subcommand does all its work inside app.parse, through its
// callback; what follows the parse only picks between its status, the interactive command line and
// the help.
int runMain(int argc, char** argv) {
    CLI::App app{"Zelkova, the coordinate-annotation host for DXF drawings.\n"
                 "On a terminal, `zelkova [DRAWING]` opens the interactive command line."};
    app.name("zelkova");
    // None is allowed, because `zelkova a.dxf` alone opens the interactive command line; two in
    // one call are refused.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "zelkova " ZK_VERSION);
    zk::app::InteractiveOptions interactive;
    app.add_option("DRAWING", interactive.drawing,
                   "The DXF drawing to open with the interactive command line (on a terminal only)");
    // The run callback holds this by reference and writes its result here during the parse, so it
    // must outlive app.parse.
    int status = zk::app::kExitOk;
    zk::app::addConvertCommand(app, status);
    zk::app::addDumpCommand(app, status);
    zk::app::addLabelCommand(app, status);
    zk::app::addRenderCommand(app, status);
    zk::app::addRunCommand(app, status);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Asking for help is no failure: exit prints the text and gives 0.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; CLI11's own error code is dropped in favour of
        // kExitUsage.
        app.exit(e);
        return zk::app::kExitUsage;
    }
    if (!app.get_subcommands().empty()) return status;
    if (zk::app::onTerminal()) return zk::app::runInteractive(interactive);
    // Nobody to type at the command line: how to use the program instead.
    if (!interactive.drawing.empty())
        std::fprintf(stderr, "zelkova: the interactive command line needs a terminal; to run a script on "
                             "the drawing: zelkova run DRAWING -s SCRIPT\n");
    std::cerr << app.help();
    return zk::app::kExitUsage;
}

}  // namespace

// Turns running out of memory into a message and a status; the message is a fixed string, so
// nothing has to be built for it.
int main(int argc, char** argv) {
    try {
        return runMain(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("zelkova: out of memory\n", stderr);
        return zk::app::kExitFileError;
    }
}
