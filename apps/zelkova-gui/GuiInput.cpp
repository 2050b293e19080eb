/*
 * Turns the editor's blocking readLine into waiting on Qt events. Queued lines are used up first;
 * with none left, a script is read, or a nested event loop runs until submit or end quits it.
 */
#include "GuiInput.h"
#include <QCoreApplication>
#include <QEventLoop>

namespace zk::gui {

GuiInput::GuiInput() = default;
GuiInput::~GuiInput() = default;

void GuiInput::setScript(std::unique_ptr<zk::ed::ScriptInputSource> script) { m_script = std::move(script); }

std::optional<std::wstring> GuiInput::readLine(const zk::ed::InputRequest& request) {
    m_kind = request.kind;
    m_prompt = request.prompt;
    if (m_lines.empty() && !m_ended) {
        if (m_script) {
            // The window shows what the last line did before the next one is read.
            emit waitingForInput(static_cast<int>(request.kind));
            QCoreApplication::processEvents();
            if (auto line = m_script->readLine(request)) return m_lastLine = *line;
            m_ended = true;
            emit scriptEnded();
        } else {
            QEventLoop loop;
            // Set before the signal, so that its slots already see waiting() as true.
            m_loop = &loop;
            emit waitingForInput(static_cast<int>(request.kind));
            loop.exec();
            m_loop = nullptr;
        }
    }
    // Still empty here means the input has ended: the script ran out, or end() cleared the queue.
    if (m_lines.empty()) return std::nullopt;
    m_lastLine = std::move(m_lines.front());
    m_lines.pop_front();
    return m_lastLine;
}

void GuiInput::submit(std::wstring line) {
    m_lines.push_back(std::move(line));
    if (m_loop) m_loop->quit();
}

void GuiInput::end() {
    m_ended = true;
    m_lines.clear();
    if (m_loop) m_loop->quit();
}

}  // namespace zk::gui
