// The terminal as the command line's transcript and input: the line editor (libedit) with
// history, Tab completion of command names at the command prompt, and Esc and Ctrl-C as
// cancel ("^C" for the prompt that waits).
#pragma once
#include <termios.h>
#include <optional>
#include <string>
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"

namespace zk::app {

class TerminalLine : public zk::ed::TranscriptSink, public zk::ed::InputSource {
public:
    // Takes over the line editor's keys and Ctrl-C; reads the history file when there is one.
    // Between lines the terminal neither echoes nor edits: keys typed while a command works
    // (Ctrl-D included) wait for the line editor, which shows them once when it reads them.
    explicit TerminalLine(std::string historyFile);
    // Writes the history back.
    ~TerminalLine() override;
    TerminalLine(const TerminalLine&) = delete;
    TerminalLine& operator=(const TerminalLine&) = delete;

    // What is printed goes out at once, except the text after the last line end: the prompt
    // the line editor shows while the user types.
    void write(std::wstring_view text) override;
    void flush() override;

    std::optional<std::wstring> readLine(const zk::ed::InputRequest& request) override;
    bool echoesInput() const override { return true; }

private:
    void holdKeys();

    std::string m_history;
    std::optional<termios> m_savedTerminal;  // the terminal's modes before the session, put back at its end
    std::wstring m_pending;
    bool m_atLineStart = false;
};

}  // namespace zk::app
