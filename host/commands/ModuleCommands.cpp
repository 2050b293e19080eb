/*
 * Takes commands off the command stack when the module that registered them is about to be
 * unloaded, so that no command is left pointing at code that is gone. A dynamic linker reactor
 * finds the module's load base from its entry point, compares it with the base of each registered
 * command's function, and removes the matches by group and name.
 */
#include "commands/ModuleCommands.h"
#include <dlfcn.h>
#include <cstdio>
#include <string>
#include <vector>
#include "base/Utf.h"
#include "ed/AcEdCommandStack.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::cmd {
namespace {

// The file that holds an address (null when none does).
const void* objectBase(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

class LeftoverCommands : public AcRxDLinkerReactor {
public:
    void rxAppWillBeUnloaded(const ACHAR* moduleName, void* dlHandle) override {
        const void* entry = dlsym(dlHandle, "acrxEntryPoint");
        const void* base = entry ? objectBase(entry) : nullptr;
        if (base == nullptr) return;
        struct Leftover {
            std::wstring group, name;
        };
        // Names are copied out first, so that removeCmd does not change the groups while the loops
        // walk them.
        std::vector<Leftover> found;
        for (auto& group : acedRegCmds()->groups())
            for (auto& cmd : group->commands)
                if (objectBase(reinterpret_cast<const void*>(cmd->functionAddr())) == base)
                    found.push_back({group->name, cmd->globalName()});
        for (const Leftover& c : found) {
            std::fprintf(stderr, "zelkova: module %s left command %s registered; removed\n",
                         zk::wideToUtf8(moduleName).c_str(), zk::wideToUtf8(c.name).c_str());
            acedRegCmds()->removeCmd(c.group.c_str(), c.name.c_str());
        }
    }
};

}  // namespace

void installModuleCommandCleanup() {
    static LeftoverCommands reactor;
    static bool installed = false;
    // The linker keeps the pointer, hence the static reactor; the flag keeps a repeated call from
    // adding it twice.
    if (!installed) acrxDynamicLinker->addReactor(&reactor);
    installed = true;
}

}  // namespace zk::cmd
