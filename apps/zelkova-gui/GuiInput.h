// The desktop host's input source: lines typed in the command-line dock, points clicked in
// the view, or the lines of a script. A prompt that waits runs the event loop until one comes.
#pragma once
#include <QObject>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include "ed/InputSource.h"

class QEventLoop;

namespace zk::gui {

class GuiInput : public QObject, public zk::ed::InputSource {
    Q_OBJECT
public:
    GuiInput();
    ~GuiInput() override;

    std::optional<std::wstring> readLine(const zk::ed::InputRequest& request) override;

    // Lines come from the script first (after the window has caught up with the last one);
    // when it ends, the input ends.
    void setScript(std::unique_ptr<zk::ed::ScriptInputSource> script);
    // A line as if typed and followed by Enter (a clicked point comes as "*x,y").
    void submit(std::wstring line);
    // The window closes: the prompt that waits, and every later one, gets the end of the input.
    void end();
    // Input comes again after an end (the user chose to go on working).
    void reopen() { m_ended = false; }
    bool scripted() const { return m_script != nullptr; }
    bool ended() const { return m_ended; }

    // A prompt waits for the user, and what it asks for.
    bool waiting() const { return m_loop != nullptr; }
    zk::ed::InputKind kind() const { return m_kind; }
    // The command prompt waits for the user (no command runs).
    bool atCommandPrompt() const { return waiting() && m_kind == zk::ed::InputKind::kCommand; }
    // The prompt that asks, as printed, and the line read last.
    const std::wstring& prompt() const { return m_prompt; }
    const std::wstring& lastLine() const { return m_lastLine; }

signals:
    // A prompt asks for input (the view shows the cursor for its kind); from the user, it
    // waits while the event loop runs.
    void waitingForInput(int kind);
    // The script's last line has been read (what it left open, a dialog too, is still shown).
    void scriptEnded();

private:
    std::deque<std::wstring> m_lines;
    std::unique_ptr<zk::ed::ScriptInputSource> m_script;
    QEventLoop* m_loop = nullptr;
    zk::ed::InputKind m_kind = zk::ed::InputKind::kCommand;
    std::wstring m_prompt, m_lastLine;
    bool m_ended = false;
};

}  // namespace zk::gui
