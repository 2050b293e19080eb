// The seam between the window kit and what shows it. The kit keeps every window's state; a back
// end shows the windows and turns the user's actions into the kit's messages. The headless back
// end reads script lines; a desktop back end mirrors the tree into real widgets.
#pragma once
#include <string_view>

#include "win/mfc/WinMessages.h"

class CDialog;

namespace zk::win {

struct DeviceContext;

class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    // Runs the modal loop of the dialog until it ends (CDialog::EndDialog). The dialog is
    // shown and initialised when it is called.
    virtual void runModalLoop(CDialog& dialog) = 0;
    // A message box: shows the text and gives the button pressed (IDOK, IDYES, ...).
    virtual int messageBox(std::wstring_view text, std::wstring_view caption, UINT type) = 0;
    // The window's state (text, style, rectangle, items, ...) changed, or it was made or is
    // about to go: a showing back end updates what it shows. Null: every window.
    virtual void windowChanged(HWND wnd) {}
    virtual void windowDestroyed(HWND wnd) {}
    // The user grabbed the window's caption (WM_NCLBUTTONDOWN with HTCAPTION): a back end
    // with a mouse moves the window until the button is released.
    virtual void beginMoveDrag(HWND wnd) {}
    // The context a window is painted on while the back end paints it (CPaintDC, CClientDC);
    // null: they draw on a recording context.
    virtual DeviceContext* paintContext(HWND wnd) { return nullptr; }
};

// The back end in use; null: none, so that dialogs cannot be shown (DoModal gives -1).
WindowBackend* windowBackend();
// Returns the previous one.
WindowBackend* setWindowBackend(WindowBackend* backend);

}  // namespace zk::win
