/*
 * Drives dialogs with lines of text that begin with @, as a user would at the command line, and
 * checks what the lines do to the controls, what is printed and what the members hold afterwards.
 * Each run takes scripted input, a back end and a dialog, and DoModal consumes the lines until OK,
 * a cancel or the end of the input. The later tests replace or remove the back end, or change the
 * current resource handle, and put the earlier state back before they end.
 */
#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "TestDialog.h"
#include "win/mfc/ExtensionModule.h"
#include "win/mfc/ResourceHandle.h"

namespace {

TEST(DialogLines, SetTextClickSelectAndOk) {
    // Blanks around the parts of a line and the case of its verb do not matter, while the blank
    // inside the text 张 三 is kept.
    ScriptedLines lines{L"@901=张 三", L"@ 902   CLICK", L"@904 click", L"@905 select 二", L"@906 click",
                        L"@906 click", L"@ok"};
    HeadlessRun run(lines);
    CTestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_name, L"张 三");
    EXPECT_EQ(dlg.m_check, 1);
    EXPECT_EQ(dlg.m_radio, 1);
    EXPECT_EQ(dlg.m_list, 2);
    EXPECT_EQ(dlg.m_clicks, 2);
    // The windows are gone once DoModal returns, so the results have to be read from the members
    // and not from the controls.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_nameBox.m_hWnd, nullptr);
    EXPECT_NE(lines.prompts.find(L"\n[测试对话框] "), std::wstring::npos);
    EXPECT_TRUE(lines.printed.empty()) << std::string(lines.printed.begin(), lines.printed.end());
}

TEST(DialogLines, CancelPathsKeepTheMembers) {
    // The typed text reaches the edit box only; without OK nothing is copied back, so the member
    // keeps its earlier value.
    for (const wchar_t* end : {L"@cancel", L"^C", L"@close"}) {
        ScriptedLines lines{L"@901 = 李四", end};
        HeadlessRun run(lines);
        CTestDialog dlg;
        dlg.m_name = L"原来";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_name, L"原来");
    }
}

TEST(DialogLines, EndOfInputCancels) {
    ScriptedLines lines{L"@902 click"};
    HeadlessRun run(lines);
    CTestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The click did check the box, but the input ran out before an OK, so the member was not
    // updated.
    EXPECT_EQ(dlg.m_check, 0);
}

}  // namespace

