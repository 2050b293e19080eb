#include "ed/DragHover.h"

namespace zk::ed {

namespace {
DragHoverHandler& current() {
    static DragHoverHandler handler;
    return handler;
}
}  // namespace

DragHoverScope::DragHoverScope(DragHoverHandler handler) : m_previous(std::move(current())) {
    current() = std::move(handler);
}

DragHoverScope::~DragHoverScope() { current() = std::move(m_previous); }

bool hoverDrag(const AcGePoint3d& wcs) {
    // A copy: the handler may run a nested drag that sets a handler of its own.
    const DragHoverHandler handler = current();
    if (!handler) return false;
    handler(wcs);
    return true;
}

}  // namespace zk::ed
