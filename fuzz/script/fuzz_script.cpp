// Feeds arbitrary bytes as a script to the command line of a new drawing: every host command
// that draws, edits, selects, undoes or changes settings may run; commands that touch files
// or modules are taken out first.
#include <cstddef>
#include <cstdint>
#include <string>
#include "HostSession.h"
#include "ap/AcApDocManager.h"
#include "ed/AcEdCommandStack.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"
#include "ed/commands/HostCommands.h"

namespace {

class NullTranscript : public zk::ed::TranscriptSink {
public:
    void write(std::wstring_view) override {}
};

zk::app::HostSession& session() {
    static zk::app::HostSession* s = [] {
        auto* made = new zk::app::HostSession();
        for (const wchar_t* name : {L"NEW", L"OPEN", L"SAVE", L"SAVEAS", L"ARX", L"QUIT"})
            acedRegCmds()->removeCmd(ZK_HOST_COMMAND_GROUP, name);
        static NullTranscript quiet;
        zk::ed::Editor::instance().setTranscript(&quiet);
        return made;
    }();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zk::app::HostSession& host = session();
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
