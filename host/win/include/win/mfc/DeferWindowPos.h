// Moving several windows in one batch: the moves are collected and made together at the end,
// so that a back end redraws once.
#pragma once
#include <vector>

#include "win/mfc/WinGeometry.h"
#include "win/mfc/WinMessages.h"

namespace zk::win {
struct DeferredMoves {
    struct Move {
        HWND wnd;
        CRect rect;
    };
    std::vector<Move> moves;
};
}  // namespace zk::win

using HDWP = zk::win::DeferredMoves*;

HDWP BeginDeferWindowPos(int count);
// Adds a move of the window to rect (x, y, cx, cy as SetWindowPos; SWP_NOMOVE, SWP_NOSIZE).
HDWP DeferWindowPos(HDWP batch, HWND wnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Makes the moves and frees the batch.
BOOL EndDeferWindowPos(HDWP batch);
