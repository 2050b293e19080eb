// The document manager: the open documents, the current one, locks, reactors, routines run
// in application context, and the resource handles made current for dialogs.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>
#include "ap/AcApDocManagerReactor.h"
#include "ap/AcApDocument.h"
#include "base/AcadStatus.h"

class AcApDocumentIterator {
public:
    bool done() const { return m_at >= m_docs.size(); }
    void step() { ++m_at; }
    AcApDocument* document() const { return done() ? nullptr : m_docs[m_at]; }

private:
    friend class AcApDocManager;
    explicit AcApDocumentIterator(std::vector<AcApDocument*> docs) : m_docs(std::move(docs)) {}
    std::vector<AcApDocument*> m_docs;
    size_t m_at = 0;
};

class AcApDocManager : public AcRxObject {
public:
    AcApDocManager();
    ~AcApDocManager() override;

    // ---- documents ----
    // The document commands work on; the working database follows it.
    AcApDocument* curDocument() const { return m_current; }
    // The document the user sees (the current one, in this host).
    AcApDocument* mdiActiveDocument() const { return m_active; }
    AcApDocument* document(const AcDbDatabase* db) const;
    int documentCount() const { return static_cast<int>(m_docs.size()); }
    // A snapshot of the open documents; the caller deletes it.
    AcApDocumentIterator* newAcApDocumentIterator() const;

    Acad::ErrorStatus setCurDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kNone,
                                     bool activate = false);
    Acad::ErrorStatus activateDocument(AcApDocument* doc, bool passScript = false);
    Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                   const ACHAR* globalCmdName = nullptr,
                                   const ACHAR* localCmdName = nullptr, bool prompt = true);
    Acad::ErrorStatus unlockDocument(AcApDocument* doc);

    // Queues the text to the command line as if typed into the document: each blank or line
    // end is an Enter, a Ctrl-C character (3) is Esc. The document is made current first.
    Acad::ErrorStatus sendStringToExecute(AcApDocument* doc, const ACHAR* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true);

    // ---- opening and closing ----
    // Only from application context, as the platform requires: eNotApplicable otherwise.
    Acad::ErrorStatus appContextNewDocument(const ACHAR* templateName);
    Acad::ErrorStatus appContextOpenDocument(const ACHAR* drawingName);
    // Not while a command runs in the document.
    Acad::ErrorStatus closeDocument(AcApDocument* doc);
    // The host's own commands (NEW, OPEN) make documents from a command: these do the work.
    // The new document becomes current; on failure error tells why.
    Acad::ErrorStatus newDocument(AcApDocument*& doc);
    Acad::ErrorStatus openDocument(const ACHAR* path, AcApDocument*& doc, std::string& error);
    // Closes every document (the host's exit).
    void closeAll();

    // ---- application context ----
    // True at the command prompt level: no command is running.
    bool isApplicationContext() const { return m_commandDepth == 0; }
    // Runs the routine at once in application context, or after the current command ends.
    Acad::ErrorStatus executeInApplicationContext(void (*proc)(void*), void* data) const;
    // The command line marks the commands it runs; ending the outermost one runs the routines
    // queued for application context.
    void beginCommand(AcApDocument* doc, const std::wstring& name);
    void endCommand(AcApDocument* doc);

    // ---- resources ----
    void pushResourceHandle(void* handle);
    // The host's own resources.
    void pushAcadResourceHandle() { pushResourceHandle(nullptr); }
    void popResourceHandle();
    // The handle made current last (null: the host's own).
    void* currentResourceHandle() const { return m_resources.empty() ? nullptr : m_resources.back(); }

    // ---- reactors ----
    void addReactor(AcApDocManagerReactor* reactor);
    void removeReactor(AcApDocManagerReactor* reactor);

private:
    template <class F>
    void notify(F f);
    AcApDocument* adopt(std::unique_ptr<AcDbDatabase> db, const std::wstring& fileName, bool named);
    void runQueued();

    std::vector<std::unique_ptr<AcApDocument>> m_docs;
    AcApDocument* m_current = nullptr;
    AcApDocument* m_active = nullptr;
    int m_commandDepth = 0;
    int m_untitled = 0;
    mutable std::deque<std::pair<void (*)(void*), void*>> m_queue;
    std::vector<void*> m_resources;
    std::vector<AcApDocManagerReactor*> m_reactors;
};

// The host's document manager (made on first use, lives until the process ends).
AcApDocManager* acDocManagerPtr();
#define acDocManager acDocManagerPtr()
