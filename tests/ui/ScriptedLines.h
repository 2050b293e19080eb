// Dialog lines from a list, for tests; what the dialog prints is kept.
#pragma once
#include <deque>
#include <string>

#include "WinPrint.h"
#include "win/mfc/HeadlessBackend.h"

class ScriptedLines : public zk::win::DialogLineSource {
public:
    ScriptedLines(std::initializer_list<const wchar_t*> lines) : m_lines(lines.begin(), lines.end()) {}
    zk::win::DialogInput next(std::wstring_view prompt) override {
        prompts += std::wstring(prompt);
        if (m_lines.empty()) return {zk::win::DialogInput::Kind::kEnd, {}};
        std::wstring line = m_lines.front();
        m_lines.pop_front();
        if (line == L"^C") return {zk::win::DialogInput::Kind::kCancel, {}};
        return {zk::win::DialogInput::Kind::kLine, line};
    }
    void print(std::wstring_view text) override { printed += text; }

    std::wstring printed;
    std::wstring prompts;

private:
    std::deque<std::wstring> m_lines;
};

// The headless back end on the lines while it lives.
class HeadlessRun {
public:
    explicit HeadlessRun(ScriptedLines& lines) : m_backend(lines), m_previous(zk::win::setWindowBackend(&m_backend)) {}
    ~HeadlessRun() { zk::win::setWindowBackend(m_previous); }

private:
    zk::win::HeadlessBackend m_backend;
    zk::win::WindowBackend* m_previous;
};
