// The current view: saving it and zooming to a window.
#pragma once
#include "ArxBase/SupportClass.h"
#include "ge/AcGePoint3d.h"

class AcDbViewTableRecord;

class ArxView {
    ZK_SUPPORT_CLASS_MEMBERS(ArxView)

    // The current view (centre, size, target, direction, twist) as a view record, ready for
    // acedSetCurrentView. Nonzero on success.
    static int Arx_getCurView(AcDbViewTableRecord& view);
    // Centres the view on the point (UCS) and zooms so that a window of that width and
    // height (signs ignored) fills it; a size of 0 in both keeps the zoom. Nonzero on success.
    static int Arx_ZoomViewOfWH(const AcGePoint3d& center, double width, double height);
};
