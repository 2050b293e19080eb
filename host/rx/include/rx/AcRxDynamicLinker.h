// The dynamic linker: loads modules (shared objects exporting acrxEntryPoint), sends them
// the application messages and unloads them again.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "rx/AcRxObject.h"

namespace AcRx {
enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16
};
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

// The module's message entry and its API query, as the module exports them.
typedef AcRx::AppRetCode (*AcRxEntryPointFn)(AcRx::AppMsgCode msg, void* appId);
typedef int (*AcRxGetApiVersionFn)();

// The interface release modules are built against; a module reporting another is refused.
#define ZK_ACRX_API_VERSION 18
// Defines the module's exported API query (one source file of the module uses it).
#define ACRX_DEFINE_API_VERSION()                                                     \
    extern "C" __attribute__((visibility("default"))) int acrxGetApiVersion() {       \
        return ZK_ACRX_API_VERSION;                                                   \
    }

// Hears of modules being loaded and unloaded (the command stack drops what a module left).
class AcRxDLinkerReactor {
public:
    virtual ~AcRxDLinkerReactor() = default;
    virtual void rxAppLoaded(const ACHAR* moduleName) {}
    // Still mapped: addresses inside the module can be recognised (dladdr).
    virtual void rxAppWillBeUnloaded(const ACHAR* moduleName, void* dlHandle) {}
    virtual void rxAppUnloaded(const ACHAR* moduleName) {}
};

class AcRxDynamicLinker : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);
    AcRxDynamicLinker();
    ~AcRxDynamicLinker() override;

    // Loads the module (a file name with or without folder and extension) and sends it
    // kInitAppMsg. printit reports the outcome through the message sink.
    bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
    // Sends kUnloadAppMsg and releases the module; refused while the module is locked.
    bool unloadModule(const ACHAR* fileName, bool asCmd = false);
    // Unloads every module, locked or not, newest first (the host's exit).
    void unloadAll();

    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    bool isApplicationLocked(const ACHAR* name) const;
    bool registerAppMDIAware(void* appId);
    bool registerAppNotMDIAware(void* appId);
    bool isAppMDIAware(const ACHAR* name) const;

    // Names of the loaded modules, in load order.
    std::vector<std::wstring> getModuleList() const;
    bool isModuleLoaded(const ACHAR* name) const;
    // The file a loaded module came from ("" when not loaded).
    std::wstring moduleFile(const ACHAR* name) const;
    // Where a module name leads: the file that would be loaded, or "" when none exists.
    std::wstring findModule(const ACHAR* fileName) const;
    // Folders searched for a module named without folder: $ZELKOVA_MODULE_PATH (':'-separated),
    // else the executable's folder, else the installed module folder.
    std::vector<std::string> moduleFolders() const;

    // Sends a message to every loaded module.
    void sendMessageToAll(AcRx::AppMsgCode msg, void* pkt = nullptr);

    void addReactor(AcRxDLinkerReactor* reactor);
    void removeReactor(AcRxDLinkerReactor* reactor);

    // Where the linker's messages go (the command line once the editor runs; else stderr).
    using MessageSink = std::function<void(const std::wstring&)>;
    void setMessageSink(MessageSink sink);

    // Asked before a module is unloaded by unloadModule (not at the host's exit), with the
    // module's name and the address of code in it: why it must stay, or "" to go on.
    using UnloadCheck = std::function<std::wstring(const std::wstring& moduleName, const void* codeInModule)>;
    void setUnloadCheck(UnloadCheck check) { m_unloadCheck = std::move(check); }

    struct Module;

private:
    Module* byName(const ACHAR* name) const;
    Module* byAppId(void* appId) const;
    void say(const std::wstring& text) const;
    void release(Module* m);

    std::vector<std::unique_ptr<Module>> m_modules;
    std::vector<AcRxDLinkerReactor*> m_reactors;
    MessageSink m_sink;
    UnloadCheck m_unloadCheck;
};

// The linker registered in the system registry under "DynamicLinker".
AcRxDynamicLinker* acrxDynamicLinkerPtr();
#define acrxDynamicLinker acrxDynamicLinkerPtr()
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
