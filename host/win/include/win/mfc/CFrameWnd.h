// Frame windows: the windows that hold control bars. The host's main frame is a CMDIFrameWnd.
#pragma once
#include "win/mfc/CControlBar.h"
#include "win/mfc/CWnd.h"

class CFrameWnd : public CWnd {
public:
    CFrameWnd() = default;
    // Shows or hides the bar. With bDelay the platform waits for the next layout pass; a
    // headless frame has none, so the change always takes effect at once.
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
};

class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd() = default;
};
