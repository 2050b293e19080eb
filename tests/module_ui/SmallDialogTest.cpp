// What the module's small dialogs share, on the coordinate edit dialog: the parent's icons,
// centring on the parent, moving by a press anywhere on the dialog, the shaded buttons.
#include <gtest/gtest.h>

#include <functional>

#include "kits/ShadeButton.h"
#include "module/ui/DlgEditCoord.h"
#include "win/mfc/Icons.h"
#include "win/mfc/Window.h"
#include "win/mfc/WindowBackend.h"

namespace {

// A back end that lets the test act on the open dialog, then cancels it.
class ActingBackend : public zk::win::WindowBackend {
public:
    std::function<void(CDialog&)> act;
    HWND moved = nullptr;
    void runModalLoop(CDialog& dialog) override {
        // Runs where the message loop would be, when the dialog's window and controls exist.
        // Ending the dialog right after lets DoModal return IDCANCEL without a user.
        act(dialog);
        dialog.EndDialog(IDCANCEL);
    }
    int messageBox(std::wstring_view, std::wstring_view, UINT) override { return IDOK; }
    // Notes the window and starts no real drag, so the handle stays null unless the dialog asks to
    // be moved.
    void beginMoveDrag(HWND wnd) override { moved = wnd; }
};

TEST(SmallDialog, TakesTheParentsIconsCentresOnItMovesByItsSurfaceAndShadesItsButtons) {
    zk::win::IconObject big{L"big"}, small{L"small"};
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 100, 200, 800, 600, nullptr, nullptr));
    parent.SetIcon(&big, TRUE);
    parent.SetIcon(&small, FALSE);

    ActingBackend backend;
    // The back end is a local object, so the previous one is kept and put back before this one
    // goes out of scope.
    zk::win::WindowBackend* previous = zk::win::setWindowBackend(&backend);
    // Filled in while the dialog is open and checked after it has closed, because its window can
    // no longer be asked then.
    CRect dialogRect, parentRect;
    HWND dialogWnd = nullptr;
    HICON bigIcon = nullptr, smallIcon = nullptr;
    const CxShadeButton* ok = nullptr;
    const CxShadeButton* cancel = nullptr;
    backend.act = [&](CDialog& dialog) {
        dialogWnd = dialog.m_hWnd;
        dialog.GetWindowRect(&dialogRect);
        parent.GetWindowRect(&parentRect);
        bigIcon = dialog.GetIcon(TRUE);
        smallIcon = dialog.GetIcon(FALSE);
        // The cast gives null if the control is missing or is not a shade button; both cases fail
        // at the check after the dialog.
        ok = dynamic_cast<const CxShadeButton*>(dialog.GetDlgItem(IDOK));
        cancel = dynamic_cast<const CxShadeButton*>(dialog.GetDlgItem(IDCANCEL));
        if (ok && cancel) {
            EXPECT_EQ(ok->shade().style, static_cast<UINT>(SHS_HARDBUMP));
            EXPECT_EQ(cancel->shade().style, static_cast<UINT>(SHS_SOFTBUMP));
            EXPECT_EQ((std::pair{ok->shade().granularity, ok->shade().highlight}), (std::pair<BYTE, BYTE>{8, 10}));
        }
        // The point is near the dialog's corner, on its surface and not on a button. Posted
        // messages are then delivered by hand, since no loop is running that would do it.
        dialog.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
        zk::win::dispatchPostedMessages();
    };
    CDlgEditCoord dialog(&parent);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    zk::win::setWindowBackend(previous);
    parent.DestroyWindow();

    EXPECT_EQ(bigIcon, &big);
    EXPECT_EQ(smallIcon, &small);
    // One pixel is allowed because halving an odd width or height rounds.
    EXPECT_NEAR(dialogRect.CenterPoint().x, parentRect.CenterPoint().x, 1);
    EXPECT_NEAR(dialogRect.CenterPoint().y, parentRect.CenterPoint().y, 1);
    EXPECT_TRUE(ok != nullptr && cancel != nullptr);
    EXPECT_EQ(backend.moved, dialogWnd);
}

}  // namespace
