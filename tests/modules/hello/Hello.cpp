// A module for the host's tests: loads, registers the command HELLO, unloads cleanly.
#include "ed/AcEdCommandStack.h"
#include "ed/AcutPrintf.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

namespace {

const ACHAR* const kGroup = L"HELLO_GROUP";

void hello() { acutPrintf(L"\n你好, Zelkova!"); }

AcRxDynamicLinker* linker() {
    return AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
    switch (msg) {
    case AcRx::kInitAppMsg:
        if (AcRxDynamicLinker* l = linker()) {
            l->unlockApplication(appId);
            l->registerAppMDIAware(appId);
        }
        acedRegCmds()->addCommand(kGroup, L"HELLO", L"HELLO", ACRX_CMD_MODAL, hello);
        acutPrintf(L"\nhello 模块已加载。");
        break;
    case AcRx::kUnloadAppMsg:
#ifndef HELLO_LEAVES_COMMANDS
        acedRegCmds()->removeGroup(kGroup);
#endif
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION()
