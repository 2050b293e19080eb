// A window. Headless, a window is its visibility state; the desktop host draws it.
#pragma once
#include "win/WinTypes.h"
#include "win/mfc/CCmdTarget.h"

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_SHOWNA 8

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // SW_HIDE hides the window, any other command shows it. Returns whether it was visible.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const { return m_visible ? TRUE : FALSE; }

private:
    bool m_visible = false;
};
