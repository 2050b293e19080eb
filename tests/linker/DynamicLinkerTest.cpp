/*
 * Tests the process-wide module linker with small probe libraries found in ZK_PROBE_DIR. A probe
 * reports each message its entry point receives through probeLog, so g_log shows what reached a
 * module and in which order, while the fixture's sink gathers the linker's own wording in
 * messages. SetUp sets the search path and empties the log before a test; TearDown unloads what is
 * left, because the linker outlives the fixture. Tests therefore compare three views of one load
 * or unload: the linker's queries, the log and the text shown.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "base/Utf.h"
#include "rx/AcRxDictionary.h"
#include "rx/AcRxDynamicLinker.h"

namespace {
// Global because probeLog is a plain C function and has no fixture to reach.
std::vector<std::pair<std::string, int>> g_log;
}

// The probes only declare this function, so the dynamic loader has to find it in the test
// executable. C linkage keeps the name unmangled and default visibility keeps it exported; without
// either a probe could not resolve it.
extern "C" __attribute__((visibility("default"))) void probeLog(const char* probe, int msg) {
    g_log.emplace_back(probe, msg);
}

namespace {

// Joining a wide literal to the narrow macro makes the whole literal wide, which saves a
// conversion at run time.
const std::wstring kDir = L"" ZK_PROBE_DIR;

class DynamicLinkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first folder does not exist, so a bare module name is found only if the search goes
        // on past a folder that fails.
        setenv("ZELKOVA_MODULE_PATH", "/nonexistent:" ZK_PROBE_DIR, 1);
        g_log.clear();
        linker()->setMessageSink([this](const std::wstring& t) { messages += t; });
    }
    void TearDown() override {
        linker()->unloadAll();
        // The sink holds this fixture's address, so it has to be dropped before the fixture is
        // destroyed.
        linker()->setMessageSink(nullptr);
        unsetenv("ZELKOVA_MODULE_PATH");
    }
    static AcRxDynamicLinker* linker() { return acrxDynamicLinker; }
    std::wstring messages;
};

TEST_F(DynamicLinkerTest, IsTheSystemRegistryEntry) {
    AcRxObject* entry = acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER);
    EXPECT_EQ(AcRxDynamicLinker::cast(entry), linker());
    // The registry is itself an AcRxObject but not a linker, so the cast gives null instead of a
    // wrong pointer.
    EXPECT_EQ(AcRxDynamicLinker::cast(acrxSysRegistry()), nullptr);
}

TEST_F(DynamicLinkerTest, LoadsByAnySpellingOfItsFileName) {
    const std::wstring spellings[] = {L"probe_ok", L"probe_ok.so", L"PROBE_OK.arx",
                                      kDir + L"/probe_ok.so", kDir + L"/probe_ok"};
    // Each pass that loads also unloads, so every spelling is tried with no module in memory.
    for (const std::wstring& name : spellings) {
        SCOPED_TRACE(zk::wideToUtf8(name));
        g_log.clear();
        if (name == L"PROBE_OK.arx") {
            // File names are case-sensitive on disk: only the loaded module matches any case.
            EXPECT_FALSE(linker()->loadModule(name.c_str(), false));
            continue;
        }
        ASSERT_TRUE(linker()->loadModule(name.c_str(), true));
        // Once loaded, a module is known by its bare name in any case, whichever spelling or
        // folder loaded it.
        EXPECT_TRUE(linker()->isModuleLoaded(L"Probe_OK"));
        EXPECT_EQ(linker()->getModuleList(), std::vector<std::wstring>{L"probe_ok"});
        EXPECT_EQ(linker()->moduleFile(L"probe_ok"), kDir + L"/probe_ok.so");
        // The probe registers as MDI aware and unlocks itself while it handles its init message,
        // so both answers are settled when loadModule returns.
        EXPECT_TRUE(linker()->isAppMDIAware(L"probe_ok"));
        EXPECT_FALSE(linker()->isApplicationLocked(L"probe_ok"));
        ASSERT_TRUE(linker()->unloadModule(L"PROBE_OK.so"));
        EXPECT_FALSE(linker()->isModuleLoaded(L"probe_ok"));
        std::vector<std::pair<std::string, int>> expected = {{"probe_ok", AcRx::kInitAppMsg},
                                                             {"probe_ok", AcRx::kUnloadAppMsg}};
        EXPECT_EQ(g_log, expected);
    }
}

// Loading a module again succeeds without calling its entry point: the log still holds the single
// init message, and the user is told that it is already loaded.
TEST_F(DynamicLinkerTest, SecondLoadKeepsTheFirst) {
    ASSERT_TRUE(linker()->loadModule(L"probe_ok", false));
    EXPECT_TRUE(linker()->loadModule(L"probe_ok", true));
    EXPECT_EQ(g_log.size(), 1u);
    EXPECT_NE(messages.find(L"已经加载"), std::wstring::npos);
}

// A probe that does not unlock itself during init refuses unloadModule, yet unloadAll still
// removes it and sends it the unload message.
TEST_F(DynamicLinkerTest, LockedModuleStaysUntilExit) {
    ASSERT_TRUE(linker()->loadModule(L"probe_locked", false));
    EXPECT_TRUE(linker()->isApplicationLocked(L"probe_locked"));
    EXPECT_FALSE(linker()->unloadModule(L"probe_locked"));
    EXPECT_TRUE(linker()->isModuleLoaded(L"probe_locked"));
    EXPECT_NE(messages.find(L"已锁定"), std::wstring::npos);
    linker()->unloadAll();
    EXPECT_FALSE(linker()->isModuleLoaded(L"probe_locked"));
    EXPECT_EQ(g_log.back(), std::make_pair(std::string("probe_locked"), int(AcRx::kUnloadAppMsg)));
}

struct Refusal {
    const wchar_t* name;
    const wchar_t* message;
};

// The log is not cleared between cases, so the final comparison covers all the refusals together.
// The probe whose init fails gets no unload message afterwards.
TEST_F(DynamicLinkerTest, RefusedModulesAreNotKept) {
    const Refusal cases[] = {
        {L"probe_failinit", L"初始化失败"},
        {L"probe_noentry", L"没有 acrxEntryPoint"},
        {L"probe_oldapi", L"接口版本 17"},
        {L"no_such_module", L"找不到模块"},
        {L"", L"没有给出模块名"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(zk::wideToUtf8(c.message));
        messages.clear();
        EXPECT_FALSE(linker()->loadModule(c.name, false));
        EXPECT_TRUE(linker()->getModuleList().empty());
        EXPECT_NE(messages.find(c.message), std::wstring::npos);
    }
    // The failing module saw its init; the one of the wrong release was never called.
    std::vector<std::pair<std::string, int>> expected = {{"probe_failinit", AcRx::kInitAppMsg}};
    EXPECT_EQ(g_log, expected);
    messages.clear();
    EXPECT_FALSE(linker()->unloadModule(L"probe_ok"));
    EXPECT_NE(messages.find(L"未加载"), std::wstring::npos);
}

TEST_F(DynamicLinkerTest, ReactorSeesTheModuleStillMappedBeforeRelease) {
    struct Watch : AcRxDLinkerReactor {
        std::vector<std::wstring> events;
        bool entryInsideHandle = false;
        void rxAppLoaded(const ACHAR* n) override { events.push_back(L"loaded " + std::wstring(n)); }
        // The handle is usable only during this call, so the lookup is made here and just its
        // result is kept.
        void rxAppWillBeUnloaded(const ACHAR* n, void* handle) override {
            events.push_back(L"will " + std::wstring(n));
            // Without this return the later probe_failinit event would overwrite the result
            // recorded for probe_ok.
            if (std::wstring(n) != L"probe_ok") return;
            void* entry = dlsym(handle, "acrxEntryPoint");
            Dl_info info{};
            // dladdr names the file an address is mapped from, so this holds only if the handle
            // still leads to probe_ok.so's own code.
            entryInsideHandle = entry && dladdr(entry, &info) &&
                                std::string(info.dli_fname).ends_with("probe_ok.so");
        }
        void rxAppUnloaded(const ACHAR* n) override { events.push_back(L"gone " + std::wstring(n)); }
    } watch;
    // The reactor is a local object, so it has to be removed before the test returns.
    linker()->addReactor(&watch);
    ASSERT_TRUE(linker()->loadModule(L"probe_ok", false));
    ASSERT_TRUE(linker()->unloadModule(L"probe_ok"));
    linker()->loadModule(L"probe_failinit", false);
    linker()->removeReactor(&watch);
    // A module whose init fails was never announced as loaded, but reactors still hear both unload
    // events for it.
    std::vector<std::wstring> expected = {L"loaded probe_ok", L"will probe_ok", L"gone probe_ok",
                                          L"will probe_failinit", L"gone probe_failinit"};
    EXPECT_EQ(watch.events, expected);
    EXPECT_TRUE(watch.entryInsideHandle);
}

TEST_F(DynamicLinkerTest, ModuleFoldersComeFromTheEnvironmentElseBesideTheExecutable) {
    // The missing folder stays in the list: the list repeats the variable's entries in order
    // without checking the disk.
    std::vector<std::string> fromEnv = {"/nonexistent", ZK_PROBE_DIR};
    EXPECT_EQ(linker()->moduleFolders(), fromEnv);
    unsetenv("ZELKOVA_MODULE_PATH");
    std::vector<std::string> folders = linker()->moduleFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_TRUE(folders[1].ends_with("/zelkova"));
    EXPECT_FALSE(linker()->loadModule(L"probe_ok", false));  // not beside the test binary
}

}  // namespace
