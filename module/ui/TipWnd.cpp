/*
 * Shows one line of text in the font that the text names. ShowTip stores the text and builds the
 * font, sizes the window to fit and repaints; OnPaint draws from those same two members. Create
 * must come first, since measuring and moving need the window.
 */
#include "module/ui/TipWnd.h"

#include <algorithm>
#include <cwchar>

#include "win/mfc/CDC.h"

namespace {

constexpr LONG kPreviewHeight = -18;  // a character height of 18 pixels
constexpr int kMargin = 8;            // around the text, both ways together

}  // namespace

BEGIN_MESSAGE_MAP(CTipWnd, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CTipWnd::Create() {
    if (GetSafeHwnd() != nullptr) return TRUE;
    return CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr, nullptr);
}

void CTipWnd::ShowTip(const CPoint& point, const CString& text) {
    // A new point alone does not move the window; the text must change too.
    if (text == m_strText) return;
    m_strText = text;
    // Zeroed so that the copied face name, at most 31 characters, always has its terminating null.
    LOGFONT description{};
    description.lfHeight = kPreviewHeight;
    // The face name holds 31 characters: a longer name (a shape file's) is cut.
    std::wcsncpy(description.lfFaceName, text.GetString(), LF_FACESIZE - 1);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&description);

    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    const CSize size = dc.GetTextExtent(m_strText);
    dc.SelectObject(old);
    // A text of 90 by 18 gives a window of 98 by 26, border included.
    SetWindowPos(&wndTopMost, point.x, point.y, size.cx + kMargin, size.cy + kMargin, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Invalidate();
    UpdateWindow();
}

BOOL CTipWnd::OnEraseBkgnd(CDC* dc) {
    CRect area;
    dc->GetClipBox(&area);
    // The window class is registered without a background brush, so the colour is painted here.
    dc->FillSolidRect(&area, GetSysColor(COLOR_INFOBK));
    return TRUE;
}

void CTipWnd::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_strText, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    dc.SelectObject(old);
}
