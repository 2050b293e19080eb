/*
 * Runs a resizable dialog without a screen and checks where its controls end up. Scripted lines
 * size the window and press OK; the dialog records its geometry in OnOK, while its windows still
 * exist, and the test compares the records after DoModal returns. The expected pixels follow from
 * the template: 200 x 100 units become 300 x 150 pixels, or 1.5 pixels a unit both ways, with
 * halves rounded up.
 */
#include <gtest/gtest.h>

#include "ScriptedLines.h"
#include "module/ui/ResizableDialog.h"
#include "win/mfc/DialogTemplate.h"

namespace {

using namespace zk::win::rc;

constexpr UINT kResizableId = 950;
constexpr int kGrid = 951, kFrame = 952, kButton = 953, kLabel = 954, kGroup = 955;

const zk::win::DialogItemTemplate kItems[] = {
    control(L"", kGrid, L"MFCGridCtrl", WS_BORDER, 10, 10, 100, 60),
    control(L"", kFrame, zk::win::kStaticClass, SS_ETCHEDFRAME, 5, 5, 190, 70),
    pushButton(L"绘表", kButton, 10, 80, 50, 14),
    ltext(L"字高:", kLabel, 70, 82, 30, 8),
    defPushButton(L"确定", IDOK, 140, 80, 50, 14),
    groupBox(L"", kGroup, 120, 10, 70, 60),
};
const zk::win::DialogTemplate kTemplate{kResizableId, L"可变对话框",
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
                                        L"宋体", 9, 200, 100, kItems};
// The dialog class passes on only the id, so the template has to be registered under it before a
// test opens the dialog. Being defined after kItems and kTemplate, this object is initialised
// after them.
const zk::win::DialogTemplateRegistration kRegistration(kTemplate);

// A dialog with one control for each way of anchoring, which copies its state into members that
// outlive the windows.
class CAnchoredDialog : public CResizableDialog {
public:
    CAnchoredDialog() : CResizableDialog(kResizableId) {}
    CRect grid, frame, button, label, ok;
    CSize window;
    bool gripAtEnd = false;
    std::vector<bool> clipping;  // group box, push button, default button

protected:
    BOOL OnInitDialog() override {
        // The base class goes first, so that the controls exist when they are anchored.
        CResizableDialog::OnInitDialog();
        // The two anchors hold the upper-left and the lower-right corner of the control. Here both
        // lie on the left edge, so the width stays fixed while the height grows.
        anchorControl(kGrid, TOP_LEFT, BOTTOM_LEFT);
        anchorControl(kFrame, TOP_LEFT, BOTTOM_RIGHT);
        anchorControl(kButton, BOTTOM_LEFT);
        // NOANCHOR as the second anchor acts like leaving it out: the label moves with the bottom
        // and keeps its size.
        anchorControl(kLabel, BOTTOM_LEFT, NOANCHOR);
        anchorControl(IDOK, BOTTOM_RIGHT);
        anchorControl(kGroup, TOP_RIGHT);
        return TRUE;
    }
    void OnOK() override {
        grid = rectOf(kGrid), frame = rectOf(kFrame), button = rectOf(kButton), label = rectOf(kLabel);
        ok = rectOf(IDOK);
        CRect w;
        GetWindowRect(&w);
        window = w.Size();
        gripAtEnd = sizeGripShown();
        clipping = {(GetDlgItem(kGroup)->GetStyle() & WS_CLIPSIBLINGS) != 0,
                    (GetDlgItem(kButton)->GetStyle() & WS_CLIPSIBLINGS) != 0,
                    (GetDlgItem(IDOK)->GetStyle() & WS_CLIPSIBLINGS) != 0};
        // Called last, because it ends the dialog and the values above must be read before that.
        CResizableDialog::OnOK();
    }
    CRect rectOf(int id) {
        CRect r;
        GetDlgItem(id)->GetWindowRect(&r);
        // Client coordinates make the result independent of where the window stands on the screen.
        ScreenToClient(&r);
        return r;
    }
};

// 200 x 100 units of 宋体 9: a client area of 300 x 150 in a window of 308 x 178.
TEST(ResizableDialog, AnchoredControlsFollowTheEdges) {
    // The size is that of the whole window. The frame takes 8 by 28 pixels, so 408 x 278 leaves a
    // client area of 400 x 250.
    ScriptedLines lines{L"@size 408 278", L"@ok"};
    HeadlessRun run(lines);
    CAnchoredDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.window, CSize(408, 278));
    // 100 wider and 100 higher.
    EXPECT_EQ(dlg.grid, CRect(15, 15, 165, 205));      // height follows, width fixed
    // Units 5, 5, 190, 70 start as (8, 8, 293, 113); the lower-right corner then moves by 100 both
    // ways.
    EXPECT_EQ(dlg.frame, CRect(8, 8, 393, 213));       // grows both ways
    EXPECT_EQ(dlg.button, CRect(15, 220, 90, 241));    // follows the bottom, keeps its size
    EXPECT_EQ(dlg.label, CRect(105, 223, 150, 235));
    // Starts as (210, 120, 285, 141), and both corners move by 100 both ways.
    EXPECT_EQ(dlg.ok, CRect(310, 220, 385, 241));      // follows the bottom-right corner
    EXPECT_TRUE(dlg.gripAtEnd);
    // Buttons other than plain push buttons clip their siblings.
    EXPECT_EQ(dlg.clipping, (std::vector<bool>{true, false, false}));
}

