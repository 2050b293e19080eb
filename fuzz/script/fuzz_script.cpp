// Feeds arbitrary bytes as a script to the command line of a new drawing, with the Zelkova
// module loaded: every host and module command that draws, edits, selects, undoes or changes
// settings may run; commands that touch files or modules are taken out first. Settings and
// workbooks go to a folder of its own, and each input starts from the default settings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HostSession.h"
#include "ap/AcApDocManager.h"
#include "ed/AcEdCommandStack.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"
#include "commands/HostCommands.h"
#include "registry/SettingsStore.h"
#include "rx/AcRxDynamicLinker.h"

// Fontconfig and FreeType keep their caches for the life of the process (texts are measured).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libfreetype\n"; }

namespace {

class NullTranscript : public zk::ed::TranscriptSink {
public:
    void write(std::wstring_view) override {}
};

// Made on first use and removed at exit (kept for the life of the process, so that the exit
// handler can still name it).
const std::filesystem::path& workFolder() {
    static const std::filesystem::path* folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zk-fuzz-script-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(workFolder(), ignored);
        });
        return new std::filesystem::path(pattern);
    }();
    return *folder;
}

zk::app::HostSession& session() {
    static zk::app::HostSession* s = [] {
        // Workbooks the module's tables write go to the data folder.
        ::setenv("XDG_DATA_HOME", workFolder().c_str(), 1);
        ::setenv("ZELKOVA_MODULE_PATH", ZK_FUZZ_MODULE_DIR, 0);
        zk::registry::SettingsStore::setStorePath(workFolder() / "registry.ini");
        auto* made = new zk::app::HostSession();
        made->loadZelkovaModule();
        if (acrxDynamicLinker->getModuleList().empty()) {
            std::fprintf(stderr, "fuzz_script: the Zelkova module did not load\n");
            std::abort();
        }
        for (const wchar_t* name : {L"NEW", L"OPEN", L"SAVE", L"SAVEAS", L"ARX", L"QUIT"})
            acedRegCmds()->removeCmd(ZK_HOST_COMMAND_GROUP, name);
        acedRegCmds()->removeCmd(L"TIRELSECTION", L"FRAMESELECTSAVEAS");  // saves a part as a file
        static NullTranscript quiet;
        zk::ed::Editor::instance().setTranscript(&quiet);
        return made;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zk::app::HostSession& host = session();
    std::error_code ignored;
    std::filesystem::remove(workFolder() / "registry.ini", ignored);
    AcApDocument* doc = nullptr;
    if (acDocManager->newDocument(doc) != Acad::eOk) return 0;
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    zk::ed::ScriptInputSource script(std::string(reinterpret_cast<const char*>(data), size));
    ed.setInputSource(&script);
    ed.resetInputEnded();
    host.commandLine().run();
    ed.setInputSource(nullptr);
    acDocManager->closeAll();
    return 0;
}
