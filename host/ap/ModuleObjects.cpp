#include "ap/ModuleObjects.h"

#include <dlfcn.h>

#include <unordered_map>

#include "db/AcDbDatabase.h"
#include "db/LiveObjects.h"

namespace zk::ap {
namespace {

// The load address of the shared object that holds the address, or null.
const void* objectBase(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

}  // namespace

std::size_t objectsFromModule(const std::vector<AcDbDatabase*>& databases, const void* codeInModule) {
    const void* module = objectBase(codeInModule);
    if (module == nullptr) return 0;
    // An object's class is its dynamic type: its virtual table lies in the object's code.
    std::unordered_map<const void*, bool> inModule;
    std::size_t count = 0;
    for (AcDbDatabase* db : databases) {
        db->forEachObjectId([&](AcDbObjectId id) {
            const AcDbObject* obj = zk::db::slotObject(id);
            if (obj == nullptr) return;
            const void* vtable = *reinterpret_cast<const void* const*>(obj);
            auto [it, added] = inModule.try_emplace(vtable, false);
            if (added) it->second = objectBase(vtable) == module;
            if (it->second) ++count;
        });
    }
    return count;
}

}  // namespace zk::ap