TEST(ResizableDialog, NotSmallerThanAfterStartUp) {
    ScriptedLines lines{L"@size 100 50", L"@ok"};
    HeadlessRun run(lines);
    CAnchoredDialog dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The request for 100 x 50 is held at the starting size, so the button is still where the
    // template put it.
    EXPECT_EQ(dlg.window, CSize(308, 178));
    EXPECT_EQ(dlg.button, CRect(15, 120, 90, 141));
}

TEST(ResizableDialog, MaximisedShowsNoGripAndRestoredShowsItAgain) {
    struct Dlg : CAnchoredDialog {
        bool maximisedGrip = true;
        void OnOK() override {
            ShowWindow(SW_MAXIMIZE);
            maximisedGrip = sizeGripShown();
            CRect r;
            GetWindowRect(&r);
            maximisedWindow = r.Size();
            // Restored before the base class records, so that gripAtEnd and window describe the
            // normal state.
            ShowWindow(SW_RESTORE);
            CAnchoredDialog::OnOK();
        }
        CSize maximisedWindow;
    };
    ScriptedLines lines{L"@ok"};
    HeadlessRun run(lines);
    Dlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.maximisedGrip);
    EXPECT_EQ(dlg.maximisedWindow, CSize(zk::win::kScreenWidth, zk::win::kScreenHeight));
    EXPECT_TRUE(dlg.gripAtEnd);
    EXPECT_EQ(dlg.window, CSize(308, 178));
}

TEST(ResizableDialog, GripHitTestsAsTheLowerRightBorder) {
    struct Dlg : CAnchoredDialog {
        LRESULT inGrip = 0, elsewhere = 0;
        void OnOK() override {
            CRect client;
            GetClientRect(&client);
            // The corner point lies 2 pixels inside the client area, at (298, 148) in the
            // unchanged dialog.
            CPoint corner(client.right - 2, client.bottom - 2), middle(50, 50);
            // WM_NCHITTEST carries screen coordinates, so both points are converted before they
            // are packed.
            ClientToScreen(&corner);
            ClientToScreen(&middle);
            inGrip = SendMessage(WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
            // This point lies over the grid control, but the message goes straight to the dialog,
            // which answers for itself.
            elsewhere = SendMessage(WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y));
            CAnchoredDialog::OnOK();
        }
    };
    ScriptedLines lines{L"@ok"};
    HeadlessRun run(lines);
    Dlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.inGrip, HTBOTTOMRIGHT);
    EXPECT_EQ(dlg.elsewhere, HTCLIENT);
}

}  // namespace
