// The interactive command line on a terminal: a drawing (or a new one), the module, the line
// editor, and at the end the question whether to save changes.
#include <unistd.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "Commands.h"
#include "HostSession.h"
#include "TerminalLine.h"
#include "UnsavedChanges.h"
#include "ed/Editor.h"

namespace zk::app {
namespace {

std::string historyFile() {
    namespace fs = std::filesystem;
    fs::path dir;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        dir = fs::path(state) / "zelkova";
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = fs::path(home) / ".local" / "state" / "zelkova";
    else
        return {};
    std::error_code ec;
    fs::create_directories(dir, ec);
    return (dir / "history").string();
}

}  // namespace

bool onTerminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

int runInteractive(const InteractiveOptions& options) {
    // The line editor reads and shows UTF-8 only in a UTF-8 locale.
    std::setlocale(LC_CTYPE, "");
    HostSession session;
    // The module first: its classes must be known when the drawing's objects are read.
    if (!options.noModule) session.loadZelkovaModule();
    if (!session.openDrawing(options.drawing)) return kExitFileError;

    TerminalLine terminal(historyFile());
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    ed.setTranscript(&terminal);
    ed.setInputSource(&terminal);
    // QUIT or Ctrl-D end the session once the changes are saved or given up.
    do {
        session.commandLine().run();
    } while (options.out.empty() && !mayEndWithUnsavedChanges(session.commandLine()));
    ed.print(L"\n");
    terminal.flush();
    ed.setInputSource(nullptr);
    ed.setTranscript(nullptr);
    if (!options.out.empty() && !session.saveDrawing(options.out)) return kExitFileError;
    return session.commandLine().outOfMemory() ? kExitFileError : kExitOk;
}

}  // namespace zk::app
