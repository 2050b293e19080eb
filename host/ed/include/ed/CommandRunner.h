// Runs a command by name for acedCommand and for transparent commands typed at a prompt.
#pragma once
#include <string>

namespace zk::ed {

class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // Looks the command up and runs it (undo group, open-object check are the runner's):
    // RTNORM when it ran, RTCAN when it was cancelled, RTERROR when there is no such command.
    virtual int runCommand(const std::wstring& name, bool transparent) = 0;
};

}  // namespace zk::ed
