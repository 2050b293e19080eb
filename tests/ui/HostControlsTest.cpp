/*
 * Tests the combo boxes for colours and line weights by direct calls, and the dialog behaviour
 * around them by scripted runs: icons and position taken from the parent window, and the path of a
 * notification that a control handles itself. The combo box tests follow list positions through a
 * series of calls, so their order matters. The dialog tests note what they need while the window
 * exists and compare it after DoModal has returned.
 */
#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "TestDialog.h"
#include "ui/AcUiColorComboBox.h"
#include "ui/AcUiLineWeightComboBox.h"
#include "ui/AcadFrame.h"
#include "win/mfc/CStatic.h"

namespace {

TEST(ColorComboBox, StandardColoursThenRecentlyUsed) {
    CAcUiColorComboBox colors;
    ASSERT_TRUE(colors.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), nullptr, 204));
    // Index 256 comes first and 0 second; colours 1 to 7 follow, each at its own number plus one,
    // so 7 is at 8.
    ASSERT_EQ(colors.GetCount(), 9);
    CString text;
    colors.GetLBText(0, text);
    EXPECT_EQ(text, L"随层");
    EXPECT_EQ(colors.FindItemByColorIndex(256), 0);
    EXPECT_EQ(colors.FindItemByColorIndex(0), 1);
    EXPECT_EQ(colors.FindItemByColorIndex(7), 8);
    EXPECT_EQ(colors.FindItemByColorIndex(30), -1);
    EXPECT_EQ(colors.GetCurrentItemColorIndex(), -1);
    // Recently used colours go after the standard ones, the latest first.
    EXPECT_EQ(colors.AddColorToMRU(30), 9);
    // Colour 40 takes place 9 and pushes 30 down to 10. Adding 30 again reports place 10 and does
    // not move it to the front.
    EXPECT_EQ(colors.AddColorToMRU(40), 9);
    EXPECT_EQ(colors.FindItemByColorIndex(30), 10);
    EXPECT_EQ(colors.AddColorToMRU(30), 10);  // listed already
    // A standard colour is not listed twice: 3 gives its standing place, 4. A number above 256 is
    // refused with -1.
    EXPECT_EQ(colors.AddColorToMRU(3), 4);
    EXPECT_EQ(colors.AddColorToMRU(300), -1);
    colors.GetLBText(9, text);
    EXPECT_EQ(text, L"颜色 40");
    colors.SetCurSel(colors.AddColorToMRU(30));
    EXPECT_EQ(colors.GetCurrentItemColorIndex(), 30);
    colors.SetCurrentItemColorIndex(2);
    EXPECT_EQ(colors.GetCurSel(), 3);
}

TEST(LineWeightComboBox, EntriesCarryTheirWeights) {
    CAcUiLineWeightComboBox weights;
    ASSERT_TRUE(weights.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), nullptr, 205));
    // Weights are in hundredths of a millimetre, so 25 reads as 0.25. Three entries stand before
    // weight 0, which leaves 24 from 0 to 211.
    EXPECT_EQ(weights.GetCount(), 27);
    EXPECT_EQ(weights.FindItemByLineWeight(-1), 0);
    EXPECT_EQ(weights.FindItemByLineWeight(0), 3);
    EXPECT_EQ(weights.FindItemByLineWeight(25), 10);
    EXPECT_EQ(weights.FindItemByLineWeight(211), 26);
    EXPECT_EQ(weights.FindItemByLineWeight(26), -1);
    CString text;
    weights.GetLBText(10, text);
    EXPECT_EQ(text, L"0.25 毫米");
    // Nothing is selected yet; the value read then is -3, not the -1 of the first entry.
    EXPECT_EQ(weights.GetCurrentItemLineWeight(), -3);
    EXPECT_TRUE(weights.SetCurrentItemLineWeight(106));
    EXPECT_EQ(weights.GetCurrentItemLineWeight(), 106);
    // 7 is not a listed weight, so the call fails and the selection stays at 106.
    EXPECT_FALSE(weights.SetCurrentItemLineWeight(7));
    EXPECT_EQ(weights.GetCurrentItemLineWeight(), 106);
}

// The small dialogs take their parent's icons and centre on it.
TEST(HostDialog, IconsFromTheParentAndCentredOnIt) {
    struct Dlg : CTestDialog {
        using CTestDialog::CTestDialog;
        HICON big = nullptr, small = nullptr;
        CRect centred;
        BOOL OnInitDialog() override {
            CTestDialog::OnInitDialog();
            CWnd* parent = GetParent();
            SetIcon(reinterpret_cast<HICON>(parent->SendMessage(WM_GETICON, ICON_BIG)), TRUE);
            SetIcon(reinterpret_cast<HICON>(parent->SendMessage(WM_GETICON, ICON_SMALL)), FALSE);
            big = GetIcon(TRUE), small = GetIcon(FALSE);
            CenterWindow();
            // Measured here because the window is gone once DoModal has returned.
            GetWindowRect(&centred);
            return TRUE;
        }
    };
    ScriptedLines lines{L"@ok"};
    HeadlessRun run(lines);
    Dlg dlg(acedGetAcadFrame());
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_NE(dlg.big, nullptr);
    EXPECT_NE(dlg.small, nullptr);
    EXPECT_EQ(dlg.big, acedGetAcadFrame()->GetIcon(TRUE));
    EXPECT_EQ(dlg.small, acedGetAcadFrame()->GetIcon(FALSE));
    // Half the difference in size, added to the frame's corner, gives the dialog's corner on each
    // axis; integer division drops an odd pixel.
    CRect frame;
    acedGetAcadFrame()->GetWindowRect(&frame);
    EXPECT_EQ(dlg.centred.TopLeft(), CPoint(frame.left + (frame.Width() - dlg.centred.Width()) / 2,
                                            frame.top + (frame.Height() - dlg.centred.Height()) / 2));
}

// A control that handles its own notification; with _EX and FALSE the parent hears it too.
class CSelfCounting : public CComboBox {
public:
    int own = 0;
    BOOL takes = TRUE;

protected:
    BOOL OnSelChange() {
        // Counted before the result is returned, so own rises whether or not the parent is told.
        ++own;
        return takes;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfCounting, CComboBox)
    ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &CSelfCounting::OnSelChange)
END_MESSAGE_MAP()

class CReflectDialog : public CTestDialog {
public:
    CSelfCounting list;
    int parentHeard = 0;

protected:
    // Leaves out CTestDialog's version, which ties kList to m_listBox. The control has to belong
    // to list here, or its message map would not get the reflected message.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kList, list); }
    void OnListChange() { ++parentHeard; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectDialog, CTestDialog)
    ON_CBN_SELCHANGE(kList, &CReflectDialog::OnListChange)
END_MESSAGE_MAP()

TEST(MessageMap, ReflectedNotificationsGoToTheControlFirst) {
    for (BOOL takes : {TRUE, FALSE}) {
        // Two selections make two notifications: own is 2 in both rounds, while the parent hears 0
        // when takes is TRUE and 2 when it is FALSE.
        ScriptedLines lines{L"@905 select #0", L"@905 select #2", L"@ok"};
        HeadlessRun run(lines);
        CReflectDialog dlg;
        dlg.list.takes = takes;
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.list.own, 2);
        EXPECT_EQ(dlg.parentHeard, takes ? 0 : 2);
    }
}

}  // namespace
