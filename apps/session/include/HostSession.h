// What `zelkova run` and the interactive command line share: the host kit made ready, the
// first drawing, the module loaded, the command line, and the host's orderly end.
#pragma once
#include <memory>
#include <string>
#include "commands/CommandLine.h"

namespace zk::app {

class HostSession {
public:
    // Registers the host's classes and the DXF format, and makes the command line.
    HostSession();
    // Unloads the modules and closes the documents.
    ~HostSession();

    // Opens the drawing (a new one for an empty path) as the current document; false with a
    // message on standard error when it cannot be read.
    bool openDrawing(const std::string& path);
    // Loads the Zelkova module from the module folders; when it is not there, says so on
    // standard error and goes on.
    void loadZelkovaModule();
    // Saves the current drawing; false with a message on standard error when it fails (the
    // file that was there is left as it was, the drawing kept in a recovery file the message names).
    bool saveDrawing(const std::string& path);

    zk::cmd::CommandLine& commandLine() { return *m_line; }

    // Ends the process with the status, the output flushed and the modules unloaded, leaving
    // the drawings to the system: taking apart a drawing of many objects costs a noticeable
    // part of a run. Call it once every file is written. Builds that check for leaks at exit
    // return the status instead, for the orderly end.
    int endProcess(int status);

private:
    std::unique_ptr<zk::cmd::CommandLine> m_line;
};

}  // namespace zk::app
