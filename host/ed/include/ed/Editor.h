// The editor session: the current document context, the input source and the queued input in
// front of it, and the sinks of transcript, progress and previews. Single-threaded: everything
// runs on the thread that runs commands.
#pragma once
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "db/AcDbObjectId.h"
#include "ed/CommandRunner.h"
#include "ed/EditorContext.h"
#include "ed/InputSource.h"
#include "ed/PreviewSink.h"
#include "ed/ProgressSink.h"
#include "ed/TranscriptSink.h"
#include "ge/AcGePoint3d.h"

namespace zk::ed {

// One input: a line as typed, or a value handed over by acedCommand.
struct Input {
    enum class Kind {
        kText,          // a typed line (already trimmed)
        kPoint,         // a point in the UCS
        kEntity,        // an entity, as picked
        kSelectionSet,  // the entities of a selection set
        kCancel,        // Esc
        kEnd            // no more input
    };
    Kind kind = Kind::kText;
    std::wstring text;
    AcGePoint3d point;
    std::vector<AcDbObjectId> ids;  // kEntity: one id; kSelectionSet: the set's entities

    static Input line(std::wstring t) { return Input{Kind::kText, std::move(t), {}, {}}; }
    bool isEmptyLine() const { return kind == Kind::kText && text.empty(); }
};

// Thrown out of a prompt when a command keeps asking after the input has ended (a command
// that repeats its prompt on every result would otherwise never finish); the command runner
// catches it and cancels the command.
class InputEnded : public std::runtime_error {
public:
    InputEnded() : std::runtime_error("the input ended while a command kept asking for input") {}
};

class Editor {
public:
    static Editor& instance();

    // ---- document ----
    // The current document; null: no document (prompts and picks give RTERROR).
    void setContext(EditorContext* context) { m_context = context; }
    EditorContext* context() const { return m_context; }
    AcDbDatabase* database() const { return m_context ? m_context->database() : nullptr; }
    // The current document's state; a session-wide fallback when there is no document.
    EditorState& state() { return m_context ? m_context->editorState() : m_noDocument; }

    // ---- sinks and runner (null restores the default) ----
    void setInputSource(InputSource* source) { m_source = source; }
    InputSource* inputSource() const { return m_source; }
    void setTranscript(TranscriptSink* sink) { m_transcript = sink; }
    TranscriptSink& transcript() { return m_transcript ? *m_transcript : *m_defaultTranscript; }
    void setProgressSink(ProgressSink* sink) { m_progress = sink; }
    ProgressSink& progress() { return m_progress ? *m_progress : *m_defaultProgress; }
    void setPreviewSink(PreviewSink* sink) { m_preview = sink; }
    PreviewSink& preview() { return m_preview ? *m_preview : m_nullPreview; }
    void setCommandRunner(CommandRunner* runner) { m_runner = runner; }
    CommandRunner* commandRunner() const { return m_runner; }

    // ---- transcript ----
    // Prints into the transcript unless echo is muted (acedCommand with CMDECHO 0 mutes the
    // prompts and echoed input of the command it runs; messages still print).
    void print(std::wstring_view text);
    void printPrompt(std::wstring_view prompt);

    // ---- input ----
    // Prints the prompt, then takes the next input: a value acedCommand queued, a line posted
    // with postInput, else a line from the source. A typed line is echoed after its prompt.
    // "^C" comes back as kCancel; the end of the input as kEnd (and inputEnded() turns true).
    Input nextInput(std::wstring_view prompt, InputKind kind);
    // Takes the next input without printing a prompt (the prompt is already shown).
    Input nextInputNoPrompt(std::wstring_view prompt, InputKind kind);
    // Lines to be read before the source, as if typed (after those already posted).
    void postInput(std::wstring line);
    // Puts an input back in front of everything (the rest of a line that a blank ended).
    void unread(Input input);
    // acedCommand's inputs: a frame that the command it runs reads first; when the frame runs
    // out, prompts get Esc. The PAUSE input ("\\") reads one input from below the frame.
    // echo false mutes the prompts and echoed input read while the frame is on top.
    void pushCommandFrame(std::vector<Input> inputs, bool echo = true);
    void popCommandFrame();
    bool inCommandFrame() const { return !m_frames.empty(); }
    bool inputEnded() const { return m_ended; }
    void resetInputEnded() { m_ended = false; m_promptsAfterEnd = 0; }
    // Prompts answered with Esc after the end before InputEnded is thrown.
    static constexpr int kPromptsAfterEnd = 100;

    // ---- session variables ----
    int cmdEcho() const { return m_cmdEcho; }
    void setCmdEcho(int v) { m_cmdEcho = v; }
    int pickBox() const { return m_pickBox; }
    void setPickBox(int v) { m_pickBox = v; }
    int errNo() const { return m_errNo; }
    void setErrNo(int v) { m_errNo = v; }

    // ---- pending acedInitGet and the last keyword ----
    struct InitGet {
        int flags = 0;
        std::wstring keywords;
    };
    // Takes the acedInitGet settings for this prompt; they apply to one prompt only.
    InitGet takeInitGet();
    void setInitGet(int flags, const wchar_t* keywords);
    void setLastKeyword(std::wstring kw) { m_lastKeyword = std::move(kw); m_hasKeyword = true; }
    bool lastKeyword(std::wstring& kw) const;

    // Back to a fresh session (tests): defaults, no queued input, no document.
    void reset();

private:
    Editor();
    Input readBelowFrames(std::wstring_view prompt, InputKind kind, size_t depth);
    Input fromLine(std::wstring line, bool echo);

    EditorContext* m_context = nullptr;
    EditorState m_noDocument;
    InputSource* m_source = nullptr;
    TranscriptSink* m_transcript = nullptr;
    ProgressSink* m_progress = nullptr;
    PreviewSink* m_preview = nullptr;
    CommandRunner* m_runner = nullptr;
    std::unique_ptr<TranscriptSink> m_defaultTranscript;
    std::unique_ptr<ProgressSink> m_defaultProgress;
    PreviewSink m_nullPreview;

    std::deque<Input> m_unread;
    std::deque<std::wstring> m_posted;
    struct Frame {
        std::deque<Input> inputs;
        bool echo = true;
    };
    std::vector<Frame> m_frames;
    bool m_ended = false;
    int m_promptsAfterEnd = 0;

    int m_cmdEcho = 1;
    int m_pickBox = 3;
    int m_errNo = 0;
    InitGet m_initGet;
    std::wstring m_lastKeyword;
    bool m_hasKeyword = false;
};

}  // namespace zk::ed
