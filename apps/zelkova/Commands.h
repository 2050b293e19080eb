// The subcommands of zelkova: each adds itself to the command line and runs when chosen.
#pragma once
#include <CLI/CLI.hpp>

namespace zk::app {

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitFileError = 1;  // a drawing could not be read or written
constexpr int kExitUsage = 2;
constexpr int kExitInputEnded = 3;  // a script ended while a command still waited for input

// Each returns the subcommand's exit status through the callback it sets.
void addConvertCommand(CLI::App& app, int& status);
void addDumpCommand(CLI::App& app, int& status);
void addRenderCommand(CLI::App& app, int& status);
void addRunCommand(CLI::App& app, int& status);

// `zelkova` alone on a terminal: the interactive command line; returns the exit status.
int runInteractive();

}  // namespace zk::app
