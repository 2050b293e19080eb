/*
 * Tracks where a control bar sits in its frame and moves its window to match. EnableDocking sets
 * the permitted edges, which DockControlBar checks before it computes a rectangle from the frame's
 * client area; m_dockedAt is 0 whenever the bar floats.
 */
#include "ui/AcUiDockControlBar.h"

BOOL CAdUiDockControlBar::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                                 CWnd* parent, UINT id, CCreateContext*) {
    m_dockedAt = 0;
    return CWnd::Create(className, windowName, style, rect, parent, id);
}

void CAdUiDockControlBar::EnableDocking(DWORD alignments) { m_dockable = alignments & CBRS_ALIGN_ANY; }

BOOL CAdUiDockControlBar::DockControlBar(DWORD edge, const RECT* rect) {
    CWnd* frame = m_hWnd ? GetParent() : nullptr;
    edge &= CBRS_ALIGN_ANY;
    // Clearing the lowest set bit must leave nothing, so exactly one edge is accepted: left with
    // top is 0x3000, leaves 0x2000 and is refused.
    if (frame == nullptr || edge == 0 || (edge & (edge - 1)) != 0 || !(edge & m_dockable)) return FALSE;
    CRect size = rect ? CRect(*rect) : CRect();
    if (rect == nullptr) GetWindowRect(&size);
    CRect client;
    frame->GetClientRect(&client);
    // Docked at a side the bar keeps its width and runs the frame's height; at the top or
    // bottom it keeps its height and runs the frame's width.
    const bool side = edge == CBRS_ALIGN_LEFT || edge == CBRS_ALIGN_RIGHT;
    const int cx = side ? size.Width() : client.Width();
    const int cy = side ? client.Height() : size.Height();
    // In a client area 1000 wide, a bar 200 wide docked right gets x = 800.
    const int x = edge == CBRS_ALIGN_RIGHT ? client.right - cx : 0;
    const int y = edge == CBRS_ALIGN_BOTTOM ? client.bottom - cy : 0;
    const CRect at(x, y, x + cx, y + cy);
    // Set before the move, so code that the move runs already reads the new edge.
    m_dockedAt = edge;
    MoveWindow(&at);
    zk::win::changed(m_hWnd);
    return TRUE;
}

BOOL CAdUiDockControlBar::FloatControlBar(CPoint at) {
    if (m_hWnd == nullptr) return FALSE;
    CRect r;
    GetClientRect(&r);
    m_dockedAt = 0;
    MoveWindow(at.x, at.y, r.Width(), r.Height());
    zk::win::changed(m_hWnd);
    return TRUE;
}

BOOL CAdUiDockControlBar::RestoreControlBar(UINT, void* state) { return m_hWnd != nullptr && state == nullptr; }

std::vector<CAdUiDockControlBar*> CAdUiDockControlBar::shownBars(CWnd* frame) {
    std::vector<CAdUiDockControlBar*> bars;
    if (frame == nullptr || !zk::win::isWindow(frame->m_hWnd)) return bars;
    // Looks at direct children only; the returned pointers are borrowed from the windows.
    for (auto& child : frame->m_hWnd->children)
        if (auto* bar = dynamic_cast<CAdUiDockControlBar*>(child->attached); bar && zk::win::isShown(child.get()))
            bars.push_back(bar);
    return bars;
}
