// COORDDIM: shows the coordinate tool bar, made and docked at the frame's right edge on first use.
#include "module/frame/CommandTable.h"
#include "module/frame/CoordinateBar.h"
#include "module/frame/ModuleResources.h"
#include "module/ui/CoordinateBar.h"
#include "ui/AcadFrame.h"

void coordDim() {
    CMDIFrameWnd* frame = acedGetAcadFrame();
    CControlBar*& shown = coordinateBar();
    if (shown != nullptr) {
        frame->ShowControlBar(shown, TRUE, FALSE);
        return;
    }
    auto* bar = new CDlgCoordinateBar();
    shown = bar;
    {
        ModuleResources resources;
        bar->create(frame, L"坐标标注");
    }
    bar->EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    const CRect docked(0, 0, 80, 365);
    bar->DockControlBar(CBRS_ALIGN_RIGHT, &docked);
    bar->RestoreControlBar(AFX_IDW_DOCKBAR_LEFT, nullptr);
    frame->ShowControlBar(bar, TRUE, FALSE);
}
