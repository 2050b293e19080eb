/*
 * Checks that text sent to the command line is read back as if typed, before any input from the
 * script. The fixture opens a document and attaches a transcript and a one-line script; nextLine()
 * then pulls input one piece at a time. Reaching SCRIPTED therefore means that the queue is used
 * up.
 */
#include "ArxBase/ArxShell.h"
#include "SupportFixture.h"
#include "ap/AcApDocManager.h"

namespace {

// A document of the document manager, whose command line the text goes to.
class ArxShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        zk::ed::Editor::instance().reset();
        ASSERT_EQ(acDocManager->newDocument(m_doc), Acad::eOk);
        zk::ed::Editor::instance().setTranscript(&m_transcript);
        zk::ed::Editor::instance().setInputSource(&m_source);
    }
    void TearDown() override {
        acDocManager->closeAll();
        zk::ed::Editor::instance().reset();
    }
    // The next line the command line would read.
    static std::wstring nextLine() {
        // Cancel and no input become marker strings, so that one string comparison covers every
        // kind of input.
        zk::ed::Input in = zk::ed::Editor::instance().nextInput(L"\n命令: ", zk::ed::InputKind::kCommand);
        if (in.kind == zk::ed::Input::Kind::kCancel) return L"<esc>";
        return in.kind == zk::ed::Input::Kind::kText ? in.text : L"<none>";
    }

    AcApDocument* m_doc = nullptr;
    zk::ed::StringTranscript m_transcript;
    zk::ed::ScriptInputSource m_source{std::string("SCRIPTED\n")};
};

TEST_F(ArxShellTest, TextIsQueuedAsTypedAheadOfTheScript) {
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L"COORDPARASET "), 1);
    // Space and newline both end a piece of input; \x03 is a cancel that comes after the pending
    // "10,0".
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L"LINE 0,0\n10,0\x03"), 1);
    for (const wchar_t* expected : {L"COORDPARASET", L"LINE", L"0,0", L"10,0", L"<esc>", L"SCRIPTED"})
        EXPECT_EQ(nextLine(), expected);
    EXPECT_NE(m_transcript.text().find(L"\n命令: COORDPARASET"), std::wstring::npos);  // echoed as if typed
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L""), 0);
}

TEST_F(ArxShellTest, NothingQueuedWithoutADocument) {
    acDocManager->closeAll();
    EXPECT_EQ(ArxShell::Arx_sendCommandToAutoCAD(L"XYDIM "), 0);
    // The script's line comes first, so the refused text left nothing queued.
    EXPECT_EQ(nextLine(), L"SCRIPTED");
}

}  // namespace
