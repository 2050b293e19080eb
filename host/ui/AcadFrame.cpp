#include "ui/AcadFrame.h"

CMDIFrameWnd* acedGetAcadFrame() {
    // Never destroyed: modules unloaded at exit still hide their bars in it.
    static CMDIFrameWnd* frame = new CMDIFrameWnd();
    return frame;
}
