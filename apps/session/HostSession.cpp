/*
 * Sets up and takes down what a host run shares, and turns failures thrown by the drawing
 * functions into a message on standard error and a false result. The constructor registers classes
 * and the file format before a drawing can be opened through the object. Saving tries the
 * requested path first and falls back to a recovery file. A run ends either through the destructor
 * or by endProcess leaving the process directly, in which case the destructor does not run.
 */
#include "HostSession.h"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include "DrawingFiles.h"
#include "RecoveryFile.h"
#include "ap/AcApDocManager.h"
#include "ap/SavedView.h"
#include "db/AcDbDatabase.h"
#include "db/HostClasses.h"
#include "ed/DialogInput.h"
#include "rx/AcRxDynamicLinker.h"

namespace zk::app {

HostSession::HostSession() {
    zk::db::registerHostClasses();
    useDrawingFiles();
    zk::ed::useHeadlessDialogs();
    m_line = std::make_unique<zk::cmd::CommandLine>();
}

HostSession::~HostSession() {
    // Drawings first: objects of a module's classes run the module's code until deleted.
    acDocManager->closeAll();
    acrxDynamicLinker->unloadAll();
    // The meter is global and outlives this object. Once it is empty, the next useDrawingFiles
    // call installs a new one instead of returning early.
    zk::db::fileFormats().meter = nullptr;
}

int HostSession::endProcess(int status) {
#ifdef ZK_ORDERLY_EXIT
    return status;
#else
    // Modules still hear that they are unloaded (and the host still reports the commands they
    // leave behind); the drawings are not taken apart, so no module code runs after that.
    acrxDynamicLinker->unloadAll();
    // _Exit runs no destructors or exit handlers and need not flush streams, so both the C++ and
    // the C buffers are emptied first.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}

bool HostSession::openDrawing(const std::string& path) {
    AcApDocument* doc = nullptr;
    if (path.empty()) return acDocManager->newDocument(doc) == Acad::eOk;
    try {
        // The qualified name reaches the free function; a plain openDrawing here would call this
        // method again.
        zk::app::openDrawing(path);
        return true;
    } catch (const CommandFailure& f) {
        std::fprintf(stderr, "%s\n", f.what());
        return false;
    }
}

void HostSession::loadZelkovaModule() {
    if (acrxDynamicLinker->findModule(L"zelkova").empty()) {
        std::fprintf(stderr, "zelkova: the Zelkova module (zelkova.so) is not in the module folders; "
                             "going on without it\n");
        return;
    }
    acrxDynamicLinker->loadModule(L"zelkova", false);
}

bool HostSession::saveDrawing(const std::string& path) {
    AcApDocument* doc = acDocManager->curDocument();
    if (doc == nullptr) {
        std::fprintf(stderr, "zelkova: no drawing is open to save to %s\n", path.c_str());
        return false;
    }
    AcDbDatabase* db = doc->database();
    // Done before the write; the recovery file is made from the same database, so it needs no
    // second call.
    zk::ap::storeCurrentView(doc);
    try {
        writeDrawing(*db, path);
        return true;
    } catch (const CommandFailure& f) {
        std::fprintf(stderr, "%s\n", f.what());
    }
    // Reached only after writeDrawing threw. Even a good recovery file leaves the result false,
    // because the requested path was not written.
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
