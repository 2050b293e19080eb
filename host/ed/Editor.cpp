/*
 * Holds the one editor and decides where the next input comes from. Inputs put back by unread()
 * come first, then the top command frame, then posted lines, and finally the input source. Typed
 * and posted lines pass through fromLine(), which recognises a cancel and writes the echo. Prompts
 * and echo go to the transcript unless the top command frame is silent.
 */
#include "ed/Editor.h"
#include <cwctype>
#include <utility>
#include "base/Blanks.h"

namespace zk::ed {

Editor& Editor::instance() {
    static Editor editor;
    return editor;
}

Editor::Editor()
    : m_defaultTranscript(std::make_unique<StreamTranscript>()),
      m_defaultProgress(std::make_unique<TerminalProgressBar>()) {}

void Editor::print(std::wstring_view text) { transcript().write(text); }

void Editor::printPrompt(std::wstring_view prompt) {
    if (!m_frames.empty() && !m_frames.back().echo) return;
    transcript().write(prompt);
}

Input Editor::nextInput(std::wstring_view prompt, InputKind kind) {
    printPrompt(prompt);
    return nextInputNoPrompt(prompt, kind);
}

Input Editor::nextInputNoPrompt(std::wstring_view prompt, InputKind kind) {
    // An input that was put back is returned as it is and not echoed again.
    if (!m_unread.empty()) {
        Input in = std::move(m_unread.front());
        m_unread.pop_front();
        return in;
    }
    return readBelowFrames(prompt, kind, m_frames.size());
}

// Echo of a value acedCommand gave, as it would have been typed.
static std::wstring echoOf(const Input& in) {
    switch (in.kind) {
    case Input::Kind::kText: return in.text;
    case Input::Kind::kPoint: {
        wchar_t buf[128];
        std::swprintf(buf, 128, L"%.16g,%.16g,%.16g", in.point.x, in.point.y, in.point.z);
        return buf;
    }
    default: return {};
    }
}

Input Editor::readBelowFrames(std::wstring_view prompt, InputKind kind, size_t depth) {
    if (depth > 0) {
        Frame& frame = m_frames[depth - 1];
        // A frame that has run out answers with a cancel, so the command does not go on to take
        // input meant for the level below.
        if (frame.inputs.empty()) return Input{Input::Kind::kCancel, {}, {}, {}};
        Input in = std::move(frame.inputs.front());
        frame.inputs.pop_front();
        // A single backslash asks for input from the level below: the next lower frame or, beneath
        // the last one, the posted lines and the source.
        if (in.kind == Input::Kind::kText && in.text == L"\\") return readBelowFrames(prompt, kind, depth - 1);
        if (frame.echo) transcript().write(echoOf(in));
        return in;
    }
    if (!m_posted.empty()) {
        std::wstring line = std::move(m_posted.front());
        m_posted.pop_front();
        return fromLine(std::move(line), true);
    }
    std::optional<std::wstring> line;
    // Once the input has ended, the source is not read again.
    if (!m_ended && m_source != nullptr) line = m_source->readLine(InputRequest{prompt, kind});
    if (!line) {
        m_ended = true;
        // The first kPromptsAfterEnd requests get an end marker and the next one throws, which
        // breaks a command that would keep asking forever.
        if (++m_promptsAfterEnd > kPromptsAfterEnd) throw InputEnded();
        return Input{Input::Kind::kEnd, {}, {}, {}};
    }
    return fromLine(std::wstring(zk::trimBlanks(*line)), !m_source->echoesInput());
}

Input Editor::fromLine(std::wstring line, bool echo) {
    // The two typed characters ^C, in either case, stand for a cancel.
    const bool cancel = line.size() == 2 && line[0] == L'^' && std::towupper(line[1]) == L'C';
    if (echo && (m_frames.empty() || m_frames.back().echo)) transcript().write(cancel ? L"*取消*" : line);
    if (cancel) return Input{Input::Kind::kCancel, {}, {}, {}};
    return Input::line(std::move(line));
}

void Editor::postInput(std::wstring line) { m_posted.emplace_back(zk::trimBlanks(line)); }

// Goes to the front, so of several inputs put back the last one is read first.
void Editor::unread(Input input) { m_unread.push_front(std::move(input)); }

void Editor::pushCommandFrame(std::vector<Input> inputs, bool echo) {
    Frame f;
    f.inputs.assign(std::make_move_iterator(inputs.begin()), std::make_move_iterator(inputs.end()));
    f.echo = echo;
    m_frames.push_back(std::move(f));
}

void Editor::popCommandFrame() {
    if (!m_frames.empty()) m_frames.pop_back();
}

// Leaves an empty setting behind, so flags and keywords apply to one request and do not leak into
// the next.
Editor::InitGet Editor::takeInitGet() { return std::exchange(m_initGet, InitGet{}); }

void Editor::setInitGet(int flags, const wchar_t* keywords) {
    m_initGet.flags = flags;
    m_initGet.keywords = keywords ? keywords : L"";
}

bool Editor::lastKeyword(std::wstring& kw) const {
    // On false, kw is left untouched.
    if (!m_hasKeyword) return false;
    kw = m_lastKeyword;
    return true;
}

// Puts the session back to its starting values. The default transcript and progress bar made in
// the constructor are kept.
void Editor::reset() {
    m_context = nullptr;
    m_noDocument = EditorState{};
    m_source = nullptr;
    m_transcript = nullptr;
    m_progress = nullptr;
    m_preview = nullptr;
    m_runner = nullptr;
    m_unread.clear();
    m_posted.clear();
    m_frames.clear();
    m_ended = false;
    m_promptsAfterEnd = 0;
    m_cmdEcho = 1;
    m_pickBox = 3;
    m_errNo = 0;
    m_initGet = InitGet{};
    m_lastKeyword.clear();
    m_hasKeyword = false;
}

}  // namespace zk::ed
