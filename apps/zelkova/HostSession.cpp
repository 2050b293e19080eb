/*
 * Sets up the program-wide state a command session needs, opens and saves its drawings, and takes
 * the state down again. The document manager, the module linker and the table of file formats are
 * shared by the whole process, so the order matters: classes and formats are registered before a
 * drawing is opened, and drawings are closed before modules are unloaded. A session ends either
 * through the destructor or through endProcess, which may leave without running it.
 */
#include "HostSession.h"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include "ProgressBar.h"
#include "ap/AcApDocManager.h"
#include "ap/SavedView.h"
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "dxf/DxfFormat.h"
#include "ed/DialogInput.h"
#include "ReadWarnings.h"
#include "RecoveryFile.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {

HostSession::HostSession() {
    zk::db::registerHostClasses();
    zk::dxf::registerDxfFormat();
    // Drawings opened and saved at the command line show the bars that convert shows.
    zk::db::fileFormats().meter = [](bool writing, const std::string& path) -> zk::db::FileProgress {
        // The returned function shares ownership of the bar, so the bar lives until the last copy
        // of that function is gone.
        auto bar = std::make_shared<ProgressBar>(writing, path);
        return [bar](std::uint64_t done, std::uint64_t total) { bar->update(done, total); };
    };
    zk::ed::useHeadlessDialogs();
    m_line = std::make_unique<zk::cmd::CommandLine>();
}

HostSession::~HostSession() {
    // Drawings first: objects of a module's classes run the module's code until deleted.
    acDocManager->closeAll();
    acrxDynamicLinker->unloadAll();
    // The table of formats outlives the session, so the hook is taken out; later reads and writes
    // show no bar from it.
    zk::db::fileFormats().meter = nullptr;
}

// Returns only when ZK_ORDERLY_EXIT is defined; otherwise the process ends here and destructors of
// objects still alive do not run.
int HostSession::endProcess(int status) {
#ifdef ZK_ORDERLY_EXIT
    return status;
#else
    // Modules still hear that they are unloaded (and the host still reports the commands they
    // leave behind); the drawings are not taken apart, so no module code runs after that.
    acrxDynamicLinker->unloadAll();
    // _Exit does not flush buffers, so both the C++ streams and the C files are written out first.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

bool HostSession::openDrawing(const std::string& path) {
    AcApDocument* doc = nullptr;
    // An empty path asks for a new drawing.
    if (path.empty()) return acDocManager->newDocument(doc) == Acad::eOk;
    std::string error;
    if (acDocManager->openDocument(zk::utf8ToWide(path).c_str(), doc, error) != Acad::eOk) {
        std::fprintf(stderr, "zelkova: cannot read %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    reportReadWarnings(*doc->database(), path);
    return true;
}

void HostSession::loadZelkovaModule() {
    if (acrxDynamicLinker->findModule(L"zelkova").empty()) {
        std::fprintf(stderr, "zelkova: the Zelkova module (zelkova.so) is not in the module folders; "
                             "going on without it\n");
        return;
    }
    // The result is not looked at: the session goes on whether or not the module loads.
    acrxDynamicLinker->loadModule(L"zelkova", false);
}

bool HostSession::saveDrawing(const std::string& path) {
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr) {
        std::fprintf(stderr, "zelkova: no drawing is open to save to %s\n", path.c_str());
        return false;
    }
    AcDbDatabase* db = doc->database();
    // Done before saveAs, so that what it stores can go into the file.
    zk::ap::storeCurrentView(doc);
    if (db->saveAs(zk::utf8ToWide(path).c_str(), false) == Acad::eOk) return true;
    std::fprintf(stderr, "zelkova: cannot write %s: %s\n", path.c_str(), db->lastFileError().c_str());
    // A recovery file does not turn the save into a success: the function still returns false, and
    // the caller can end with an error status.
    const Recovery kept = saveRecoveryFile(*db, path);
    if (kept.path.empty()) {
        std::fprintf(stderr, "zelkova: no recovery file could be written either: %s\n", kept.error.c_str());
    } else {
        std::fprintf(stderr, "zelkova: the drawing is kept in %s\n", kept.path.c_str());
        if (kept.leftOut > 0)
            std::fprintf(stderr, "zelkova: %zu objects with values no file can hold are left out of it\n", kept.leftOut);
    }
    return false;
}

}  // namespace zk::app
