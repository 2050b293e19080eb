/*
 * Owns the open drawings and keeps track of which one is current (the editor's context and the
 * working database) and which is active, telling the reactors as this changes. New and opened
 * drawings both enter through adopt, which lists them before activating them; closeDocument takes
 * them out and moves on to the last one left. Methods handed a document generally look it up
 * through its database first, so the pointer must still be alive. Command depth is counted per
 * document and overall, and routines queued during commands run once the overall depth is back at
 * zero.
 */
#include "ap/AcApDocManager.h"
#include "ap/ModuleObjects.h"
#include "ap/SavedView.h"
#include <algorithm>
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/Editor.h"
#include "rx/AcRxDynamicLinker.h"
#include "win/mfc/ResourceHandle.h"

// The check holds on to this manager, so it counts on the manager staying alive as long as the
// linker may call it. An empty answer means no objection; otherwise the text is the reason for
// refusing.
AcApDocManager::AcApDocManager() {
    // A module stays loaded while objects of its classes are in open drawings.
    acrxDynamicLinker->setUnloadCheck([this](const std::wstring& name, const void* code) -> std::wstring {
        std::vector<AcDbDatabase*> databases;
        for (const auto& doc : m_docs) databases.push_back(doc->database());
        const std::size_t count = zk::ap::objectsFromModule(databases, code);
        if (count == 0) return {};
        return name + L" 的 " + std::to_wstring(count) + L" 个对象还在打开的图形中, 不能卸载。";
    });
}
AcApDocManager::~AcApDocManager() { closeAll(); }

// A reactor removed during the walk is skipped, and one added during it first hears of the next
// event.
template <class F>
void AcApDocManager::notify(F f) {
    // A reactor may remove itself (or others) while it is told: walk a snapshot.
    for (AcApDocManagerReactor* r : std::vector<AcApDocManagerReactor*>(m_reactors))
        if (std::find(m_reactors.begin(), m_reactors.end(), r) != m_reactors.end()) f(r);
}

AcApDocument* AcApDocManager::document(const AcDbDatabase* db) const {
    for (auto& d : m_docs)
        if (d->database() == db) return d.get();
    return nullptr;
}

// The caller owns the iterator. Its list is taken now, so drawings opened later are not in it.
AcApDocumentIterator* AcApDocManager::newAcApDocumentIterator() const {
    std::vector<AcApDocument*> docs;
    for (auto& d : m_docs) docs.push_back(d.get());
    return new AcApDocumentIterator(std::move(docs));
}

