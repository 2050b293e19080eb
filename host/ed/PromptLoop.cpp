/*
 * Repeats a prompt until the input can be used and turns the outcome into a result code. Text is
 * tried as an empty answer, a keyword and a quoted command before check sees it. Keywords reach
 * the caller through setLastKeyword.
 */
#include "ed/PromptLoop.h"
#include "ed/AcedPrompts.h"
#include <cwchar>

namespace zk::ed {

int askUntilAnswered(const wchar_t* prompt, InputKind kind, const Editor::InitGet& init,
                     const wchar_t* nullMessage, void* self, AnswerCheck check) {
    Editor& ed = Editor::instance();
    const KeywordList keywords(init.keywords);
    for (;;) {
        Input in = ed.nextInput(prompt ? prompt : L"", kind);
        if (in.kind == Input::Kind::kEnd || in.kind == Input::Kind::kCancel) return RTCAN;
        if (in.kind == Input::Kind::kText) {
            if (in.text.empty()) {
                if (init.flags & RSG_NONULL) {
                    ed.print(nullMessage);
                    continue;
                }
                return RTNONE;
            }
            const int k = keywords.match(in.text);
            if (k >= 0) {
                ed.setLastKeyword(keywords.global(k));
                return RTKWORD;
            }
            // The command runs inside the prompt, which is then asked again. A lone apostrophe
            // goes on to check.
            if (in.text.size() > 1 && in.text[0] == L'\'' && ed.commandRunner() != nullptr) {
                ed.commandRunner()->runCommand(in.text.substr(1), true);
                continue;
            }
        }
        const wchar_t* problem = check(self, in, init.flags);
        if (problem == nullptr) return RTNORM;
        // With RSG_OTHER, text that check refused is handed over as typed; a refused pick is still
        // asked again.
        if (in.kind == Input::Kind::kText && (init.flags & RSG_OTHER)) {
            ed.setLastKeyword(in.text);
            return RTKWORD;
        }
        ed.print(problem);
    }
}

int copyAnswer(const std::wstring& text, wchar_t* buf, size_t len) {
    if (buf == nullptr || len == 0) return RTERROR;
    // One place is kept for the terminator: five characters with len 5 are cut to four, with len 6
    // they fit.
    const size_t n = text.size() < len ? text.size() : len - 1;
    std::wmemcpy(buf, text.data(), n);
    buf[n] = L'\0';
    return n == text.size() ? RTNORM : RTINPUTTRUNCATED;
}

}  // namespace zk::ed
