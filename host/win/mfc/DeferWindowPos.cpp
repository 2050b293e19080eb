/*
 * Collects window moves in a batch and carries them out together, in the order they were added.
 * BeginDeferWindowPos allocates the batch and EndDeferWindowPos deletes it, so the handle must not
 * be used afterwards.
 */
#include "win/mfc/DeferWindowPos.h"

#include "win/mfc/Window.h"

HDWP BeginDeferWindowPos(int count) {
    auto* batch = new zk::win::DeferredMoves();
    if (count > 0) batch->moves.reserve(static_cast<size_t>(count));
    return batch;
}

HDWP DeferWindowPos(HDWP batch, HWND wnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    if (batch == nullptr || !zk::win::isWindow(wnd)) return batch;
    // Parts excluded by the flags come from the window's rect at this moment.
    CRect r = wnd->rect;
    if (!(flags & SWP_NOMOVE)) r.MoveToXY(x, y);
    if (!(flags & SWP_NOSIZE)) r = CRect(r.left, r.top, r.left + cx, r.top + cy);
    batch->moves.push_back({wnd, r});
    return batch;
}

BOOL EndDeferWindowPos(HDWP batch) {
    if (batch == nullptr) return FALSE;
    for (const auto& m : batch->moves) zk::win::moveWindow(m.wnd, m.rect);
    delete batch;
    return TRUE;
}
