// The mapping of a drawing window (world X and Y, plan view) onto a page: one scale for both
// axes, the window centred on the page, world Y up and page Y down.
#pragma once
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector2d.h"
#include "ge/AcGeVector3d.h"

namespace zk::render {

// An axis-aligned box of the world's XY plane; valid when it has an area.
struct Window {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The box spanned by two corners given in any order.
    static Window fromCorners(double x1, double y1, double x2, double y2);
    double width() const { return maxX - minX; }
    double height() const { return maxY - minY; }
    bool isValid() const;
    // The same centre, grown on one axis to the aspect ratio (width / height) given.
    Window grownToAspect(double aspect) const;
};

// A rectangle of the page, in page units (pixels or points), Y down.
struct PageRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    PageRect expanded(double d) const { return {left - d, top - d, right + d, bottom + d}; }
};

class ViewTransform {
public:
    // The window must be valid and the page sizes positive.
    ViewTransform(const Window& window, double pageWidth, double pageHeight);

    double scale() const { return m_scale; }  // page units per drawing unit
    double pageWidth() const { return m_pageWidth; }
    double pageHeight() const { return m_pageHeight; }
    const Window& window() const { return m_window; }
    // Where the window lies on the page (all of the page on one axis at least).
    PageRect windowOnPage() const;

    AcGePoint2d toPage(const AcGePoint3d& p) const {
        return AcGePoint2d(m_offsetX + p.x * m_scale, m_offsetY - p.y * m_scale);
    }
    AcGeVector2d toPage(const AcGeVector3d& v) const { return AcGeVector2d(v.x * m_scale, -v.y * m_scale); }
    AcGePoint3d toWorld(const AcGePoint2d& p) const {
        return AcGePoint3d((p.x - m_offsetX) / m_scale, (m_offsetY - p.y) / m_scale, 0.0);
    }

private:
    Window m_window;
    double m_pageWidth, m_pageHeight;
    double m_scale = 1, m_offsetX = 0, m_offsetY = 0;
};

}  // namespace zk::render
