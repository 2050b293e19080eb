/*
 * Keeps the one tool bar pointer in a function-local static, handed out by reference so that
 * callers can set it.
 */
#include "module/frame/CoordinateBar.h"

#include "ui/AcadFrame.h"

CControlBar*& coordinateBar() {
    static CControlBar* bar = nullptr;
    return bar;
}

void destroyCoordinateBar() {
    CControlBar*& bar = coordinateBar();
    if (bar == nullptr) return;
    if (CMDIFrameWnd* frame = acedGetAcadFrame()) frame->ShowControlBar(bar, FALSE, FALSE);
    delete bar;
    // Cleared through the reference, so a second call returns early.
    bar = nullptr;
}
