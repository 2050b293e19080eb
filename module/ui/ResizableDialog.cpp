/*
 * Moves a dialog's controls with its size. OnInitDialog measures the start-up window and makes the
 * grip; anchorControl then stores each control's pixel offsets from its anchor points at the
 * current client size. Each later size change recomputes the points, adds the offsets and moves
 * the controls in one batch, then places the grip. Derived dialogs must anchor after the base
 * OnInitDialog, which empties the list.
 */
#include "module/ui/ResizableDialog.h"

#include "win/mfc/DeferWindowPos.h"

namespace {

// The size of the grip: a scroll bar's width and height.
constexpr int kGripSize = 17;

// Statics that show text or a centred image, and list boxes, are drawn again after a move.
bool repaintsAfterMove(HWND wnd) {
    if (wnd->isClass(zk::win::kListBoxClass)) return true;
    if (!wnd->isClass(zk::win::kStaticClass)) return false;
    const DWORD type = wnd->style & SS_TYPEMASK;
    // The centre-image flag lies outside the type mask, so it is tested on the whole style.
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP || (wnd->style & SS_CENTERIMAGE);
}

}  // namespace

BEGIN_MESSAGE_MAP(CResizableDialog, CAcUiDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

BOOL CResizableDialog::OnInitDialog() {
    // Drops the handles of an earlier run of the same dialog object.
    m_anchored.clear();
    const BOOL result = CAcUiDialog::OnInitDialog();
    CRect window;
    GetWindowRect(&window);
    m_minimum = window.Size();
    CRect client;
    GetClientRect(&client);
    m_grip.Create(zk::win::kScrollBarClass, L"", WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN,
                  CRect(client.right - kGripSize, client.bottom - kGripSize, client.right, client.bottom), this,
                  0xFFFF);
    placeGrip();
    return result;
}

CPoint CResizableDialog::anchorPoint(CSize anchor) const {
    CRect client;
    GetClientRect(&client);
    // Whole-number division cuts the fraction: 50 percent of a width of 333 is 166.
    return CPoint(client.Width() * anchor.cx / 100, client.Height() * anchor.cy / 100);
}

void CResizableDialog::anchorControl(CWnd* control, CSize first, CSize second) {
    if (control == nullptr || !zk::win::isWindow(control->m_hWnd)) return;
    if (second == NOANCHOR) second = first;
    HWND wnd = control->m_hWnd;
    const CRect r = wnd->rect;
    const CPoint a = anchorPoint(first), b = anchorPoint(second);
    // In a 400 by 300 client, a control from (300, 260) to (380, 285) anchored bottom right stores
    // (-100, -40) and (-20, -15). At 500 by 350 it lands on (400, 310) to (480, 335), its size
    // unchanged.
    m_anchored.push_back({wnd, first, second, CSize(r.left - a.x, r.top - a.y), CSize(r.right - b.x, r.bottom - b.y)});
    const DWORD kind = wnd->style & BS_TYPEMASK;
    // Group boxes belong to the button class too; clipping siblings keeps them from painting over
    // the controls they surround.
    if (wnd->isClass(zk::win::kButtonClass) && kind != BS_PUSHBUTTON && kind != BS_DEFPUSHBUTTON)
        control->ModifyStyle(0, WS_CLIPSIBLINGS);
}

void CResizableDialog::anchorControl(UINT id, CSize first, CSize second) {
    anchorControl(GetDlgItem(static_cast<int>(id)), first, second);
}

void CResizableDialog::layout() {
    HDWP batch = BeginDeferWindowPos(static_cast<int>(m_anchored.size()));
    std::vector<HWND> repaint;
    for (const Anchored& c : m_anchored) {
        // A control destroyed since it was anchored is skipped; its record stays.
        if (!zk::win::isWindow(c.wnd)) continue;
        const CPoint a = anchorPoint(c.first), b = anchorPoint(c.second);
        const CRect r(a.x + c.offsetFirst.cx, a.y + c.offsetFirst.cy, b.x + c.offsetSecond.cx, b.y + c.offsetSecond.cy);
        batch = DeferWindowPos(batch, c.wnd, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER);
        if (repaintsAfterMove(c.wnd)) repaint.push_back(c.wnd);
    }
    EndDeferWindowPos(batch);
    // Invalidated only after the batch has ended, when the windows stand in their new places.
    for (HWND w : repaint) CWnd::FromHandle(w)->Invalidate();
}

void CResizableDialog::placeGrip() {
    // A size message can arrive before OnInitDialog has made the grip.
    if (!zk::win::isWindow(m_grip.m_hWnd)) return;
    CRect client;
    GetClientRect(&client);
    m_grip.MoveWindow(client.right - kGripSize, client.bottom - kGripSize, kGripSize, kGripSize);
    m_grip.ShowWindow(m_showGrip && !IsZoomed() ? SW_SHOW : SW_HIDE);
}

bool CResizableDialog::sizeGripShown() const { return m_grip.m_hWnd && m_grip.IsWindowVisible(); }

void CResizableDialog::OnSize(UINT type, int cx, int cy) {
    CAcUiDialog::OnSize(type, cx, cy);
    // A minimised window has no useful client area, so the controls keep their last places.
    if (type == SIZE_MINIMIZED) return;
    layout();
    placeGrip();
}

void CResizableDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Unless a positive width has been measured, the system's own minimum stands.
    if (m_minimum.cx > 0) info->ptMinTrackSize = POINT{m_minimum.cx, m_minimum.cy};
}

LRESULT CResizableDialog::OnNcHitTest(CPoint point) {
    if (sizeGripShown()) {
        CRect grip;
        m_grip.GetWindowRect(&grip);
        // This answer makes the system treat a press there as dragging the lower-right corner.
        if (grip.PtInRect(point)) return HTBOTTOMRIGHT;
    }
    return CAcUiDialog::OnNcHitTest(point);
}
