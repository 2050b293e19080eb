/*
 * Builds the main frame and the command line window on first call and hands out the same pointers
 * afterwards. Asking for the command line first also makes the frame, which is its parent.
 */
#include "ui/AcadFrame.h"

#include "win/mfc/Icons.h"

CMDIFrameWnd* acedGetAcadFrame() {
    // Never destroyed: modules unloaded at exit still hide their bars in it.
    static CMDIFrameWnd* frame = [] {
        // Static because the frame is given their addresses and outlives this function.
        static zk::win::IconObject big{L"Zelkova"}, small{L"Zelkova (small)"};
        auto* f = new CMDIFrameWnd();
        f->CreateEx(0, L"AfxMDIFrame", L"Zelkova", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, zk::win::kScreenWidth,
                    zk::win::kScreenHeight, nullptr, nullptr);
        f->SetIcon(&big, TRUE);
        f->SetIcon(&small, FALSE);
        return f;
    }();
    return frame;
}

CWnd* acedGetAcadDockCmdLine() {
    static CWnd* commandLine = [] {
        auto* line = new CWnd();
        line->Create(L"AcadCommandLine", L"", WS_CHILD | WS_VISIBLE, CRect(0, zk::win::kScreenHeight - 120,
                     zk::win::kScreenWidth, zk::win::kScreenHeight), acedGetAcadFrame(), 0);
        return line;
    }();
    return commandLine;
}
