/*
 * Creates a static control through CWnd::Create, which adds WS_CHILD to the style.
 */
#include "win/mfc/CStatic.h"

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(zk::win::kStaticClass, text, style, rect, parent, id);
}
