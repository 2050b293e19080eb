// `zelkova` on a terminal: an interactive command line on a new drawing, with line editing
// and history.
#include <editline/readline.h>
#include <clocale>
#include <signal.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include "Commands.h"
#include "HostSession.h"
#include "base/Utf.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"

namespace zk::app {
namespace {

volatile sig_atomic_t g_interrupted = 0;

void onInterrupt(int) { g_interrupted = 1; }

std::filesystem::path historyFile() {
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
    return dir / "history";
}

// The terminal as transcript and input: what is printed goes out at once, except the text
// after the last line end, which is the prompt the line editor shows while the user types.
class TerminalLine : public zk::ed::TranscriptSink, public zk::ed::InputSource {
public:
    void write(std::wstring_view text) override {
        // After a line is typed the cursor is already at the start of a line.
        if (m_atLineStart && !text.empty()) {
            if (text.front() == L'\n') text.remove_prefix(1);
            m_atLineStart = false;
        }
        size_t end = text.rfind(L'\n');
        if (end == std::wstring_view::npos) {
            m_pending.append(text);
            return;
        }
        std::string out = zk::wideToUtf8(m_pending) + zk::wideToUtf8(text.substr(0, end + 1));
        std::fwrite(out.data(), 1, out.size(), stdout);
        m_pending.assign(text.substr(end + 1));
    }
    void flush() override {
        std::string out = zk::wideToUtf8(m_pending);
        m_pending.clear();
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    }

    std::optional<std::wstring> readLine(const zk::ed::InputRequest&) override {
        std::fflush(stdout);
        std::string prompt = zk::wideToUtf8(m_pending);
        m_pending.clear();
        g_interrupted = 0;
        char* line = readline(prompt.c_str());
        m_atLineStart = true;
        if (g_interrupted) {
            // Ctrl-C: Esc for the prompt that was waiting.
            std::free(line);
            std::fputs("*取消*\n", stdout);
            return std::wstring(L"^C");
        }
        if (line == nullptr) return std::nullopt;
        std::string text = line;
        std::free(line);
        if (!text.empty()) add_history(text.c_str());
        return zk::utf8ToWide(text);
    }
    bool echoesInput() const override { return true; }

private:
    std::wstring m_pending;
    bool m_atLineStart = false;
};

}  // namespace

int runInteractive() {
    // The line editor reads and shows UTF-8 only in a UTF-8 locale.
    std::setlocale(LC_CTYPE, "");
    std::filesystem::path history = historyFile();
    using_history();
    if (!history.empty()) read_history(history.c_str());

    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: the line editor returns on Ctrl-C
    sigaction(SIGINT, &action, nullptr);

    HostSession session;
    session.openDrawing("");
    session.loadZelkovaModule();

    TerminalLine terminal;
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    ed.setTranscript(&terminal);
    ed.setInputSource(&terminal);
    session.commandLine().run();
    ed.print(L"\n");
    terminal.flush();
    ed.setInputSource(nullptr);
    ed.setTranscript(nullptr);

    if (!history.empty()) write_history(history.c_str());
    return session.commandLine().outOfMemory() ? kExitFileError : kExitOk;
}

}  // namespace zk::app
