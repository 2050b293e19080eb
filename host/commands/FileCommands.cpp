// NEW, OPEN, SAVE, SAVEAS and QUIT.
#include <string>
#include "ap/AcApDocManager.h"
#include "ap/SavedView.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandLine.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"

namespace zk::cmd {
namespace {

// Writes the current drawing to path; on success the document takes that name.
void saveTo(AcApDocument* doc, const std::wstring& path) {
    AcDbDatabase* db = doc->database();
    // Must come before saveAs, so that the view is part of what gets written.
    zk::ap::storeCurrentView(doc);
    // On failure the document keeps its old name, and the next SAVE still goes to the old place.
    if (db->saveAs(path.c_str()) != Acad::eOk) {
        std::wstring why = zk::utf8ToWide(db->lastFileError());
        acutPrintf(L"\n无法保存 \"%s\": %s", path.c_str(), why.c_str());
        return;
    }
    doc->setFileName(path);
    acutPrintf(L"\n图形已保存到 %s。", path.c_str());
}

// Enter accepts the name shown in the prompt. The status of getString is checked so that a cancel
// is not taken for that Enter and writes nothing.
void saveAs(AcApDocument* doc) {
    std::wstring prompt = std::wstring(L"\n输入要保存的文件名 <") + doc->fileName() + L">: ";
    std::wstring name;
    if (zk::ed::getString(1, prompt.c_str(), name) != RTNORM) return;
    saveTo(doc, name.empty() ? std::wstring(doc->fileName()) : name);
}

}  // namespace

void cmdNew() {
    AcApDocument* doc = nullptr;
    acDocManager->newDocument(doc);
    acutPrintf(L"\n新图形: %s", doc->docTitle());
}

void cmdOpen() {
    std::wstring path = askLine(L"\n输入要打开的图形文件名: ");
    if (path.empty()) return;
    AcApDocument* doc = nullptr;
    // The reason for a failure arrives as UTF-8 and has to be widened before printing.
    std::string error;
    if (acDocManager->openDocument(path.c_str(), doc, error) != Acad::eOk) {
        std::wstring why = zk::utf8ToWide(error);
        acutPrintf(L"\n无法打开 \"%s\": %s", path.c_str(), why.c_str());
        return;
    }
    acutPrintf(L"\n已打开 %s", doc->docTitle());
}

void cmdSave() {
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr) return;
    // A drawing that has no name of its own yet is asked for one, as in SAVEAS; otherwise SAVE
    // writes without a prompt.
    if (doc->isNamedDrawing())
        saveTo(doc, doc->fileName());
    else
        saveAs(doc);
}

void cmdSaveAs() {
    if (AcApDocument* doc = acDocManager->curDocument()) saveAs(doc);
}

void cmdQuit() {
    // There is no command line object before one is constructed or after it is destroyed; QUIT
    // then does nothing.
    if (CommandLine* line = currentCommandLine()) line->requestQuit();
}

}  // namespace zk::cmd
