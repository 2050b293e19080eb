/*
 * Drives the module through its entry point, as the host does, and checks what loading and
 * unloading change: the command stack, the coordinate settings taken from the registry, and the
 * tool bar. These are shared by the whole process, so the fixture unloads after each test.
 * Registry values must be set before load(), since the convention is read at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ed/AcEdCommandStack.h"
#include "module/frame/CoordinateBar.h"
#include "module/frame/ModuleEntry.h"
#include "module/frame/SettingsRegistry.h"
#include "module/resources/resource.h"
#include "module_frame/ModuleTestSupport.h"
#include "module_frame/RegistryFile.h"

namespace {

struct CommandRow {
    const wchar_t* group;
    const wchar_t* name;
    const wchar_t* prompt;
};

// The command table as users know it, in registration order.
const CommandRow kTable[] = {
    {L"ZELKOVA", L"COORDDIM", L"\n坐标标注:"},
    {L"ZELKOVA", L"XYDIM", L"\nXY标注:"},
    {L"ZELKOVA", L"ABDIM", L"\nAB标注:"},
    {L"ZELKOVA", L"BXYDIM", L"\n旁注XY值:"},
    {L"ZELKOVA", L"BABDIM", L"\n旁注AB值:"},
    {L"ZELKOVA", L"UNITEDIM", L"\n加注坐标:"},
    {L"ZELKOVA", L"DISPARTDIM", L"\n分开坐标:"},
    {L"ZELKOVA", L"SHIFTDIM", L"\n切换坐标:"},
    {L"ZELKOVA", L"SHOWMARK", L"\n显示隔号:"},
    {L"ZELKOVA", L"HIDEMARK", L"\n隐藏隔号:"},
    {L"ZELKOVA", L"MOVEDIM", L"\n移动标注:"},
    {L"ZELKOVA", L"EDITDIM", L"\n坐标编辑:"},
    {L"ZELKOVA", L"PERMUTEDIM", L"\n坐标置换:"},
    {L"ZELKOVA", L"COORDPARASET", L"\n参数设置:"},
    {L"ZELKOVA", L"ADJUSTANGLE", L"\n坐标标注角度调整:"},
    {L"ZELKOVA", L"DRAWCOORDTABLE", L"\n坐标标注表:"},
    {L"ZELKOVA", L"tszRedLCoordTable", L"\n红线坐标表:"},
    {L"ZELKOVA", L"DimPLineCoord", L"\n标注多段线坐标:"},
    {L"TIRELSECTION", L"kpxDimRegionLCrood", L"\n沟渠路林坐标标注:"},
    {L"TIRELSECTION", L"FRAMESELECTSAVEAS", L"\n截取区域保存:"},
};

// Records whether it was still shown when it was deleted.
class TestBar : public CControlBar {
public:
    explicit TestBar(bool* shownAtDeletion) : m_shownAtDeletion(shownAtDeletion) { ShowWindow(SW_SHOW); }
    // Visibility has to be noted in the destructor, as the bar is gone by the time the test can
    // look.
    ~TestBar() override { *m_shownAtDeletion = IsVisible(); }

private:
    bool* m_shownAtDeletion;
};

class ModuleEntry : public zk::test::ModuleTest {
protected:
    void TearDown() override {
        // Runs also after tests that have already unloaded or have not loaded at all, so the
        // unload message must be harmless when repeated.
        acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
        ModuleTest::TearDown();
    }
    void load() { ASSERT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK); }
    // An unknown group gives an empty list, the same as a group without commands.
    std::vector<std::wstring> groupCommands(const wchar_t* group) {
        std::vector<std::wstring> names;
        for (const auto& g : acedRegCmds()->groups())
            if (g->name == group)
                for (const auto& c : g->commands) names.push_back(c->globalName());
        return names;
    }

    // A member, so it exists before the test body calls load() and is still there during the
    // unload in TearDown.
    zk::test::RegistryFile registry;
};

TEST_F(ModuleEntry, InitRegistersTheTwentyCommandsInTableOrder) {
    load();
    std::vector<std::wstring> zelkova, section;
    for (const CommandRow& row : kTable) {
        SCOPED_TRACE(row.name);
        AcEdCommand* cmd = acedRegCmds()->lookupGlobalCmd(row.name);
        // Stops before the checks below go through a null pointer.
        ASSERT_NE(cmd, nullptr);
        EXPECT_STREQ(cmd->globalName(), row.name);
        EXPECT_STREQ(cmd->localName(), row.name);
        EXPECT_STREQ(cmd->groupName(), row.group);
        EXPECT_EQ(cmd->commandFlags(), ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET);
        EXPECT_EQ(cmd->functionCode(), -1);
        EXPECT_EQ(cmd->UIContext(), nullptr);
        (std::wstring(row.group) == L"ZELKOVA" ? zelkova : section).push_back(row.name);
    }
    // The order is compared within each group: eighteen commands in the first and two in the
    // second. How the two groups lie relative to each other is not checked.
    EXPECT_EQ(groupCommands(L"ZELKOVA"), zelkova);
    EXPECT_EQ(groupCommands(L"TIRELSECTION"), section);
}

TEST_F(ModuleEntry, EveryCommandPrintsItsPromptFirst) {
    load();
    for (const CommandRow& row : kTable) {
        SCOPED_TRACE(row.name);
        // Without this, the output of the previous command would come first and be taken for this
        // one's prompt.
        transcript.clear();
        acedRegCmds()->lookupGlobalCmd(row.name)->functionAddr()();
        // Just the start is compared, because a command may print more once its prompt is out.
        EXPECT_EQ(printed().substr(0, std::wcslen(row.prompt)), row.prompt);
    }
}

TEST_F(ModuleEntry, AfterUnloadNoCommandIsKnown) {
    load();
    EXPECT_EQ(acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
    for (const CommandRow& row : kTable) EXPECT_EQ(acedRegCmds()->lookupCmd(row.name, true), nullptr) << row.name;
    EXPECT_TRUE(groupCommands(L"ZELKOVA").empty());
    EXPECT_TRUE(groupCommands(L"TIRELSECTION").empty());
}

TEST_F(ModuleEntry, RegistryValuesDriveTheConventionAtLoad) {
    registry.store().setValue(kSuiteRegistryKey, L"CoordUCS", L"1");
    registry.store().setValue(kSuiteRegistryKey, L"CoordUNIT", L"1");
    // A value other than the default 2, so that load resetting the whole record would show.
    annotationSettings().decimalPlaces = 4;
    load();
    EXPECT_EQ(annotationSettings().coordSystem, kQuadrantCoordinates);
    EXPECT_EQ(annotationSettings().coordUnit, kMillimetreUnit);
    EXPECT_EQ(annotationSettings().decimalPlaces, 4);  // nothing else is read at load
}

TEST_F(ModuleEntry, WithoutRegistryValuesTheDefaultsHold) {
    // Set to something else first, so that the survey convention below must come from load. A
    // missing value reads as 0, which has to mean survey coordinates and metres.
    annotationSettings().coordSystem = kNoAxisLetters;
    load();
    EXPECT_EQ(annotationSettings().coordSystem, kSurveyCoordinates);
    EXPECT_EQ(annotationSettings().coordUnit, kMetreUnit);
}

TEST_F(ModuleEntry, UnloadHidesAndDeletesAShownToolBar) {
    load();
    // Starts as true, so false at the end proves both that the destructor ran and that the bar was
    // hidden before it.
    bool shownAtDeletion = true;
    // coordinateBar() gives a reference to the pointer itself. The module owns the bar from here
    // on, and unload must both delete it and clear the pointer, or the second unload in TearDown
    // would meet a deleted bar.
    coordinateBar() = new TestBar(&shownAtDeletion);
    acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
    EXPECT_EQ(coordinateBar(), nullptr);
    EXPECT_FALSE(shownAtDeletion);
}

TEST_F(ModuleEntry, UnloadWithoutToolBarLeavesItAbsent) {
    load();
    acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
    EXPECT_EQ(coordinateBar(), nullptr);
}

TEST_F(ModuleEntry, OtherMessagesAreIgnored) {
    for (AcRx::AppMsgCode msg : {AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg, AcRx::kSaveMsg})
        EXPECT_EQ(acrxEntryPoint(msg, nullptr), AcRx::kRetOK);
    // The module was not loaded here, so a command found now would mean that one of these messages
    // was handled like a load.
    EXPECT_EQ(acedRegCmds()->lookupGlobalCmd(L"XYDIM"), nullptr);
}

TEST(ModuleResources, StringTableHoldsTheModuleName) {
    CString name;
    // The text comes from the module's string resource, so this fails as well when the resource is
    // not linked in.
    ASSERT_TRUE(name.LoadString(IDS_PROJNAME));
    EXPECT_EQ(name, L"Zelkova");
}

TEST(ModuleApi, ReportsTheHostRelease) { EXPECT_EQ(acrxGetApiVersion(), ZK_ACRX_API_VERSION); }

}  // namespace
