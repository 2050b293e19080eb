// A module for the host's tests: loads, registers the command HELLO, unloads cleanly.
#include "ed/AcEdCommandStack.h"
#include "ed/AcutPrintf.h"
#include "TestModuleEntry.h"

namespace {

const ACHAR* const kGroup = L"HELLO_GROUP";

void hello() { acutPrintf(L"\n你好, Zelkova!"); }

}  // namespace

// Exported by name with C linkage, so the host can look up the entry point after it loads the
// module.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
    return testModuleEntry(
        msg, appId,
        [] {
            acedRegCmds()->addCommand(kGroup, L"HELLO", L"HELLO", ACRX_CMD_MODAL, hello);
            acutPrintf(L"\nhello 模块已加载。");
        },
        [] {
#ifndef HELLO_LEAVES_COMMANDS
            // The command stack holds a pointer to hello() in this module, so the group must go
            // before the code is unmapped.
            acedRegCmds()->removeGroup(kGroup);
#endif
        });
}

ACRX_DEFINE_API_VERSION()
