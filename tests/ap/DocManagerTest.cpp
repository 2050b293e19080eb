/*
 * Drives the document manager through its public calls and checks which document is current, what
 * reactors hear, how locks and commands nest, and when deferred routines run. Every test works on
 * the one shared acDocManager, so whatever SetUp attaches or replaces has to be taken back in
 * TearDown. A recorder turns the manager's notifications into strings, and tests compare the whole
 * list to prove order as well as content. Opening goes through a replaced read function, so the
 * paths in the tests need not exist on disk.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "ap/AcApDocManager.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/Editor.h"

namespace {

// Records what the manager tells its reactors.
struct Recorder : AcApDocManagerReactor {
    // In order of arrival. Tests that compare the full list clear it first, to drop the events of
    // creating their documents.
    std::vector<std::wstring> events;
    void documentCreated(AcApDocument* d) override { events.push_back(L"created " + title(d)); }
    void documentToBeDestroyed(AcApDocument* d) override { events.push_back(L"closing " + title(d)); }
    // Only a string arrives here, not the document, so the event cannot be built through title()
    // as the others are.
    void documentDestroyed(const ACHAR* f) override { events.push_back(L"destroyed " + std::wstring(f)); }
    void documentActivated(AcApDocument* d) override { events.push_back(L"activated " + title(d)); }
    void documentLockModeChanged(AcApDocument* d, AcAp::DocLockMode, AcAp::DocLockMode now,
                                 AcAp::DocLockMode, const ACHAR*) override {
        // Only the second of the three modes is kept, as its number: in the lock test kRead shows
        // up as 32, kWrite as 4 and kNone as 0.
        events.push_back(L"lock " + std::to_wstring(int(now)));
    }
    static std::wstring title(AcApDocument* d) { return d->docTitle(); }
};

class DocManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path alone decides the result: a name ending in "bad.dxf" fails with a fixed
        // message, and any other gives a drawing with the standard contents.
        zk::db::fileFormats().read = [](AcDbDatabase* db, const std::string& path, std::string& error) {
            if (path.ends_with("bad.dxf")) {
                error = "line 7: not a DXF file";
                return Acad::eFilerError;
            }
            db->ensureStandardContents();
            return Acad::eOk;
        };
        dm->addReactor(&rec);
    }
    void TearDown() override {
        // The recorder is a member of the fixture and dies with it, while the manager lives on, so
        // it must be detached here. Doing it before closeAll also keeps the clean-up out of the
        // events.
        dm->removeReactor(&rec);
        dm->closeAll();
        zk::db::fileFormats() = {};
    }
    AcApDocument* newDoc() {
        AcApDocument* d = nullptr;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_EQ(dm->newDocument(d), Acad::eOk);
        return d;
    }
    AcApDocManager* dm = acDocManager;
    Recorder rec;
};

TEST_F(DocManagerTest, NewAndOpenedDocumentsBecomeCurrentForDatabaseAndEditor) {
    AcApDocument* a = newDoc();
    AcApDocument* b = nullptr;
    std::string error;
    ASSERT_EQ(dm->openDocument(L"/data/site/plan.dxf", b, error), Acad::eOk);
    EXPECT_EQ(dm->documentCount(), 2);
    EXPECT_FALSE(a->isNamedDrawing());
    EXPECT_TRUE(std::wstring(a->docTitle()).starts_with(L"Drawing"));
    EXPECT_EQ(std::wstring(b->fileName()), L"/data/site/plan.dxf");
    EXPECT_EQ(std::wstring(b->docTitle()), L"plan.dxf");
    // Going to a after b makes the second round a real change of document, whichever was current
    // before the loop. Database, editor and manager must all follow it.
    for (AcApDocument* d : {b, a}) {
        dm->setCurDocument(d, AcAp::kNone, true);
        EXPECT_EQ(dm->curDocument(), d);
        EXPECT_EQ(dm->mdiActiveDocument(), d);
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), d->database());
        EXPECT_EQ(zk::ed::Editor::instance().context(), d);
        EXPECT_EQ(dm->document(d->database()), d);
    }
    // The caller owns the iterator, hence the unique_ptr. The documents are expected in the order
    // they were created.
    std::unique_ptr<AcApDocumentIterator> it(dm->newAcApDocumentIterator());
    std::vector<AcApDocument*> seen;
    for (; !it->done(); it->step()) seen.push_back(it->document());
    EXPECT_EQ(seen, (std::vector<AcApDocument*>{a, b}));
}

TEST_F(DocManagerTest, UnreadableFileMakesNoDocument) {
    // With one document already open, the test can tell that a failed open leaves both the count
    // and the current document as they were.
    newDoc();
    AcApDocument* before = dm->curDocument();
    AcApDocument* d = nullptr;
    std::string error;
    EXPECT_NE(dm->openDocument(L"bad.dxf", d, error), Acad::eOk);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(error, "line 7: not a DXF file");
    EXPECT_EQ(dm->documentCount(), 1);
    EXPECT_EQ(dm->curDocument(), before);
}

TEST_F(DocManagerTest, ClosingTheCurrentDocumentMakesAnotherCurrent) {
    AcApDocument* a = newDoc();
    AcApDocument* b = newDoc();
    // Copied while both documents exist: after a successful close the pointer must not be
    // followed, yet the expected events need the titles.
    std::wstring ta = a->docTitle(), tb = b->docTitle();
    rec.events.clear();
    dm->beginCommand(b, L"LINE");
    EXPECT_EQ(dm->closeDocument(b), Acad::eNotApplicable);  // a command still runs in it
    dm->endCommand(b);
    ASSERT_EQ(dm->closeDocument(b), Acad::eOk);
    EXPECT_EQ(dm->curDocument(), a);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), a->database());
    ASSERT_EQ(dm->closeDocument(a), Acad::eOk);
    EXPECT_EQ(dm->curDocument(), nullptr);
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
    EXPECT_EQ(zk::ed::Editor::instance().context(), nullptr);
    // The refused close must leave no trace, so the list starts with a single "closing". The next
    // document is activated only after the old one is destroyed, and closing the last one
    // activates nothing.
    std::vector<std::wstring> expected = {L"closing " + tb, L"destroyed " + tb, L"activated " + ta,
                                          L"closing " + ta, L"destroyed " + ta};
    EXPECT_EQ(rec.events, expected);
}

TEST_F(DocManagerTest, ReactorMayRemoveItselfWhileTold) {
    // Removes itself from inside the notification, while the manager is still going through its
    // reactors. The loop must survive that, and the recorder must miss nothing. Since the object
    // is a local, its removal also keeps the manager from calling it after the test.
    struct OneShot : AcApDocManagerReactor {
        int heard = 0;
        void documentCreated(AcApDocument*) override {
            ++heard;
            acDocManager->removeReactor(this);
        }
    } once;
    dm->addReactor(&once);
    newDoc();
    newDoc();
    EXPECT_EQ(once.heard, 1);
    EXPECT_EQ(rec.events.size(), 4u);  // created and activated, twice
}

TEST_F(DocManagerTest, LocksNestAndReportTheStrongestMode) {
    AcApDocument* d = newDoc();
    rec.events.clear();
    EXPECT_EQ(d->lockMode(), AcAp::kNone);
    dm->lockDocument(d, AcAp::kRead);
    // Making a document current with a mode other than kNone also locks it, so this adds a second
    // lock on top of the read lock. The mode reported goes 32, 4, back to 32 when the write lock
    // is released, then 0.
    dm->setCurDocument(d, AcAp::kWrite, false);
    EXPECT_EQ(d->lockMode(), AcAp::kWrite);
    dm->unlockDocument(d);
    EXPECT_EQ(d->lockMode(), AcAp::kRead);
    dm->unlockDocument(d);
    // Nothing is left to release: the call fails and adds no fifth event.
    EXPECT_EQ(dm->unlockDocument(d), Acad::eNotApplicable);
    std::vector<std::wstring> expected = {L"lock 32", L"lock 4", L"lock 32", L"lock 0"};
    EXPECT_EQ(rec.events, expected);
}

// Handed to the routines as a void pointer, since they are plain function pointers and their
// lambdas cannot capture. openResult starts as an error, so finding eOk later proves that the
// deferred open really ran.
struct Deferred {
    std::vector<std::wstring> log;
    Acad::ErrorStatus openResult = Acad::eNotImplementedYet;
};

TEST_F(DocManagerTest, ApplicationContextRoutinesWaitForTheOutermostCommand) {
    AcApDocument* d = newDoc();
    Deferred state;
    auto note = [](void* p) { static_cast<Deferred*>(p)->log.push_back(L"ran"); };
    dm->executeInApplicationContext(note, &state);
    EXPECT_EQ(state.log.size(), 1u);  // at the prompt: at once

    dm->beginCommand(d, L"OUTER");
    // Inside a command, opening is refused and the running command stays as it is. The same call
    // made from the routine queued below succeeds.
    EXPECT_EQ(dm->appContextOpenDocument(L"plan.dxf"), Acad::eNotApplicable);
    EXPECT_EQ(d->activeCommand(), L"OUTER");
    dm->executeInApplicationContext(
        [](void* p) {
            auto* s = static_cast<Deferred*>(p);
            s->log.push_back(acDocManager->isApplicationContext() ? L"app" : L"doc");
            s->openResult = acDocManager->appContextOpenDocument(L"plan.dxf");
        },
        &state);
    // Ending the nested command must not release the queue: the log still has its one entry, and
    // the document is not quiescent until OUTER ends too.
    dm->beginCommand(d, L"INNER");
    dm->endCommand(d);
    EXPECT_EQ(state.log.size(), 1u);
    EXPECT_FALSE(d->isQuiescent());
    // The queued routine runs before this call returns, so its result can be checked at once. The
    // drawing it opens becomes current in place of d.
    dm->endCommand(d);
    EXPECT_TRUE(d->isQuiescent());
    EXPECT_EQ(state.log, (std::vector<std::wstring>{L"ran", L"app"}));
    EXPECT_EQ(state.openResult, Acad::eOk);
    EXPECT_EQ(std::wstring(dm->curDocument()->docTitle()), L"plan.dxf");
}

TEST_F(DocManagerTest, ResourceHandlesStack) {
    // Only the addresses matter; the manager hands them back as opaque handles.
    int moduleA = 0, moduleB = 0;
    EXPECT_EQ(dm->currentResourceHandle(), nullptr);
    dm->pushResourceHandle(&moduleA);
    dm->pushResourceHandle(&moduleB);
    EXPECT_EQ(dm->currentResourceHandle(), &moduleB);
    dm->popResourceHandle();
    EXPECT_EQ(dm->currentResourceHandle(), &moduleA);
    dm->popResourceHandle();
    dm->popResourceHandle();  // one pop too many is harmless
    EXPECT_EQ(dm->currentResourceHandle(), nullptr);
}

}  // namespace
