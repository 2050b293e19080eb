/*
 * Keeps the module's class descriptors and the host's class dictionary in step. Registration runs
 * each class's rxInit in order, then builds the hierarchy, and only then grants access from other
 * threads. A refused class undoes the ones added before it, and unregistering walks the list
 * backwards.
 */
#include "module/frame/ClassRegistration.h"

#include <vector>

#include "ed/AcutPrintf.h"
#include "rx/AcRxDictionary.h"

namespace {

AcRxClass* registeredClass(const ACHAR* name) {
    AcRxObject* entry = acrxClassDictionary()->at(name);
    // The dictionary returns a general object, so its type is checked before the static cast.
    return entry != nullptr && entry->isKindOf(AcRxClass::desc()) ? static_cast<AcRxClass*>(entry)
                                                                   : nullptr;
}

}  // namespace

bool rxInitCustomClass(AcRxClass*& desc, const CustomClassInfo& info) {
    if (AcRxObject* held = acrxClassDictionary()->at(info.name)) {
        if (desc != nullptr && held == desc) return true;
        acutPrintf(L"\nClass mismatch: %s", info.name);
        return false;
    }
    desc = newAcRxClass(info.name, info.parentName, info.dwgVersion, info.maintVersion,
                        info.proxyFlags, info.constructor, info.dxfName, info.appName);
    return desc != nullptr;
}

AcRxClass* customClassDesc(AcRxClass*& desc, const ACHAR* name) {
    // A failed lookup leaves desc null and is tried again on the next call.
    if (desc == nullptr) desc = registeredClass(name);
    return desc;
}

bool registerModuleClasses(std::span<const ModuleClass> classes) {
    std::vector<const ModuleClass*> added;
    for (const ModuleClass& c : classes) {
        AcRxClass* before = *c.descriptor;
        if (!c.rxInit()) {
            for (auto it = added.rbegin(); it != added.rend(); ++it) {
                deleteAcRxClass(*(*it)->descriptor);
                *(*it)->descriptor = nullptr;
            }
            return false;
        }
        // An unchanged descriptor means the class was registered before this call, so a rollback
        // must not remove it.
        if (*c.descriptor != before) added.push_back(&c);
    }
    acrxBuildClassHierarchy();
    for (const ModuleClass& c : classes)
        if (c.readyOnAnyThread != nullptr) zk::db::allowOnAnyThread(*c.descriptor, c.readyOnAnyThread);
    return true;
}

void unregisterModuleClasses(std::span<const ModuleClass> classes) {
    for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
        // Thread access is withdrawn while the descriptor still exists; the next step deletes it.
        zk::db::withdrawFromAnyThread(*it->descriptor);
        deleteAcRxClass(*it->descriptor);
        *it->descriptor = nullptr;
    }
}
