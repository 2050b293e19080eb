/*
 * Feeds scripts to the command line and checks the outcome in the drawing, the transcript and the
 * standard error stream. Each script line is one answer at a prompt, and an empty line is Enter,
 * which ends a LINE or, at the command prompt, repeats the last command. The fixture opens a new
 * drawing and registers two test commands for each test. Those commands are plain functions and
 * report through a global list.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CommandLineFixture.h"
#include "ap/AcApDocManager.h"
#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "base/Utf.h"
#include "ed/AcEdCommandStack.h"
#include "ed/AcutPrintf.h"

namespace {

std::vector<std::wstring> g_events;

// Test commands: one leaves the model space open, one defers work to application context.
void leaveOpen() {
    AcDbBlockTableRecord* space = nullptr;
    // The space is deliberately not closed, so that the command line has an open object to report
    // and close.
    acdbOpenObject(space, acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
}
void deferWork() {
    acDocManager->executeInApplicationContext([](void*) { g_events.push_back(L"deferred"); }, nullptr);
    // Pushed after the routine was handed over, so a routine run too early would show up ahead of
    // this entry.
    g_events.push_back(L"command done");
}

class CommandLineTest : public CommandLineFixture {
protected:
    void SetUp() override {
        CommandLineFixture::SetUp();
        AcApDocument* doc = nullptr;
        // The commands and lines() work on the working database, which exists only once a document
        // is current.
        acDocManager->newDocument(doc);
        acedRegCmds()->addCommand(L"TEST_GROUP", L"LEAVEOPEN", L"LEAVEOPEN", ACRX_CMD_MODAL, leaveOpen);
        acedRegCmds()->addCommand(L"TEST_GROUP", L"DEFER", L"DEFER", ACRX_CMD_MODAL, deferWork);
        g_events.clear();
    }
    void TearDown() override {
        acedRegCmds()->removeGroup(L"TEST_GROUP");
        CommandLineFixture::TearDown();
    }
    size_t lines() const {
        AcDbBlockTableRecord* space = nullptr;
        acdbOpenObject(space, acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
        size_t n = 0;
        // Counts every entity that is not erased, whatever its type; the test that also draws a
        // circle relies on this.
        for (AcDbObjectId id : space->entityIds()) n += id.isErased() ? 0 : 1;
        space->close();
        return n;
    }
    bool said(const std::wstring& text) const { return transcript.text().find(text) != std::wstring::npos; }
};

TEST_F(CommandLineTest, NamesMatchWithoutRegardToCaseAndPrefixes) {
    run("line\n0,0\n10,0\n\n_.LiNe\n0,0\n0,10\n\n");
    EXPECT_EQ(lines(), 2u);
    EXPECT_TRUE(said(L"命令: line"));
    EXPECT_FALSE(line.endedInCommand());
}

TEST_F(CommandLineTest, UnknownNameIsReportedAndTheLineGoesOn) {
    run("NOSUCH\nLINE 0,0 5,5\n\n");
    EXPECT_TRUE(said(L"未知命令 \"NOSUCH\""));
    EXPECT_EQ(lines(), 1u);
}

TEST_F(CommandLineTest, EachCommandIsOneUndoStep) {
    run("LINE\n0,0\n10,0\n20,0\n\nLINE\n0,5\n10,5\n\nU\n");
    EXPECT_EQ(lines(), 2u);  // the second LINE undone, both segments of the first kept
    // The first U takes back both segments of the first LINE in one step; the second finds nothing
    // left and says so.
    run("U\nU\n");
    EXPECT_EQ(lines(), 0u);
    EXPECT_TRUE(said(L"已全部放弃"));
}

TEST_F(CommandLineTest, EnterAtThePromptRepeatsTheLastCommand) {
    // The first empty line ends LINE, the second repeats it at the prompt, and the points that
    // follow answer the repeated command.
    run("LINE\n0,0\n1,0\n\n\n0,2\n1,2\n\n");
    EXPECT_EQ(lines(), 2u);
}

TEST_F(CommandLineTest, ObjectLeftOpenIsReportedAndClosed) {
    testing::internal::CaptureStderr();
    run("LEAVEOPEN\n");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(err.starts_with("zelkova: object ") && err.ends_with(" left open by LEAVEOPEN\n")) << err;
    EXPECT_EQ(line.objectsLeftOpen(), 1);
    EXPECT_TRUE(acdbHostApplicationServices()->workingDatabase()->openObjects().empty());
}

TEST_F(CommandLineTest, ApplicationContextWorkRunsAfterTheCommand) {
    run("DEFER\n");
    EXPECT_EQ(g_events, (std::vector<std::wstring>{L"command done", L"deferred"}));
}

TEST_F(CommandLineTest, InputEndingInsideACommandCancelsIt) {
    run("LINE\n0,0\n");
    EXPECT_TRUE(line.endedInCommand());
    EXPECT_EQ(lines(), 0u);
}

TEST_F(CommandLineTest, StringsSentToTheDocumentRunAsTyped) {
    AcApDocument* doc = acDocManager->curDocument();
    // The literal is split because a C right after \x03 would be read as another hex digit. The
    // two control characters cancel the running LINE, whose segment stays.
    acDocManager->sendStringToExecute(doc, L"LINE 0,0 5,5 \x03\x03" L"CIRCLE 1,1 2\n");
    // With an empty script, the string sent above is the only input.
    run("");
    EXPECT_EQ(lines(), 2u);  // the line and the circle
    EXPECT_TRUE(said(L"命令: CIRCLE")) << zk::wideToUtf8(transcript.text());
    EXPECT_FALSE(line.endedInCommand());
}

TEST_F(CommandLineTest, CommandsAModuleLeavesBehindGoWithIt) {
    setenv("ZELKOVA_MODULE_PATH", ZK_TEST_MODULE_DIR, 1);
    testing::internal::CaptureStderr();
    // Loads the module, runs HELLO, unloads the module and tries HELLO again. The first call must
    // greet; the second must be unknown, because unloading removed the command that the module had
    // left registered.
    run("ARX\nL\nhello_careless\nHELLO\nARX\nU\nhello_careless\nHELLO\n");
    std::string err = testing::internal::GetCapturedStderr();
    unsetenv("ZELKOVA_MODULE_PATH");
    EXPECT_TRUE(said(L"你好, Zelkova!"));
    EXPECT_TRUE(said(L"未知命令 \"HELLO\"")) << zk::wideToUtf8(transcript.text());
    EXPECT_NE(err.find("module hello_careless left command HELLO registered; removed"), std::string::npos) << err;
    EXPECT_EQ(acedRegCmds()->lookupGlobalCmd(L"HELLO"), nullptr);
}

TEST_F(CommandLineTest, QuitEndsTheLine) {
    run("QUIT\nLINE\n0,0\n1,1\n\n");
    EXPECT_TRUE(line.quitRequested());
    EXPECT_EQ(lines(), 0u);
}

}  // namespace
