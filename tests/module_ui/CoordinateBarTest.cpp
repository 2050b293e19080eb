// The coordinate tool bar: its buttons as made, COORDDIM making it once, and each button
// sending its command text to the current document's command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ap/AcApDocManager.h"
#include "db/AcDbHostApplicationServices.h"
#include "ed/Editor.h"
#include "ed/InputSource.h"
#include "ed/TranscriptSink.h"
#include "module/frame/CommandTable.h"
#include "module/frame/CoordinateBar.h"
#include "module/ui/CoordinateBar.h"
#include "ui/AcadFrame.h"
#include "win/mfc/Window.h"

namespace {

// Counts the lock changes of documents.
class LockCounter : public AcApDocManagerReactor {
public:
    // Public so that a test can set it back to zero before the step it wants to measure.
    int changes = 0;
    void documentLockModeChanged(AcApDocument*, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                                 const ACHAR*) override {
        // One lock and its unlock arrive as two separate calls, so a complete locked action adds
        // 2.
        ++changes;
    }
};

// Gives each test one open document, a transcript, a lock counter and an input script of a single
// line. That line marks the end of what the buttons have queued.
class CoordinateBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::ed::Editor::instance().reset();
        ASSERT_EQ(acDocManager->newDocument(m_doc), Acad::eOk);
        zk::ed::Editor::instance().setTranscript(&m_transcript);
        zk::ed::Editor::instance().setInputSource(&m_source);
        // Added last, so that opening the document is not counted.
        acDocManager->addReactor(&m_locks);
    }
    void TearDown() override {
        // The counter is a member of the fixture, so it is taken off the manager before it goes
        // away, and closing the documents no longer reaches it.
        acDocManager->removeReactor(&m_locks);
        destroyCoordinateBar();
        acDocManager->closeAll();
        zk::ed::Editor::instance().reset();
    }
    // Gives null when there is no bar, so tests check it before they use the window.
    CDlgCoordinateBar* bar() { return dynamic_cast<CDlgCoordinateBar*>(coordinateBar()); }
    // The lines queued for the command line, up to the script's own.
    static std::vector<std::wstring> queued() {
        std::vector<std::wstring> lines;
        // Queued text is handed out before the script is read, so reaching SCRIPTED means the
        // queue is empty. That line is used up by the call; a second call needs a new source.
        // Input of another kind than text also ends the loop.
        for (;;) {
            zk::ed::Input in = zk::ed::Editor::instance().nextInput(L"\n命令: ", zk::ed::InputKind::kCommand);
            if (in.kind != zk::ed::Input::Kind::kText || in.text == L"SCRIPTED") return lines;
            lines.push_back(in.text);
        }
    }

    AcApDocument* m_doc = nullptr;
    LockCounter m_locks;
    zk::ed::StringTranscript m_transcript;
    // The marker line for queued(), which compares against this very text.
    zk::ed::ScriptInputSource m_source{std::string("SCRIPTED\n")};
};

