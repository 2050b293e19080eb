// The entry point of the host's test modules: on load a module unlocks itself, declares itself
// MDI-aware and runs load(); on unload it runs unload().
#pragma once
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

template <class Load, class Unload>
AcRx::AppRetCode testModuleEntry(AcRx::AppMsgCode msg, void* appId, Load load, Unload unload) {
    if (msg == AcRx::kInitAppMsg) {
        if (auto* l = AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER))) {
            l->unlockApplication(appId);
            l->registerAppMDIAware(appId);
        }
        load();
    } else if (msg == AcRx::kUnloadAppMsg) {
        unload();
    }
    return AcRx::kRetOK;
}
