// zelkova: the command-line host. Subcommands: convert, dump, render, run; alone on a terminal, an
// interactive command line.
#include <cstdio>
#include <iostream>
#include <new>
#include <unistd.h>

#include "Commands.h"

namespace {

int runMain(int argc, char** argv) {
    if (argc == 1 && isatty(0) && isatty(1)) return zk::app::runInteractive();
    CLI::App app{"Zelkova, the coordinate-annotation host for DXF drawings"};
    app.name("zelkova");
    app.require_subcommand(1);
    int status = zk::app::kExitOk;
    zk::app::addConvertCommand(app, status);
    zk::app::addDumpCommand(app, status);
    zk::app::addRenderCommand(app, status);
    zk::app::addRunCommand(app, status);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return zk::app::kExitUsage;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return runMain(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("zelkova: out of memory\n", stderr);
        return zk::app::kExitFileError;
    }
}
