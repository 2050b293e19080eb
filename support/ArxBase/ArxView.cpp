/*
 * Fetches the current view and zooms to a window about a UCS point.
 */
#include "ArxBase/ArxView.h"
#include <cmath>
#include "db/AcDbSymbolTables.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"

ZK_SUPPORT_CLASS_DEFINE(ArxView)

int ArxView::Arx_getCurView(AcDbViewTableRecord& view) {
    zk::ed::getCurrentView(view);
    return 1;
}

int ArxView::Arx_ZoomViewOfWH(const AcGePoint3d& center, double width, double height) {
    // The height goes in before the width, and negative sizes count by their magnitude.
    zk::ed::zoomCenter(zk::ed::ucsToWcs(center), std::abs(height), std::abs(width));
    return 1;
}