namespace {

// Records the notifications of the list and the edit box, and what its timer sees.
class CProbeDialog : public CTestDialog {
public:
    // One word per notification, in order of arrival, so a single comparison checks both what came
    // and when.
    std::wstring events;

protected:
    BOOL OnInitDialog() override {
        CTestDialog::OnInitDialog();
        // The base class sets the first texts before the timer is started, which is why the log
        // begins with a change and not with a tick.
        SetTimer(1, 500, nullptr);
        return TRUE;
    }
    void OnDrop() { events += L"drop "; }
    void OnSelChange() { events += L"sel" + std::to_wstring(m_listBox.GetCurSel()) + L" "; }
    void OnSelEndOk() { events += L"ok "; }
    void OnCloseUp() { events += L"close "; }
    void OnEditChange() { events += L"change "; }
    void OnTimer(UINT_PTR id) {
        // The dropped state tells a tick that arrives while the list is open from one that arrives
        // between lines.
        events += m_listBox.GetDroppedState() ? L"tick(open) " : L"tick ";
        CTestDialog::OnTimer(id);
    }
    DECLARE_MESSAGE_MAP()
};

// The handlers are reached through this map; an entry left out would drop its word from the log,
// while the handlers of CTestDialog are still found through the base class named here.
BEGIN_MESSAGE_MAP(CProbeDialog, CTestDialog)
    ON_CBN_DROPDOWN(kList, &CProbeDialog::OnDrop)
    ON_CBN_SELCHANGE(kList, &CProbeDialog::OnSelChange)
    ON_CBN_SELENDOK(kList, &CProbeDialog::OnSelEndOk)
    ON_CBN_CLOSEUP(kList, &CProbeDialog::OnCloseUp)
    ON_EN_CHANGE(kNameBox, &CProbeDialog::OnEditChange)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(DialogLines, SelectOpensPicksAndClosesTheListWhileTimersTick) {
    // The select line gives drop, sel2, tick(open), ok and close, then its own tick. The edit line
    // gives three changes and a tick. No tick follows the OK line.
    ScriptedLines lines{L"@905 select #2", L"@901 = ab", L"@ok"};
    HeadlessRun run(lines);
    CProbeDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A line is a tick: the timer fires after each, and once while the list is open. (The
    // first change is the box's text set at start-up, as on the platform.)
    EXPECT_EQ(dlg.events, L"change drop sel2 tick(open) ok close tick change change change tick ");
}

TEST(DialogLines, LinesThatCannotBeUsedSaySoAndChangeNothing) {
    struct Case {
        const wchar_t* line;
        const wchar_t* message;
    };
    // Both unknown verbs and known verbs on the wrong kind of control are covered. The list has
    // three items counted from 0, so #3 is one past the last.
    const Case cases[] = {
        {L"LINE", L"对话框打开时只接受 @ 行, 已跳过: LINE"},
        {L"", L"对话框打开时只接受 @ 行, 已跳过空行。"},
        {L"@999 click", L"对话框中没有控件 999。"},
        {L"@901 click", L"控件 901 不能点击。"},
        {L"@902 = x", L"控件 902 不能输入文字。"},
        {L"@901 select x", L"控件 901 没有列表。"},
        {L"@905 select 九", L"列表 905 中没有 \"九\"。"},
        {L"@905 select #3", L"列表 905 中没有 \"#3\"。"},
        {L"@size 100", L"@size 需要宽度和高度 (像素): @size W H"},
        {L"@size 300 200", L"这个对话框不能改变大小。"},
        {L"@frobnicate", L"不认识的对话框行: @frobnicate"},
        {L"@901 cell 1 1 = x", L"不认识的对话框行: @901 cell 1 1 = x"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh script and dialog, so the printed text holds one message, and the
        // OK that follows proves that the dialog still takes lines.
        ScriptedLines lines{c.line, L"@ok"};
        HeadlessRun run(lines);
        CTestDialog dlg;
        dlg.m_name = L"原";
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.line;
        EXPECT_EQ(lines.printed, L"\n" + std::wstring(c.message)) << c.line;
        EXPECT_EQ(dlg.m_name, L"原");
        // 1 is the list's starting selection, so a select line that fails must not have moved it.
        EXPECT_EQ(dlg.m_list, 1);
    }
}

TEST(DialogLines, DisabledAndHiddenControlsRefuseTheirLines) {
    struct Dlg : CTestDialog {
        BOOL OnInitDialog() override {
            CTestDialog::OnInitDialog();
            // The states are changed after the base class has set up the controls. With OK
            // disabled the script has to end with a cancel.
            GetDlgItem(kCheck)->EnableWindow(FALSE);
            GetDlgItem(kCount)->ShowWindow(SW_HIDE);
            GetDlgItem(IDOK)->EnableWindow(FALSE);
            return TRUE;
        }
    };
    ScriptedLines lines{L"@902 click", L"@906 click", L"@ok", L"@1 click", L"@cancel"};
    HeadlessRun run(lines);
    Dlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The disabled OK button is refused in two wordings: one for the @ok line and one for a click
    // on control 1.
    EXPECT_EQ(lines.printed, L"\n控件 902 已禁用。\n控件 906 不可见。\n按钮 1 现在不能按。\n控件 1 已禁用。");
    EXPECT_EQ(dlg.m_check, 0);
    EXPECT_EQ(dlg.m_clicks, 0);
}

TEST(DialogLines, DumpListsEveryControlInAStableForm) {
    ScriptedLines lines{L"@904 click", L"@901 = a\"b", L"@dump", L"@cancel"};
    HeadlessRun run(lines);
    CTestDialog dlg;
    dlg.DoModal();
    // The whole text is compared, so a change to the template, the layout or the dump format shows
    // up here. A quote inside a text is escaped with a backslash, and a control without an id of
    // its own is listed as -1.
    EXPECT_EQ(lines.printed,
              L"\ndialog \"测试对话框\" rect=0,0,201x170 client=195x144"
              L"\n  -1 static \"名称:\" visible enabled rect=11,14,45x12"
              L"\n  901 edit \"a\\\"b\" visible enabled focus rect=60,11,120x19"
              L"\n  902 check \"选项\" unchecked visible enabled rect=11,39,75x15"
              L"\n  903 radio \"甲\" unchecked visible enabled rect=11,60,45x15"
              L"\n  904 radio \"乙\" checked visible enabled rect=60,60,45x15"
              L"\n  905 droplist \"一\" visible enabled sel=1 items=3 rect=11,83,90x20"
              L"\n  906 button \"计数\" visible enabled rect=120,83,60x21"
              L"\n  907 button \"拾取<\" visible enabled rect=120,57,60x21"
              L"\n  1 button \"确定\" default visible enabled rect=30,113,60x21"
              L"\n  2 button \"取消\" visible enabled rect=105,113,60x21");
}

TEST(DialogLines, EditorCommandHidesTheDialogWhileTheCommandLineAsks) {
    ScriptedLines lines{L"@907 click", L"@907 click", L"@ok"};
    HeadlessRun run(lines);
    CTestDialog dlg;
    std::vector<bool> shownWhileAsking;
    int asked = 0;
    // Called in place of a real question at the command line. The lambda holds references to the
    // locals above, so they must outlive DoModal.
    dlg.m_pick = [&](CString& text) {
        shownWhileAsking.push_back(dlg.IsWindowVisible() != FALSE);
        text = L"1,2";
        return ++asked == 1;  // the second time the user cancels
    };
    dlg.m_name = L"旧";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // One entry for each click: the dialog was hidden both when the pick succeeded and when it was
    // cancelled.
    EXPECT_EQ(shownWhileAsking, (std::vector<bool>{false, false}));
    EXPECT_EQ(dlg.m_name, L"1,2");
}

TEST(DialogLines, PostedCaptionDragGoesToTheBackEnd) {
    // Counts the drags handed to the back end and leaves all other behaviour to the headless one.
    struct Moves : zk::win::HeadlessBackend {
        using HeadlessBackend::HeadlessBackend;
        void beginMoveDrag(HWND wnd) override { ++drags; }
        int drags = 0;
    };
    ScriptedLines lines{L"@ok"};
    Moves backend(lines);
    // The back end is shared by the whole program, so the previous one is kept and put back after
    // the run.
    zk::win::WindowBackend* previous = zk::win::setWindowBackend(&backend);
    struct Dlg : CTestDialog {
        BOOL OnInitDialog() override {
            CTestDialog::OnInitDialog();
            // A left press at client point (5, 5), inside the dialog and not on its caption, is
            // expected to start one move drag.
            SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
            return TRUE;
        }
    } dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    zk::win::setWindowBackend(previous);
    EXPECT_EQ(backend.drags, 1);
}

TEST(DialogLines, WithoutABackEndOrTemplateNoDialog) {
    zk::win::WindowBackend* previous = zk::win::setWindowBackend(nullptr);
    CTestDialog dlg;
    // -1 reports that the dialog could not be made, which differs from both IDOK and IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), -1);
    zk::win::setWindowBackend(previous);
    ScriptedLines lines{};
    HeadlessRun run(lines);
    // A back end is present again here, so the failure comes from the id, for which there is no
    // template.
    CDialog missing(12345);
    EXPECT_EQ(missing.DoModal(), -1);
}

}  // namespace

namespace {

// The template is found among the current resources, then along the resource chain.
TEST(DialogTemplates, FoundInTheCurrentResourcesOrAlongTheChain) {
    ASSERT_NE(zk::win::findDialogTemplate(kTestDialogId), nullptr);  // the executable's, current
    // Makes the module that contains AfxGetResourceHandle current, so the executable's own
    // template is no longer found directly.
    AfxSetResourceHandle(zk::win::instanceOf(reinterpret_cast<const void*>(&AfxGetResourceHandle)));
    EXPECT_EQ(zk::win::findDialogTemplate(kTestDialogId), nullptr);
    AFX_EXTENSION_MODULE exe{};
    ASSERT_TRUE(AfxInitExtensionModule(exe, AfxGetInstanceHandle()));
    // Constructing the object puts the executable's resources on the chain, so the pointer is not
    // kept. AfxTermExtensionModule takes them off again, as the lookup after it shows.
    new CDynLinkLibrary(exe);
    EXPECT_NE(zk::win::findDialogTemplate(kTestDialogId), nullptr);
    AfxTermExtensionModule(exe);
    EXPECT_EQ(zk::win::findDialogTemplate(kTestDialogId), nullptr);
    // A null handle brings back the default resources, which also leaves the state as later tests
    // expect it.
    AfxSetResourceHandle(nullptr);
    EXPECT_NE(zk::win::findDialogTemplate(kTestDialogId), nullptr);
}

}  // namespace
