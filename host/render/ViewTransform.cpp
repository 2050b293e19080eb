/*
 * Fits a window of the drawing onto a page at one scale for both axes, centred, with Y turned
 * over.
 */
#include "render/ViewTransform.h"
#include <algorithm>
#include <cmath>

namespace zk::render {

Window Window::fromCorners(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool Window::isValid() const {
    return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY) &&
           width() > 0 && height() > 0;
}

// Grows one side about the centre and never shrinks the other: 100 by 100 at aspect 1.5 becomes
// 150 by 100. The negated test also turns away a NaN aspect.
Window Window::grownToAspect(double aspect) const {
    Window w = *this;
    if (!(aspect > 0) || !isValid()) return w;
    const double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    if (width() / height() < aspect) {
        const double half = height() * aspect / 2;
        w.minX = cx - half;
        w.maxX = cx + half;
    } else {
        const double half = width() / aspect / 2;
        w.minY = cy - half;
        w.maxY = cy + half;
    }
    return w;
}

ViewTransform::ViewTransform(const Window& window, double pageWidth, double pageHeight)
    : m_window(window), m_pageWidth(pageWidth), m_pageHeight(pageHeight) {
    // The window needs a width and height above zero. For 0..100 by 0..50 on an 800 by 600 page
    // the scale is min(8, 12) = 8, with offsets 0 and 500.
    m_scale = std::min(pageWidth / window.width(), pageHeight / window.height());
    const double cx = (window.minX + window.maxX) / 2, cy = (window.minY + window.maxY) / 2;
    m_offsetX = pageWidth / 2 - cx * m_scale;
    m_offsetY = pageHeight / 2 + cy * m_scale;
}

PageRect ViewTransform::windowOnPage() const {
    // The top of the page rectangle comes from maxY, as page Y runs down.
    const AcGePoint2d a = toPage(AcGePoint3d(m_window.minX, m_window.maxY, 0));
    const AcGePoint2d b = toPage(AcGePoint3d(m_window.maxX, m_window.minY, 0));
    return {a.x, a.y, b.x, b.y};
}

}  // namespace zk::render
