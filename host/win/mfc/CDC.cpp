/*
 * Draws text, lines and filled rectangles on a device context and keeps the drawing state in that
 * context, not in the wrapper. Two wrappers on one context therefore share colours, font and
 * position, and SaveDC and RestoreDC stack copies of that state. A CClientDC takes the back end's
 * paint context if there is one, otherwise it owns a recording context. Without a context the
 * methods do nothing and return zero, null or an empty value.
 */
#include "win/mfc/CDC.h"
#include <unordered_map>
#include <utility>

#include "win/mfc/CFont.h"
#include "win/mfc/CWnd.h"
#include "win/mfc/WindowBackend.h"

// A fixed palette, independent of the user's theme; an index not listed gives black.
COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_HIGHLIGHT: return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    default: return RGB(0, 0, 0);
    }
}

// The wrapper belongs to the table, so callers must not delete it. Its handle is set again on
// every call, which also repairs a wrapper that was detached.
CDC* CDC::FromHandle(HDC dc) {
    if (dc == nullptr) return nullptr;
    // One wrapper per context, made the first time it is asked for.
    static std::unordered_map<HDC, std::unique_ptr<CDC>> wrappers;
    std::unique_ptr<CDC>& w = wrappers[dc];
    if (!w) w = std::make_unique<CDC>();
    w->m_hDC = dc;
    return w.get();
}

BOOL CDC::Attach(HDC dc) {
    if (m_hDC || !dc) return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach() { return std::exchange(m_hDC, nullptr); }

int CDC::SaveDC() {
    if (!m_hDC) return 0;
    m_hDC->saved.push_back(m_hDC->state);
    return static_cast<int>(m_hDC->saved.size());
}

// Levels count from 1, as SaveDC returns them, and any negative number means the newest. The
// restored level and all newer ones are dropped: after three saves, RestoreDC(1) brings back the
// first state and empties the stack.
BOOL CDC::RestoreDC(int saved) {
    if (!m_hDC || m_hDC->saved.empty()) return FALSE;
    const size_t n = saved < 0 ? m_hDC->saved.size() : static_cast<size_t>(saved);
    if (n == 0 || n > m_hDC->saved.size()) return FALSE;
    m_hDC->state = m_hDC->saved[n - 1];
    m_hDC->saved.resize(n - 1);
    return TRUE;
}

COLORREF CDC::SetBkColor(COLORREF color) { return m_hDC ? std::exchange(m_hDC->state.background, color) : 0; }
COLORREF CDC::GetBkColor() const { return m_hDC ? m_hDC->state.background : 0; }
COLORREF CDC::SetTextColor(COLORREF color) { return m_hDC ? std::exchange(m_hDC->state.textColor, color) : 0; }
COLORREF CDC::GetTextColor() const { return m_hDC ? m_hDC->state.textColor : 0; }
int CDC::SetBkMode(int mode) { return m_hDC ? std::exchange(m_hDC->state.backgroundMode, mode) : 0; }
int CDC::GetBkMode() const { return m_hDC ? m_hDC->state.backgroundMode : 0; }

CFont* CDC::SelectObject(CFont* font) {
    if (!m_hDC) return nullptr;
    // Looked up before the new font replaces it, so the caller can select the old one again later.
    CFont* old = CFont::FromHandle(m_hDC->state.font);
    m_hDC->state.font = font ? font->GetSafeHandle() : nullptr;
    return old;
}

CFont* CDC::GetCurrentFont() const { return m_hDC ? CFont::FromHandle(m_hDC->state.font) : nullptr; }

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    if (m_hDC && rect) m_hDC->fillRect(CRect(*rect), color);
    // The fill colour stays behind as the background colour for later text.
    SetBkColor(color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    const CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, color);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    if (!m_hDC) return FALSE;
    m_hDC->text(x, y, text.str());
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    if (!m_hDC || !rect) return 0;
    const CSize size = m_hDC->textExtent(text.str());
    // Only measures: the rectangle's top left corner stays, its size becomes that of the text, and
    // nothing is drawn.
    if (format & DT_CALCRECT) {
        rect->right = rect->left + size.cx;
        rect->bottom = rect->top + size.cy;
        return size.cy;
    }
    const CRect r(*rect);
    int x = r.left, y = r.top;
    // With left 10, width 100 and a text 40 wide, x is 10 + 30 = 40. Right alignment is tested
    // later and wins if both flags are set; the vertical flags count only together with
    // DT_SINGLELINE.
    if (format & DT_CENTER) x = r.left + (r.Width() - size.cx) / 2;
    if (format & DT_RIGHT) x = r.right - size.cx;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = r.top + (r.Height() - size.cy) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = r.bottom - size.cy;
    m_hDC->text(x, y, text.str());
    return size.cy;
}

CPoint CDC::MoveTo(int x, int y) {
    if (!m_hDC) return CPoint();
    return std::exchange(m_hDC->state.position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y) {
    if (!m_hDC) return FALSE;
    m_hDC->line(m_hDC->state.position, CPoint(x, y));
    // The end becomes the new position, so successive calls draw a connected line.
    m_hDC->state.position = CPoint(x, y);
    return TRUE;
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
    if (!m_hDC || !metrics) return FALSE;
    *metrics = m_hDC->textMetrics();
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const { return m_hDC ? m_hDC->textExtent(text.str()) : CSize(); }

int CDC::GetClipBox(LPRECT rect) const {
    if (!m_hDC || !rect) return 0;
    *rect = m_hDC->clip;
    return 1;
}

CClientDC::CClientDC(CWnd* wnd) {
    if (zk::win::WindowBackend* b = zk::win::windowBackend(); b && wnd)
        if (zk::win::DeviceContext* dc = b->paintContext(wnd->m_hWnd)) {
            Attach(dc);
            return;
        }
    m_recording = std::make_unique<zk::win::RecordingContext>();
    if (wnd) {
        // The recording starts with the window's client area and font, so measuring text gives the
        // sizes the window would use.
        wnd->GetClientRect(&m_recording->clip);
        m_recording->state.font = reinterpret_cast<HFONT>(wnd->SendMessage(WM_GETFONT));
    }
    Attach(m_recording.get());
}

// Only lets go of the context: it belongs either to the back end or to m_recording.
CClientDC::~CClientDC() { Detach(); }
