// U and UNDO: commands undone one by one, newest first.
#include <string>
#include "db/AcDbDatabase.h"
#include "ed/AcedPrompts.h"
#include "ed/AcutPrintf.h"
#include "commands/CommandSupport.h"
#include "commands/HostCommands.h"

namespace zk::cmd {
namespace {

// Undoes up to count commands; prints each one's name.
void undoCommands(int count) {
    AcDbDatabase* db = currentDatabase();
    if (db == nullptr) return;
    for (int i = 0; i < count; ++i) {
        std::wstring name;
        if (!db->undoManager().undoLast(&name)) {
            acutPrintf(L"\n已全部放弃。");
            return;
        }
        acutPrintf(L"\n放弃 %s", name.c_str());
    }
}

}  // namespace

void cmdU() { undoCommands(1); }

void cmdUndo() {
    int count = 1;
    acedInitGet(RSG_NOZERO | RSG_NONEG);
    int rc = acedGetInt(L"\n输入要放弃的操作数目 <1>: ", &count);
    if (rc == RTNONE) count = 1;
    else if (rc != RTNORM) return;
    undoCommands(count);
}

}  // namespace zk::cmd
