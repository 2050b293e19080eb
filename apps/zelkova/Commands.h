// The subcommands of zelkova: each adds itself to the command line and runs when chosen.
#pragma once
#include <CLI/CLI.hpp>
#include <string>
#include "ExitStatus.h"

namespace zk::app {

// Each returns the subcommand's exit status through the callback it sets.
void addConvertCommand(CLI::App& app, int& status);
void addDumpCommand(CLI::App& app, int& status);
void addLabelCommand(CLI::App& app, int& status);
void addRenderCommand(CLI::App& app, int& status);
void addRunCommand(CLI::App& app, int& status);

// The interactive command line on a terminal: `zelkova [DRAWING]`, and `zelkova run` without
// a script. Returns the exit status.
struct InteractiveOptions {
    std::string drawing;  // empty: a new drawing
    std::string out;      // saved there at the end when given (then nothing is asked)
    bool noModule = false;
};
int runInteractive(const InteractiveOptions& options);

// Standard input and output are a terminal: a user types at the command line.
bool onTerminal();

}  // namespace zk::app
