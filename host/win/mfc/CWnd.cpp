#include "win/mfc/CWnd.h"

BOOL CWnd::ShowWindow(int nCmdShow) {
    const BOOL was = IsWindowVisible();
    m_visible = nCmdShow != SW_HIDE;
    return was;
}