Acad::ErrorStatus AcApDocManager::setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode,
                                                 bool activate) {
    if (doc == nullptr || document(doc->database()) != doc) return Acad::eInvalidInput;
    // Setting the same document again tells nobody, but the lock and the activation below still
    // take place.
    if (m_current != doc) {
        m_current = doc;
        acdbHostApplicationServices()->setWorkingDatabase(doc->database());
        zk::ed::Editor::instance().setContext(doc);
        notify([doc](AcApDocManagerReactor* r) { r->documentBecameCurrent(doc); });
    }
    // Each call with a mode other than kNone adds a lock that needs its own unlockDocument. If
    // locking fails, the document stays current.
    if (mode != AcAp::kNone) {
        if (Acad::ErrorStatus es = lockDocument(doc, mode); es != Acad::eOk) return es;
    }
    return activate ? activateDocument(doc) : Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::activateDocument(AcApDocument* doc, bool) {
    if (doc == nullptr || document(doc->database()) != doc) return Acad::eInvalidInput;
    if (m_active == doc) return Acad::eOk;
    if (AcApDocument* old = m_active)
        notify([old](AcApDocManagerReactor* r) { r->documentToBeDeactivated(old); });
    notify([doc](AcApDocManagerReactor* r) { r->documentToBeActivated(doc); });
    // Set before setCurDocument, so that if that call comes back here to activate the same
    // document, it returns at once instead of recursing.
    m_active = doc;
    if (m_current != doc) setCurDocument(doc);
    notify([doc](AcApDocManagerReactor* r) { r->documentActivated(doc); });
    return Acad::eOk;
}

// Locks stack up, and the mode reported is the strongest held. With kRead held, adding kWrite
// reports a change from kRead to kWrite; adding kRead after that reports kWrite before and after.
// Reactors hear of it both before and after the push.
Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode mode,
                                               const ACHAR* globalCmdName, const ACHAR*, bool) {
    if (doc == nullptr || document(doc->database()) != doc) return Acad::eInvalidInput;
    AcAp::DocLockMode before = doc->lockMode();
    notify([&](AcApDocManagerReactor* r) {
        r->documentLockModeWillChange(doc, before, mode, before, globalCmdName);
    });
    doc->m_locks.push_back(mode);
    AcAp::DocLockMode after = doc->lockMode();
    notify([&](AcApDocManagerReactor* r) {
        r->documentLockModeChanged(doc, before, after, after, globalCmdName);
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
    if (doc == nullptr || document(doc->database()) != doc) return Acad::eInvalidInput;
    if (doc->m_locks.empty()) return Acad::eNotApplicable;
    AcAp::DocLockMode before = doc->lockMode();
    // Takes off the newest lock, whatever its mode; the document falls back to the strongest of
    // those left.
    doc->m_locks.pop_back();
    AcAp::DocLockMode after = doc->lockMode();
    notify([&](AcApDocManagerReactor* r) {
        r->documentLockModeChanged(doc, before, after, after, nullptr);
    });
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate,
                                                     bool, bool) {
    if (doc == nullptr || document(doc->database()) != doc || text == nullptr) return Acad::eInvalidInput;
    setCurDocument(doc, AcAp::kNone, activate);
    zk::ed::Editor& ed = zk::ed::Editor::instance();
    std::wstring input;
    for (const ACHAR* c = text; *c; ++c) {
        if (*c == L' ' || *c == L'\n' || *c == L'\r') {
            ed.postInput(input);
            // Character 3 is Ctrl+C: what was typed before it is posted first, then the cancel as
            // its own entry.
            input.clear();
        } else if (*c == 3) {
            if (!input.empty()) ed.postInput(input);
            input.clear();
            ed.postInput(L"^C");
        } else {
            input += *c;
        }
    }
    if (!input.empty()) ed.postInput(input);
    return Acad::eOk;
}

AcApDocument* AcApDocManager::adopt(std::unique_ptr<AcDbDatabase> db, const std::wstring& fileName,
                                    bool named) {
    auto owned = std::unique_ptr<AcApDocument>(new AcApDocument(std::move(db), fileName, named));
    AcApDocument* doc = owned.get();
    notify([doc](AcApDocManagerReactor* r) { r->documentCreateStarted(doc); });
    // Must come before activateDocument, which refuses a document it cannot find in the list.
    m_docs.push_back(std::move(owned));
    activateDocument(doc);
    acrxDynamicLinker->sendMessageToAll(AcRx::kLoadDwgMsg);
    notify([doc](AcApDocManagerReactor* r) { r->documentCreated(doc); });
    return doc;
}

Acad::ErrorStatus AcApDocManager::newDocument(AcApDocument*& doc) {
    // The number only goes up, so closing an untitled drawing does not free its title for the
    // next.
    std::wstring title = L"Drawing" + std::to_wstring(++m_untitled) + L".dxf";
    doc = adopt(std::make_unique<AcDbDatabase>(true), title, false);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::openDocument(const ACHAR* path, AcApDocument*& doc,
                                               std::string& error) {
    doc = nullptr;
    if (path == nullptr || *path == 0) {
        error = "no file name";
        return Acad::eInvalidInput;
    }
    auto db = std::make_unique<AcDbDatabase>(false);
    // The file is read before anything is adopted, so a failed read leaves the open drawings and
    // the current one as they were.
    if (Acad::ErrorStatus es = db->readDxfFile(path); es != Acad::eOk) {
        error = db->lastFileError();
        return es;
    }
    doc = adopt(std::move(db), path, true);
    zk::ap::restoreSavedView(doc);
    return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::appContextNewDocument(const ACHAR*) {
    if (!isApplicationContext()) return Acad::eNotApplicable;
    AcApDocument* doc = nullptr;
    return newDocument(doc);
}

Acad::ErrorStatus AcApDocManager::appContextOpenDocument(const ACHAR* drawingName) {
    if (!isApplicationContext()) return Acad::eNotApplicable;
    AcApDocument* doc = nullptr;
    std::string error;
    return openDocument(drawingName, doc, error);
}

Acad::ErrorStatus AcApDocManager::closeDocument(AcApDocument* doc) {
    auto it = std::find_if(m_docs.begin(), m_docs.end(),
                           [doc](const std::unique_ptr<AcApDocument>& d) { return d.get() == doc; });
    if (doc == nullptr || it == m_docs.end()) return Acad::eInvalidInput;
    if (!doc->isQuiescent()) return Acad::eNotApplicable;
    notify([doc](AcApDocManagerReactor* r) { r->documentToBeDestroyed(doc); });
    acrxDynamicLinker->sendMessageToAll(AcRx::kUnloadDwgMsg);
    // Copied now, because documentDestroyed is sent when the document no longer exists.
    std::wstring fileName = doc->fileName();
    // Taken out of the list before it is destroyed, so lookups made from here on no longer find
    // it.
    std::unique_ptr<AcApDocument> owned = std::move(*it);
    m_docs.erase(it);
    bool wasCurrent = m_current == doc;
    if (wasCurrent) {
        m_current = nullptr;
        zk::ed::Editor::instance().setContext(nullptr);
    }
    if (m_active == doc) m_active = nullptr;
    // Checked apart from m_current, since the working database can be this one while another
    // document is current.
    if (acdbHostApplicationServices()->workingDatabase() == doc->database())
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    owned.reset();
    notify([&](AcApDocManagerReactor* r) { r->documentDestroyed(fileName.c_str()); });
    if (wasCurrent && !m_docs.empty()) activateDocument(m_docs.back().get());
    return Acad::eOk;
}

void AcApDocManager::closeAll() {
    while (!m_docs.empty()) {
        AcApDocument* doc = m_docs.back().get();
        // An unfinished command would make closeDocument refuse, and this loop would then never
        // end.
        doc->m_commandDepth = 0;
        closeDocument(doc);
    }
}

// Runs the routine at once in application context, otherwise queues it until the outermost command
// ends; data must stay valid until then.
Acad::ErrorStatus AcApDocManager::executeInApplicationContext(void (*proc)(void*), void* data) const {
    if (proc == nullptr) return Acad::eInvalidInput;
    if (isApplicationContext()) {
        proc(data);
    } else {
        m_queue.emplace_back(proc, data);
    }
    return Acad::eOk;
}

void AcApDocManager::beginCommand(AcApDocument* doc, const std::wstring& name) {
    ++m_commandDepth;
    // Only the outermost command gives its name; a nested one just deepens the count.
    if (doc && doc->m_commandDepth++ == 0) doc->m_activeCommand = name;
}

void AcApDocManager::endCommand(AcApDocument* doc) {
    if (doc && document(doc->database()) == doc && doc->m_commandDepth > 0 &&
        --doc->m_commandDepth == 0)
        doc->m_activeCommand.clear();
    // The check for zero keeps an unmatched end from driving the depth negative.
    if (m_commandDepth > 0 && --m_commandDepth == 0) runQueued();
}

void AcApDocManager::runQueued() {
    // A routine may queue more; those run in the same pass.
    while (!m_queue.empty()) {
        auto [proc, data] = m_queue.front();
        // Taken off before the call, so a routine that leads back here does not run twice.
        m_queue.pop_front();
        proc(data);
    }
}

void AcApDocManager::pushResourceHandle(void* handle) {
    m_resources.push_back(handle);
    AfxSetResourceHandle(handle);
}

void AcApDocManager::popResourceHandle() {
    // An extra pop is harmless to the stack; the handle is then simply set again.
    if (!m_resources.empty()) m_resources.pop_back();
    AfxSetResourceHandle(currentResourceHandle());
}

void AcApDocManager::addReactor(AcApDocManagerReactor* reactor) {
    // Null and repeats are ignored, so each reactor is told once per event and one removal is
    // enough.
    if (reactor && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void AcApDocManager::removeReactor(AcApDocManagerReactor* reactor) { std::erase(m_reactors, reactor); }

AcApDocManager* acDocManagerPtr() {
    // Never destroyed: modules remove their reactors from it while the process ends.
    static AcApDocManager* manager = new AcApDocManager();
    return manager;
}
