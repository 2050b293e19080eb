// The command stack, and commands run from code with acedCommand.
#include <memory>
#include "EditorFixture.h"
#include "ed/AcEdCommandStack.h"
#include "ed/AcedCommand.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSysVars.h"
#include "ed/AcutPrintf.h"
#include "rx/AcRxDictionary.h"

namespace {

void noop() {}

TEST(CommandStack, AddLookUpIterateRemove) {
    AcEdCommandStack stack;
    // The two flags together make 3, the value that later tells this XYDIM from the one in
    // TIRELSECTION, which has flags 0.
    EXPECT_EQ(stack.addCommand(L"ZELKOVA", L"XYDIM", L"XYDIM", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, noop),
              Acad::eOk);
    EXPECT_EQ(stack.addCommand(L"ZELKOVA", L"DimPLineCoord", L"DimPLineCoord", 3, noop), Acad::eOk);
    // A duplicate is judged within one group and without regard to case. The same name in another
    // group is accepted below.
    EXPECT_EQ(stack.addCommand(L"zelkova", L"xydim", L"xydim", 0, noop), Acad::eDuplicateKey);
    EXPECT_EQ(stack.addCommand(L"ZELKOVA", L"", L"", 0, noop), Acad::eInvalidInput);
    EXPECT_EQ(stack.addCommand(L"ZELKOVA", L"NULLFN", L"NULLFN", 0, nullptr), Acad::eInvalidInput);
    AcEdCommand* other = nullptr;
    EXPECT_EQ(stack.addCommand(L"TIRELSECTION", L"XYDIM", L"XYDIM", 0, noop, nullptr, -1, nullptr, &other),
              Acad::eOk);

    // The group added last is searched first; names compare without case.
    EXPECT_EQ(stack.lookupGlobalCmd(L"xydim"), other);
    EXPECT_STREQ(stack.lookupLocalCmd(L"DIMPLINECOORD")->globalName(), L"DimPLineCoord");
    EXPECT_EQ(stack.lookupGlobalCmd(L"NOPE"), nullptr);
    ASSERT_EQ(stack.popGroupToTop(L"ZELKOVA"), Acad::eOk);
    // With ZELKOVA on top, the name that gave the TIRELSECTION command before now gives the one
    // with flags 3.
    EXPECT_EQ(stack.lookupGlobalCmd(L"XYDIM")->commandFlags(), 3);

    std::vector<std::wstring> seen;
    std::unique_ptr<AcEdCommandIterator> it(stack.iterator());
    for (; !it->done(); it->next()) seen.push_back(std::wstring(it->commandGroup()) + L":" + it->command()->globalName());
    // Iteration follows the search order of the groups, and within a group the order in which
    // commands were added.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"ZELKOVA:XYDIM", L"ZELKOVA:DimPLineCoord", L"TIRELSECTION:XYDIM"}));

    EXPECT_EQ(stack.removeGroup(L"zelkova"), Acad::eOk);
    EXPECT_EQ(stack.removeGroup(L"ZELKOVA"), Acad::eKeyNotFound);
    EXPECT_EQ(stack.lookupGlobalCmd(L"DimPLineCoord"), nullptr);
    EXPECT_EQ(stack.removeCmd(L"TIRELSECTION", L"XYDIM"), Acad::eOk);
    // Removing its last command removes the group too: TIRELSECTION held only XYDIM.
    EXPECT_TRUE(stack.groups().empty());
}

TEST(CommandStack, HeldInTheSystemRegistry) {
    AcEdCommandStack* stack = acedRegCmds();
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack, acedRegCmds());
    EXPECT_EQ(AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS")), stack);
}

// A runner whose only command asks for a point, a string and a point again.
class RecordingRunner : public zk::ed::CommandRunner {
public:
    // Records each prompt's result instead of checking it, so that a test can compare the sequence
    // after acedCommand returns. The last point is not stored, only its code. A name other than
    // PROBE is recorded and refused with RTERROR.
    int runCommand(const std::wstring& name, bool transparent) override {
        names.push_back(name);
        if (name != L"PROBE") return RTERROR;
        ads_point p;
        ACHAR s[133];
        codes.push_back(acedGetPoint(nullptr, L"\n点:", p));
        points.push_back(asPnt3d(p));
        // The 1 lets the string contain spaces, so only Enter ends it.
        codes.push_back(acedGetString(1, L"\n文字:", s));
        texts.push_back(s);
        codes.push_back(acedGetPoint(nullptr, L"\n再点:", p));
        return RTNORM;
    }
    std::vector<std::wstring> names, texts;
    std::vector<int> codes;
    std::vector<AcGePoint3d> points;
};

class CommandTest : public EditorTest {
protected:
    void SetUp() override {
        // The base goes first, because it resets the editor that the runner is then put into.
        EditorTest::SetUp();
        zk::ed::Editor::instance().setCommandRunner(&runner);
    }
    RecordingRunner runner;
};

TEST_F(CommandTest, InputsGoFirstThenPromptsAreCancelled) {
    script("9,9\n");  // the user's input is not read by the command
    const ads_point pt = {1, 2, 0};
    // The list answers the first two prompts. The third finds the list used up and gets RTCAN,
    // since a list ended by 0 does not fall back to the script.
    EXPECT_EQ(acedCommand(RTSTR, L"PROBE", RTPOINT, pt, RTSTR, L"abc", 0), RTNORM);
    EXPECT_EQ(runner.codes, (std::vector<int>{RTNORM, RTNORM, RTCAN}));
    EXPECT_TRUE(runner.points[0].isEqualTo({1, 2, 0}));
    EXPECT_EQ(runner.texts[0], L"abc");
    EXPECT_TRUE(transcriptHas(L"\n点:1,2,0\n文字:abc\n再点:"));
    ads_point next;
    // The script's 9,9 is still waiting, which proves that the command left it alone.
    EXPECT_EQ(acedGetPoint(nullptr, L"", next), RTNORM);
    EXPECT_TRUE(asPnt3d(next).isEqualTo({9, 9, 0}));
}

TEST_F(CommandTest, PauseReadsTheUserAndCmdechoMutes) {
    script("4,4\n");
    resbuf echo;
    echo.restype = RTSHORT;
    echo.resval.rint = 0;
    acedSetVar(L"CMDECHO", &echo);
    // A lone backslash pauses for the user, so the first prompt takes 4,4 from the script. The
    // short 12 then answers the string prompt as text. The list ends with RTNONE, not 0, and the
    // third prompt returns RTNONE where the test above got RTCAN.
    EXPECT_EQ(acedCommand(RTSTR, L"PROBE", RTSTR, L"\\", RTSHORT, 12, RTNONE), RTNORM);
    EXPECT_TRUE(runner.points[0].isEqualTo({4, 4, 0}));
    EXPECT_EQ(runner.texts[0], L"12");
    EXPECT_EQ(runner.codes[2], RTNONE);
    EXPECT_FALSE(transcriptHas(L"文字"));
}

TEST_F(CommandTest, UnknownCommandsAndBadLists) {
    EXPECT_EQ(acedCommand(RTSTR, L"NOPE", 0), RTERROR);
    const ads_point pt = {0, 0, 0};
    // A list has to start with a command name, so a point in front is rejected.
    EXPECT_EQ(acedCommand(RTPOINT, pt, 0), RTREJ);
    EXPECT_EQ(acedCommand(RTSTR, L"PROBE", 4711, 0), RTREJ);
    // An empty name is no error here, although the runner itself would answer RTERROR to it.
    EXPECT_EQ(acedCommand(RTSTR, L"", 0), RTNORM);
    zk::ed::Editor::instance().setCommandRunner(nullptr);
    EXPECT_EQ(acedCommand(RTSTR, L"PROBE", 0), RTERROR);
}

TEST_F(CommandTest, TransparentCommandsAtAPrompt) {
    // The apostrophe starts PROBE inside the outer prompt. PROBE uses up 1,1 then x then 2,2, and
    // the outer prompt resumes with 3,3.
    script("'PROBE\n1,1\nx\n2,2\n3,3\n");
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, L"\n外层:", p), RTNORM);
    EXPECT_EQ(runner.names, (std::vector<std::wstring>{L"PROBE"}));
    EXPECT_TRUE(asPnt3d(p).isEqualTo({3, 3, 0}));
}

}  // namespace
