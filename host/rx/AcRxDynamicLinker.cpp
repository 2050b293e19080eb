/*
 * Finds module libraries, loads them with dlopen and talks to each through its acrxEntryPoint.
 * loadModule reduces the name to a stem, looks for a loaded module of that stem, searches the
 * folders, checks the interface version and sends the init message; a failed init, unloadModule
 * and unloadAll all end in release. The address of a Module record is the application id passed to
 * the entry point, and calls that take an id check it against the list first. Reactors are told
 * after a load and on both sides of an unload.
 */
#include "rx/AcRxDynamicLinker.h"
#include <dlfcn.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <iostream>
#include "base/Utf.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxDictionary.h"

#ifndef ZK_MODULE_DIR
#define ZK_MODULE_DIR "/usr/local/lib/zelkova"
#endif

namespace fs = std::filesystem;

// The record is held by unique_ptr, so its address, which the module keeps as its application id,
// stays the same when the list grows.
struct AcRxDynamicLinker::Module {
    std::wstring name;  // file name without folder and extension
    std::wstring file;  // the path it was loaded from
    void* handle = nullptr;
    AcRxEntryPointFn entry = nullptr;
    bool locked = true;  // until the module unlocks itself
    bool mdiAware = false;
};

ACRX_DEFINE_HOST_CLASS(AcRxDynamicLinker, AcRxObject, L"", nullptr)

namespace {

std::wstring slashed(std::wstring s) {
    // A backslash is an ordinary file name character to std::filesystem on Linux: "dir\hello.so"
    // would be one name without a folder.
    std::replace(s.begin(), s.end(), L'\\', L'/');
    return s;
}

// "dir/hello.so" -> "hello". Paths are handled as UTF-8 bytes: the filesystem library would
// convert wide text by the process's locale, which cannot hold Chinese folder names.
std::wstring moduleStem(const std::wstring& fileName) {
    return zk::utf8ToWide(fs::path(zk::wideToUtf8(slashed(fileName))).stem().string());
}

bool sameName(const std::wstring& a, const std::wstring& b) {
    // The length test comes first because std::equal is given no end for b. Case is folded one
    // character at a time, by the C locale in force.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    // With an error code the call does not throw; a path that is missing or cannot be examined is
    // simply not a file.
    return fs::is_regular_file(p, ec);
}

// The running program itself, which is never a module.
bool isThisProgram(const fs::path& p) {
    std::error_code ec;
    // Compares the files themselves, not their paths, so a link to the program is recognised too.
    return fs::equivalent(p, "/proc/self/exe", ec);
}

// The file a name leads to in one folder: the name as given, else the stem with ".so". A name
// without extension is the module "name.so" first: the host executable beside its module
// "zelkova.so" is a file named "zelkova" too, and is never taken for it.
std::string fileIn(const fs::path& folder, const fs::path& name) {
    fs::path given = folder / name;
    // For the name "plug/hello.arx" in /opt this is /opt/plug/hello.so, tried after
    // /opt/plug/hello.arx.
    fs::path so = folder / name.parent_path() / (name.stem().string() + ".so");
    if (!name.has_extension() && isFile(so)) return so.string();
    if (isFile(given) && !isThisProgram(given)) return given.string();
    if (isFile(so)) return so.string();
    return {};
}

std::string executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::wstring wide(const std::string& s) { return zk::utf8ToWide(s); }

}  // namespace

AcRxDynamicLinker::AcRxDynamicLinker() = default;
AcRxDynamicLinker::~AcRxDynamicLinker() = default;

void AcRxDynamicLinker::setMessageSink(MessageSink sink) { m_sink = std::move(sink); }

void AcRxDynamicLinker::say(const std::wstring& text) const {
    if (m_sink) {
        m_sink(text);
    } else {
        // Messages begin with a line break meant for the sink; on stderr it is dropped and the
        // break goes at the end.
        std::cerr << zk::wideToUtf8(text.size() && text[0] == L'\n' ? text.substr(1) : text) << '\n';
    }
}

std::vector<std::string> AcRxDynamicLinker::moduleFolders() const {
    std::vector<std::string> folders;
    // A non-empty variable replaces the default folders, the program's own included.
    if (const char* env = std::getenv("ZELKOVA_MODULE_PATH"); env && *env) {
        std::string list = env;
        size_t start = 0;
        // Empty pieces are skipped: "/a::/b" gives "/a" and "/b". At the last piece end is the
        // list's size, so start becomes size + 1 and the loop stops.
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) folders.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        return folders;
    }
    if (std::string exe = executableFolder(); !exe.empty()) folders.push_back(exe);
    folders.push_back(ZK_MODULE_DIR);
    return folders;
}