TEST_F(CoordinateBarTest, CoordDimMakesTheBarDockedAtTheRightWithItsFifteenButtons) {
    coordDim();
    ASSERT_NE(bar(), nullptr);
    HWND wnd = bar()->m_hWnd;
    ASSERT_TRUE(zk::win::isWindow(wnd));
    EXPECT_EQ(wnd->text, L"坐标标注");
    EXPECT_EQ(wnd->parent, acedGetAcadFrame()->m_hWnd);
    EXPECT_TRUE(zk::win::isShown(wnd));
    EXPECT_EQ(bar()->dockedAt(), static_cast<DWORD>(CBRS_ALIGN_RIGHT));
    EXPECT_EQ(bar()->dockingEnabled(), static_cast<DWORD>(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
    EXPECT_EQ(wnd->rect.Width(), 80);
    // Asserted because the loop below indexes fifteen children.
    ASSERT_EQ(wnd->children.size(), 15u);
    // The order is that of the buttons from top to bottom, not of their numbers: 714 follows 707,
    // 713 follows 709, and 712 comes last.
    const UINT ids[] = {701, 702, 703, 704, 705, 706, 707, 714, 708, 709, 713, 710, 711, 715, 712};
    for (int k = 0; k < 15; ++k) {
        HWND b = wnd->children[k].get();
        EXPECT_EQ(b->id, ids[k]);
        // Buttons are 22 high at a step of 25, leaving 3 between them: the first runs from 15 to
        // 37, the last from 365 to 387.
        EXPECT_EQ(b->rect, CRect(5, 15 + 25 * k, 87, 37 + 25 * k)) << b->id;
        // The window must be attached to a shade button object; a plain button would show the same
        // text and rectangle but not the shading.
        auto* shaded = dynamic_cast<CxShadeButton*>(b->attached);
        ASSERT_NE(shaded, nullptr) << b->id;
        EXPECT_EQ(shaded->shade().style, static_cast<UINT>(SHS_HARDBUMP));
        EXPECT_EQ((std::pair{shaded->shade().granularity, shaded->shade().highlight}), (std::pair<BYTE, BYTE>{8, 10}));
        LOGFONT font{};
        ASSERT_NE(shaded->GetFont(), nullptr);
        shaded->GetFont()->GetLogFont(&font);
        EXPECT_STREQ(font.lfFaceName, L"宋体");
        EXPECT_EQ((std::pair{font.lfHeight, font.lfWeight}), (std::pair<LONG, LONG>{12, 400}));
    }
    EXPECT_EQ(wnd->children[10]->text, L"调整标角");
}

TEST_F(CoordinateBarTest, CoordDimAgainShowsTheSameBar) {
    coordDim();
    CControlBar* first = coordinateBar();
    // Hidden first, so the second call has to show the bar and not merely find it.
    acedGetAcadFrame()->ShowControlBar(first, FALSE, FALSE);
    coordDim();
    EXPECT_EQ(coordinateBar(), first);
    EXPECT_TRUE(first->IsVisible());
    const auto& frameChildren = acedGetAcadFrame()->m_hWnd->children;
    // Counting the frame's children by title catches a second window that the pointer comparison
    // above would not reveal.
    EXPECT_EQ(std::count_if(frameChildren.begin(), frameChildren.end(), [](auto& c) { return c->text == L"坐标标注"; }),
              1);
}

TEST_F(CoordinateBarTest, EachButtonSendsItsTextAndAllButTheSettingsButtonLockTheDocument) {
    coordDim();
    for (const CDlgCoordinateBar::Button& b : CDlgCoordinateBar::buttons()) {
        // Cleared for each button, since the expected count applies to a single click.
        m_locks.changes = 0;
        zk::win::sendMessage(zk::win::childById(bar()->m_hWnd, b.id), BM_CLICK);
        std::wstring sent(b.command);
        // The trailing space ends the input on the command line as Enter does, so the queued line
        // comes back without it.
        ASSERT_EQ(sent.back(), L' ');
        sent.pop_back();
        EXPECT_EQ(queued(), std::vector<std::wstring>{sent}) << b.id;
        // Locked for writing and unlocked again; the settings button does neither.
        EXPECT_EQ(m_locks.changes, b.id == 712 ? 0 : 2) << b.id;
        EXPECT_EQ(m_doc->myLockMode(), AcAp::kNone);
        // queued() has read the marker line, so the next button gets a fresh script. The source is
        // set again after it has been replaced in place.
        m_source = zk::ed::ScriptInputSource(std::string("SCRIPTED\n"));
        zk::ed::Editor::instance().setInputSource(&m_source);
    }
}

TEST_F(CoordinateBarTest, WithoutAWorkingDatabaseAButtonDoesNothing) {
    coordDim();
    AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // One button that normally locks the document and the one that does not: both must stop before
    // sending anything.
    for (UINT id : {701u, 712u}) zk::win::sendMessage(zk::win::childById(bar()->m_hWnd, id), BM_CLICK);
    // Put back before the queue is read and the fixture is torn down, so the rest runs with a
    // database again.
    acdbHostApplicationServices()->setWorkingDatabase(working);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(m_locks.changes, 0);
}

TEST_F(CoordinateBarTest, DestroyingTheBarRemovesItsWindow) {
    coordDim();
    // The handle is kept beforehand because bar() gives null once the bar is destroyed.
    HWND wnd = bar()->m_hWnd;
    destroyCoordinateBar();
    EXPECT_EQ(coordinateBar(), nullptr);
    EXPECT_FALSE(zk::win::isWindow(wnd));
}

}  // namespace
