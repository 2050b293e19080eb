#include "commands/CommandLine.h"
#include <cstdio>
#include <exception>
#include <new>
#include "ap/AcApDocManager.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/LiveObjects.h"
#include "base/AcutString.h"
#include "ed/AcEdCommandStack.h"
#include "ed/AcedSysVars.h"
#include "ed/AcutPrintf.h"
#include "ed/Editor.h"
#include "commands/HostCommands.h"
#include "commands/ModuleCommands.h"
#include "commands/ToolBarLine.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::cmd {
namespace {

CommandLine* g_current = nullptr;

// "_.line" -> "line", and whether the global name was asked for.
std::wstring bareName(std::wstring name, bool& global) {
    global = false;
    while (!name.empty() && (name[0] == L'_' || name[0] == L'.' || name[0] == L'\'')) {
        if (name[0] == L'_') global = true;
        name.erase(0, 1);
    }
    return name;
}

AcEdCommand* lookup(const std::wstring& name, bool global) {
    AcEdCommandStack* stack = acedRegCmds();
    AcEdCommand* cmd = global ? nullptr : stack->lookupLocalCmd(name.c_str());
    return cmd ? cmd : stack->lookupGlobalCmd(name.c_str());
}

std::vector<AcDbDatabase*> openDatabases() {
    std::vector<AcDbDatabase*> dbs;
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    for (; !it->done(); it->step()) dbs.push_back(it->document()->database());
    return dbs;
}

}  // namespace

CommandLine* currentCommandLine() { return g_current; }

CommandLine::CommandLine() {
    registerHostCommands();
    installModuleCommandCleanup();
    zk::ed::Editor::instance().setCommandRunner(this);
    acrxDynamicLinker->setMessageSink([](const std::wstring& text) { acutPrintf(L"%s", text.c_str()); });
    g_current = this;
}

CommandLine::~CommandLine() {
    if (zk::ed::Editor::instance().commandRunner() == this)
        zk::ed::Editor::instance().setCommandRunner(nullptr);
    acrxDynamicLinker->setMessageSink(nullptr);
    if (g_current == this) g_current = nullptr;
}

int CommandLine::runCommand(const std::wstring& typed, bool transparent) {
    bool global = false;
    std::wstring name = bareName(typed, global);
    AcEdCommand* cmd = name.empty() ? nullptr : lookup(name, global);
    if (cmd == nullptr) {
        // A system variable's name asks for its value, as SETVAR does.
        resbuf value{};
        if (!name.empty() && acedGetVar(name.c_str(), &value) == RTNORM) {
            if (value.restype == RTSTR) acutDelString(value.resval.rstring);
            askSystemVariable(name.c_str());
            return RTNORM;
        }
        acutPrintf(L"\n未知命令 \"%s\"。", name.c_str());
        return RTERROR;
    }
    if (transparent && !(cmd->commandFlags() & ACRX_CMD_TRANSPARENT)) {
        acutPrintf(L"\n** 不能透明使用命令 %s **", cmd->globalName());
        return RTERROR;
    }
    return runFound(cmd, name);
}

int CommandLine::runFound(AcEdCommand* cmd, const std::wstring& typed) {
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    std::wstring name = cmd->globalName();
    bool outermost = m_depth == 0;
    AcApDocument* doc = acDocManager->curDocument();
    AcDbDatabase* db = doc ? doc->database() : nullptr;
    bool undoGroup = outermost && db && !(cmd->commandFlags() & ACRX_CMD_NO_UNDO_MARKER);
    if (undoGroup) db->undoManager().beginGroup(name);
    acDocManager->beginCommand(doc, name);
    ++m_depth;
    int result = RTNORM;
    try {
        cmd->functionAddr()();
    } catch (const zk::ed::InputEnded&) {
        acutPrintf(L"\n*取消*");
        result = RTCAN;
    } catch (const std::bad_alloc&) {
        // Nothing more can be done safely: the run stops here.
        std::fprintf(stderr, "zelkova: out of memory in command %s\n", zk::wideToUtf8(name).c_str());
        m_outOfMemory = true;
        m_quit = true;
        result = RTERROR;
    } catch (const std::exception& e) {
        // A fault in a command must not take the drawing down with it.
        std::fprintf(stderr, "zelkova: command %s failed: %s\n", zk::wideToUtf8(name).c_str(), e.what());
        acutPrintf(L"\n命令失败!");
        result = RTERROR;
    }
    --m_depth;
    if (outermost) {
        if (ed.inputEnded()) {
            // The command was waiting for input when the input ended: it was cancelled.
            if (result != RTCAN) acutPrintf(L"*取消*");
            m_endedInCommand = true;
            result = RTCAN;
        }
        closeLeftOpen(name);
        // The document may have been closed by the command; its database then went with it.
        if (undoGroup && acDocManager->document(db) != nullptr) db->undoManager().endGroup();
        m_lastCommand = typed;
    }
    acDocManager->endCommand(acDocManager->document(db) ? doc : nullptr);
    return result;
}

void CommandLine::closeLeftOpen(const std::wstring& command) {
    for (AcDbDatabase* db : openDatabases()) {
        for (AcDbObjectId id : db->openObjects()) {
            ++m_leftOpen;
            std::fprintf(stderr, "zelkova: object %s left open by %s\n",
                         id.handle().hex().c_str(), zk::wideToUtf8(command).c_str());
            // Each close undoes one open: for write, for read (as often as read) or for notify.
            AcDbObject* obj = zk::db::slotObject(id);
            while (obj && (obj->isReadEnabled() || obj->isNotifyEnabled())) obj->close();
        }
    }
}

bool CommandLine::step() {
    if (m_quit) return false;
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    zk::ed::Input in = ed.nextInput(L"\n命令: ", zk::ed::InputKind::kCommand);
    switch (in.kind) {
    case zk::ed::Input::Kind::kEnd:
        return false;
    case zk::ed::Input::Kind::kCancel:
        return true;  // Esc at the command prompt: nothing to cancel (the echo says *取消*)
    case zk::ed::Input::Kind::kText:
        break;
    default:
        return true;  // a point or a pick at the command prompt does nothing here
    }
    std::wstring line = in.text;
    if (line.empty()) {
        // Enter at the command prompt repeats the last command.
        if (!m_lastCommand.empty()) runCommand(m_lastCommand, false);
        return !m_quit && !ed.inputEnded();
    }
    if (runToolBarLine(line)) return !m_quit && !ed.inputEnded();
    // Blanks end inputs as Enter does: the words after the command name are its next inputs.
    size_t blank = line.find_first_of(L" \t");
    if (blank != std::wstring::npos) {
        std::wstring_view rest = std::wstring_view(line).substr(blank);
        size_t at = 0;
        while ((at = rest.find_first_not_of(L" \t", at)) != std::wstring_view::npos) {
            size_t end = rest.find_first_of(L" \t", at);
            ed.postInput(std::wstring(rest.substr(at, end == std::wstring_view::npos ? end : end - at)));
            at = end;
        }
        line.resize(blank);
    }
    runCommand(line, false);
    return !m_quit && !ed.inputEnded();
}

void CommandLine::run() {
    while (step()) {
    }
}

}  // namespace zk::cmd
