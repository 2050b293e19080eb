// The module's entry point: the host sends kInitAppMsg after loading the module and
// kUnloadAppMsg before releasing it.
#include "module/frame/ModuleEntry.h"

#include "module/frame/AnnotationSettings.h"
#include "module/frame/CommandTable.h"
#include "module/frame/CoordinateBar.h"
#include "module/frame/DrawingStyles.h"
#include "module/frame/ModuleClasses.h"
#include "module/frame/SettingsRegistry.h"
#include "rx/AcRxDictionary.h"

namespace {

AcRxDynamicLinker* dynamicLinker() {
    AcRxObject* entry = acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER);
    return entry != nullptr && entry->isKindOf(AcRxDynamicLinker::desc())
               ? static_cast<AcRxDynamicLinker*>(entry)
               : nullptr;
}

}  // namespace

bool initApp() {
    if (!registerModuleClasses(moduleClasses())) return false;
    addModuleCommands();
    readCoordinateSettings(annotationSettings());
    return true;
}

void unloadApp() {
    destroyCoordinateBar();
    unregisterModuleClasses(moduleClasses());
    removeModuleCommands();
}

extern "C" ZK_MODULE_EXPORT AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case AcRx::kInitAppMsg:
        if (AcRxDynamicLinker* linker = dynamicLinker()) linker->unlockApplication(pkt);
        if (AcRxDynamicLinker* linker = dynamicLinker()) linker->registerAppMDIAware(pkt);
        // A class mismatch refuses the load: the host unloads the module and keeps running.
        if (!initApp()) return AcRx::kRetError;
        break;
    case AcRx::kLoadDwgMsg:
        makeMissingAnnotationStyles();
        break;
    case AcRx::kUnloadAppMsg:
        unloadApp();
        break;
    default:
        break;
    }
    return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION()