std::wstring AcRxDynamicLinker::findModule(const ACHAR* fileName) const {
    if (fileName == nullptr || *fileName == 0) return {};
    fs::path name(zk::wideToUtf8(slashed(fileName)));
    // A name with a folder is taken as it stands, relative to the working directory, and the
    // module folders are not searched.
    if (name.has_parent_path()) return wide(fileIn(fs::path(), name));
    for (const std::string& folder : moduleFolders())
        if (std::string f = fileIn(folder, name); !f.empty()) return wide(f);
    return {};
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::byName(const ACHAR* name) const {
    if (name == nullptr) return nullptr;
    // Only stems are compared, so "dir/Hello.so" and "hello" mean the same module, and two files
    // with one stem cannot be loaded side by side.
    std::wstring stem = moduleStem(name);
    for (auto& m : m_modules)
        if (sameName(m->name, stem)) return m.get();
    return nullptr;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::byAppId(void* appId) const {
    // The id is compared but not dereferenced, so one kept after its module was unloaded can be
    // passed in and gives null.
    for (auto& m : m_modules)
        if (m.get() == appId) return m.get();
    return nullptr;
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool asCmd) {
    std::wstring stem = fileName ? moduleStem(fileName) : std::wstring();
    if (stem.empty()) {
        say(L"\n没有给出模块名。");
        return false;
    }
    // A module already loaded counts as success, and its init message is not sent again.
    if (byName(stem.c_str()) != nullptr) {
        if (printit) say(L"\n" + stem + L" 已经加载。");
        return true;
    }
    std::wstring file = findModule(fileName);
    if (file.empty()) {
        say(L"\n找不到模块 \"" + std::wstring(fileName) + L"\"。");
        return false;
    }
    // Clears any earlier error, so that the text read after a failure belongs to this dlopen.
    dlerror();
    // RTLD_NOW makes an unresolved function fail the load here instead of at its first call;
    // RTLD_LOCAL keeps the module's symbols from being used to resolve those of later modules.
    void* handle = dlopen(zk::wideToUtf8(file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        say(L"\n无法加载 " + file + L": " + wide(why ? why : "?"));
        return false;
    }
    auto entry = reinterpret_cast<AcRxEntryPointFn>(dlsym(handle, "acrxEntryPoint"));
    if (entry == nullptr) {
        say(L"\n" + file + L" 不是模块: 没有 acrxEntryPoint。");
        dlclose(handle);
        return false;
    }
    // The version export is optional: a module without it goes straight on to initialisation.
    if (auto api = reinterpret_cast<AcRxGetApiVersionFn>(dlsym(handle, "acrxGetApiVersion"))) {
        int v = api();
        if (v != ZK_ACRX_API_VERSION) {
            say(L"\n" + file + L" 的接口版本 " + std::to_wstring(v) + L" 与本程序的 " +
                std::to_wstring(ZK_ACRX_API_VERSION) + L" 不符, 未加载。");
            dlclose(handle);
            return false;
        }
    }
    auto module = std::make_unique<Module>();
    module->name = stem;
    module->file = file;
    module->handle = handle;
    module->entry = entry;
    Module* m = module.get();
    // The record must be listed before the init message, since during it the module may call
    // unlockApplication or registerAppMDIAware, which find it through the list.
    m_modules.push_back(std::move(module));

    if (entry(AcRx::kInitAppMsg, m) != AcRx::kRetOK) {
        say(L"\n" + stem + L" 初始化失败, 已卸载。");
        // Reactors hear of this unloading although they were not told of a load.
        release(m);
        return false;
    }
    // Walks a copy, because a reactor may add or remove reactors while it is called.
    for (auto* r : std::vector<AcRxDLinkerReactor*>(m_reactors)) r->rxAppLoaded(stem.c_str());
    if (printit) say(L"\n" + stem + L" 已加载。");
    return true;
}

void AcRxDynamicLinker::release(Module* m) {
    // The name and handle are copied out because erasing the record below destroys it, and both
    // are needed afterwards.
    std::wstring name = m->name;
    for (auto* r : std::vector<AcRxDLinkerReactor*>(m_reactors))
        r->rxAppWillBeUnloaded(name.c_str(), m->handle);
    void* handle = m->handle;
    // The record goes before dlclose, so the list does not hold an entry point whose code may be
    // unmapped.
    std::erase_if(m_modules, [m](const std::unique_ptr<Module>& p) { return p.get() == m; });
    dlclose(handle);
    for (auto* r : std::vector<AcRxDLinkerReactor*>(m_reactors)) r->rxAppUnloaded(name.c_str());
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool asCmd) {
    Module* m = byName(fileName);
    if (m == nullptr) {
        say(L"\n" + (fileName ? moduleStem(fileName) : std::wstring()) + L" 未加载。");
        return false;
    }
    // The module itself is asked last: its unload message may make it clean up, so every other
    // ground for refusal has to be ruled out first.
    if (m->locked) {
        say(L"\n" + m->name + L" 已锁定, 不能卸载。");
        return false;
    }
    if (m_unloadCheck) {
        // A non-empty answer is the reason for refusing; an empty one lets the unloading go on.
        const std::wstring why = m_unloadCheck(m->name, reinterpret_cast<const void*>(m->entry));
        if (!why.empty()) {
            say(L"\n" + why);
            return false;
        }
    }
    if (m->entry(AcRx::kUnloadAppMsg, m) != AcRx::kRetOK) {
        say(L"\n" + m->name + L" 拒绝卸载。");
        return false;
    }
    release(m);
    return true;
}

void AcRxDynamicLinker::unloadAll() {
    // Newest first, so a module goes before those it may have built on. Locks, the unload check
    // and the module's answer are all passed over here.
    while (!m_modules.empty()) {
        Module* m = m_modules.back().get();
        m->entry(AcRx::kUnloadAppMsg, m);
        release(m);
    }
}

void AcRxDynamicLinker::sendMessageToAll(AcRx::AppMsgCode msg, void* pkt) {
    // A module may unload others while it handles the message: walk a snapshot.
    std::vector<Module*> snapshot;
    for (auto& m : m_modules) snapshot.push_back(m.get());
    for (Module* m : snapshot)
        if (byAppId(m)) m->entry(msg, pkt ? pkt : m);
}

bool AcRxDynamicLinker::unlockApplication(void* appId) {
    Module* m = byAppId(appId);
    // The flag decides whether unloadModule may proceed; an unknown id changes nothing and returns
    // false.
    if (m) m->locked = false;
    return m != nullptr;
}

bool AcRxDynamicLinker::lockApplication(void* appId) {
    Module* m = byAppId(appId);
    if (m) m->locked = true;
    return m != nullptr;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* name) const {
    Module* m = byName(name);
    // False also covers a module that is not loaded.
    return m != nullptr && m->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
    Module* m = byAppId(appId);
    // Only recorded for isAppMDIAware; loading and unloading do not look at it.
    if (m) m->mdiAware = true;
    return m != nullptr;
}

bool AcRxDynamicLinker::registerAppNotMDIAware(void* appId) {
    Module* m = byAppId(appId);
    if (m) m->mdiAware = false;
    return m != nullptr;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* name) const {
    Module* m = byName(name);
    return m != nullptr && m->mdiAware;
}

std::vector<std::wstring> AcRxDynamicLinker::getModuleList() const {
    std::vector<std::wstring> names;
    // Names come in load order.
    for (auto& m : m_modules) names.push_back(m->name);
    return names;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* name) const { return byName(name) != nullptr; }

std::wstring AcRxDynamicLinker::moduleFile(const ACHAR* name) const {
    Module* m = byName(name);
    return m ? m->file : std::wstring();
}

void AcRxDynamicLinker::addReactor(AcRxDLinkerReactor* reactor) {
    // Null and repeated reactors are ignored, so each is called once per event. The list holds
    // bare pointers: a reactor must be removed before it is destroyed.
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcRxDynamicLinker::removeReactor(AcRxDLinkerReactor* reactor) {
    std::erase(m_reactors, reactor);
}

AcRxDynamicLinker* acrxDynamicLinkerPtr() {
    // The linker is not deleted at exit, so modules get their unload message then only if
    // unloadAll is called.
    static AcRxDynamicLinker* linker = [] {
        auto* l = new AcRxDynamicLinker();
        acrxSysRegistry()->atPut(ACRX_DYNAMIC_LINKER, l);
        return l;
    }();
    return linker;
}
