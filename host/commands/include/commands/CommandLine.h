// The host's command line: reads command names at "命令: " and runs commands by name, each
// in an undo group of its own, with the check that it left no object open.
#pragma once
#include <string>
#include "ed/CommandRunner.h"

class AcEdCommand;

namespace zk::cmd {

class CommandLine : public zk::ed::CommandRunner {
public:
    // Becomes the editor's command runner and the linker's message sink.
    CommandLine();
    ~CommandLine() override;
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // A command by name ("_" and "." in front are allowed): RTNORM when it ran, RTCAN when it
    // was cancelled because the input ended, RTERROR when there is no such command.
    int runCommand(const std::wstring& name, bool transparent) override;

    // Prompts for one command and runs it; false once the input has ended or QUIT was given.
    bool step();
    // Runs commands until the input ends or QUIT.
    void run();

    // QUIT was given.
    bool quitRequested() const { return m_quit; }
    void requestQuit() { m_quit = true; }
    // The session goes on after all (the user chose not to end it): run() reads commands again.
    void cancelQuit() { m_quit = false; }
    // A command was still waiting for input when the input ended (it was cancelled).
    bool endedInCommand() const { return m_endedInCommand; }
    // A command ran out of memory: it was stopped, and so is the run (no more commands).
    bool outOfMemory() const { return m_outOfMemory; }
    // Objects commands left open (each reported on standard error and closed).
    int objectsLeftOpen() const { return m_leftOpen; }

private:
    int runFound(AcEdCommand* cmd, const std::wstring& typed);
    void closeLeftOpen(const std::wstring& command);

    std::wstring m_lastCommand;
    int m_depth = 0;
    bool m_quit = false;
    bool m_endedInCommand = false;
    bool m_outOfMemory = false;
    int m_leftOpen = 0;
};

// The command line that is running (null when none).
CommandLine* currentCommandLine();

}  // namespace zk::cmd
