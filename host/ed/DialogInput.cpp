/*
 * Runs dialogs as lines of editor input and output, so that their answers come from the same queue
 * as command input.
 */
#include "ed/DialogInput.h"

#include "ed/Editor.h"
#include "win/mfc/HeadlessBackend.h"

namespace zk::ed {

namespace {

class EditorDialogLines : public zk::win::DialogLineSource {
public:
    zk::win::DialogInput next(std::wstring_view prompt) override {
        Input in = Editor::instance().nextInput(prompt, InputKind::kDialog);
        using K = zk::win::DialogInput::Kind;
        // Points and other non-text input carry no line for a dialog, so it gets a fixed text
        // instead.
        switch (in.kind) {
        case Input::Kind::kCancel: return {K::kCancel, {}};
        case Input::Kind::kEnd: return {K::kEnd, {}};
        case Input::Kind::kText: return {K::kLine, std::move(in.text)};
        default: return {K::kLine, L"(点或对象)"};
        }
    }
    void print(std::wstring_view text) override { Editor::instance().print(text); }
};

}  // namespace

zk::win::DialogLineSource& editorDialogLines() {
    static EditorDialogLines lines;
    return lines;
}

void useHeadlessDialogs() {
    // Static, because the window backend is registered by address and must outlive this call.
    static zk::win::HeadlessBackend backend(editorDialogLines());
    zk::win::setWindowBackend(&backend);
}

}  // namespace zk::ed
