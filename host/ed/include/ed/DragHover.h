// Live drag previews: while a drag or jig waits for its point, a host with a mouse reports the
// cursor's moves, and the drag samples and redraws its preview for each, without ending.
#pragma once
#include <functional>
#include "ge/AcGePoint3d.h"

namespace zk::ed {

// Takes the WCS point under the cursor.
using DragHoverHandler = std::function<void(const AcGePoint3d& wcs)>;

// The drag that waits sets its handler for as long as it waits (nested drags stack).
class DragHoverScope {
public:
    explicit DragHoverScope(DragHoverHandler handler);
    ~DragHoverScope();
    DragHoverScope(const DragHoverScope&) = delete;
    DragHoverScope& operator=(const DragHoverScope&) = delete;

private:
    DragHoverHandler m_previous;
};

// The cursor moved to the WCS point; false when no drag waits.
bool hoverDrag(const AcGePoint3d& wcs);

}  // namespace zk::ed
