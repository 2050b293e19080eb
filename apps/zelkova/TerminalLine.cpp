#include "TerminalLine.h"
#include <editline/readline.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <vector>
#include "base/Utf.h"
#include "ed/AcEdCommandStack.h"

namespace zk::app {
namespace {

volatile sig_atomic_t g_interrupted = 0;  // Ctrl-C
bool g_escaped = false;                   // a lone Esc
zk::ed::InputKind g_kind = zk::ed::InputKind::kCommand;
int g_wake[2] = {-1, -1};  // the interrupt handler writes a byte here to wake a waiting read

void onInterrupt(int) {
    g_interrupted = 1;
    const int saved = errno;
    if (g_wake[1] >= 0) [[maybe_unused]] const ssize_t n = ::write(g_wake[1], "", 1);
    errno = saved;
}

void drainWake() {
    char buf[64];
    while (g_wake[0] >= 0 && ::read(g_wake[0], buf, sizeof buf) > 0) {
    }
}

// How long an Esc waits for the rest of a key's sequence (arrow keys send Esc [ A).
constexpr int kEscapeWaitMs = 40;

// Waits for a byte of the terminal or for Ctrl-C, whichever comes first: a Ctrl-C that comes
// before the wait starts is seen through the wake pipe, never lost.
bool readByte(int fd, unsigned char& c) {
    for (;;) {
        if (g_interrupted) return false;
        pollfd fds[2] = {{fd, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        if (::poll(fds, g_wake[0] >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (fds[1].revents != 0) drainWake();
        if (g_interrupted) return false;
        if (fds[0].revents == 0) continue;
        const ssize_t n = ::read(fd, &c, 1);
        if (n == 1) return true;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

// The line editor's keys: a lone Esc and Ctrl-C end the line (readLine makes them "^C"); a
// UTF-8 sequence comes as its one character.
int readKey(FILE* in) {
    const int fd = fileno(in);
    unsigned char c = 0;
    if (!readByte(fd, c)) {
        if (!g_interrupted) return EOF;
        return '\n';
    }
    if (c == 0x1b) {
        pollfd more{fd, POLLIN, 0};
        if (::poll(&more, 1, kEscapeWaitMs) > 0) return c;  // the start of a key's sequence
        g_escaped = true;
        return '\n';
    }
    const int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    if (extra == 0) return c;
    int code = c & (0x3f >> extra);
    for (int i = 0; i < extra; ++i) {
        unsigned char next = 0;
        if (!readByte(fd, next) || (next & 0xc0) != 0x80) return 0xfffd;
        code = (code << 6) | (next & 0x3f);
    }
    return code;
}

// Command names that begin with the typed text (without regard to case), for Tab.
char* commandName(const char* text, int state) {
    static std::vector<std::string> names;
    static size_t next = 0;
    if (state == 0) {
        names.clear();
        next = 0;
        const std::wstring typed = zk::utf8ToWide(text);
        for (const auto& group : acedRegCmds()->groups())
            for (const auto& cmd : group->commands) {
                const std::wstring name = cmd->globalName();
                if (name.size() < typed.size()) continue;
                bool match = true;
                for (size_t i = 0; i < typed.size() && match; ++i)
                    match = std::towupper(static_cast<wint_t>(name[i])) == std::towupper(static_cast<wint_t>(typed[i]));
                if (match) names.push_back(zk::wideToUtf8(name));
            }
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    return next < names.size() ? ::strdup(names[next++].c_str()) : nullptr;
}

// Tab: command names at the command prompt; file names where a text is asked (OPEN, SAVEAS);
// nothing elsewhere.
char** complete(const char* text, int start, int) {
    if (g_kind == zk::ed::InputKind::kString) return nullptr;
    rl_attempted_completion_over = 1;
    if (g_kind != zk::ed::InputKind::kCommand || start != 0) return nullptr;
    return rl_completion_matches(text, commandName);
}

}  // namespace

TerminalLine::TerminalLine(std::string historyFile) : m_history(std::move(historyFile)) {
    termios modes{};
    if (::tcgetattr(STDIN_FILENO, &modes) == 0) m_savedTerminal = modes;
    // Set before the line editor starts, which using_history does.
    rl_getc_function = readKey;
    rl_attempted_completion_function = complete;
    rl_completion_append_character = ' ';
    using_history();
    if (!m_history.empty()) read_history(m_history.c_str());

    if (g_wake[0] < 0 && ::pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a read waiting for a key returns on Ctrl-C
    sigaction(SIGINT, &action, nullptr);
    holdKeys();
}

void TerminalLine::holdKeys() {
    if (!m_savedTerminal) return;
    termios quiet = *m_savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON);
    quiet.c_cc[VMIN] = 1;
    quiet.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
}

TerminalLine::~TerminalLine() {
    if (!m_history.empty()) write_history(m_history.c_str());
    if (m_savedTerminal) ::tcsetattr(STDIN_FILENO, TCSANOW, &*m_savedTerminal);
}

void TerminalLine::write(std::wstring_view text) {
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

void TerminalLine::flush() {
    std::string out = zk::wideToUtf8(m_pending);
    m_pending.clear();
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

std::optional<std::wstring> TerminalLine::readLine(const zk::ed::InputRequest& request) {
    std::fflush(stdout);
    std::string prompt = zk::wideToUtf8(m_pending);
    m_pending.clear();
    drainWake();
    g_interrupted = 0;
    g_escaped = false;
    g_kind = request.kind;
    char* line = readline(prompt.c_str());
    holdKeys();
    // A typed line ends with the cursor at the start of the next; Ctrl-D leaves it after "^D".
    m_atLineStart = line != nullptr || g_interrupted || g_escaped;
    if (g_interrupted || g_escaped) {
        // Esc or Ctrl-C: cancel for the prompt that was waiting.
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

}  // namespace zk::app
