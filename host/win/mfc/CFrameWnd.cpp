/*
 * Shows or hides a frame's control bar at once; the delay flag has no effect.
 */
#include "win/mfc/CFrameWnd.h"

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay) {
    if (pBar == nullptr) return;
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
}
