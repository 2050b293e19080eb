/*
 * Decides whether an interactive session may end, asking about one changed drawing at a time.
 * Answers come through the editor's keyword prompt, and saving goes through the command line's own
 * SAVE. The editor's ended-input flag, cleared at the start, tells a cancelled prompt from input
 * that has run out.
 */
#include "UnsavedChanges.h"
#include <memory>
#include <string>
#include <vector>
#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "ed/Editor.h"

namespace zk::app {
namespace {

enum class Answer { kSave, kDiscard, kGoOn, kNobodyThere };

Answer askToSave(const AcApDocument* doc) {
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    const std::wstring prompt =
        std::wstring(L"\n保存对 ") + doc->fileName() + L" 的修改? [是(Y)/否(N)/取消(C)] <是>: ";
    acedInitGet(0, L"Yes No Cancel");
    ACHAR answer[16] = {};
    const int rc = acedGetKword(prompt.c_str(), answer, 16);
    // RTCAN stands for a cancel as well as for input that has ended; the editor's flag tells them
    // apart.
    if (rc == RTCAN) return ed.inputEnded() ? Answer::kNobodyThere : Answer::kGoOn;
    // An empty reply (RTNONE) takes the default shown in the prompt, 是.
    if (rc == RTNONE || std::wstring(answer) == L"Yes") return Answer::kSave;
    return std::wstring(answer) == L"No" ? Answer::kDiscard : Answer::kGoOn;
}

}  // namespace

bool mayEndWithUnsavedChanges(zk::cmd::CommandLine& line) {
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    // Ctrl-D ended the input at the command prompt; a terminal can still be asked.
    ed.resetInputEnded();
    std::vector<AcApDocument*> docs;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step()) docs.push_back(it->document());
    for (AcApDocument* doc : docs) {
        // Tested again after SAVE, so a drawing that still has unsaved changes is asked about
        // again while there is input.
        while (doc->database()->hasUnsavedChanges()) {
            acDocManager->activateDocument(doc);
            const Answer answer = askToSave(doc);
            if (answer == Answer::kDiscard) break;
            if (answer == Answer::kNobodyThere) {
                acutPrintf(L"\n修改未保存。");
                return true;
            }
            if (answer == Answer::kGoOn) {
                line.cancelQuit();
                return false;
            }
            line.runCommand(L"SAVE", false);
            if (ed.inputEnded()) return true;
        }
    }
    return true;
}

}  // namespace zk::app
