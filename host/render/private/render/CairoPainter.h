// The page painter on a cairo context, for pictures (PNG, SVG, PDF).
#pragma once
#include <cairo.h>
#include "render/PagePainter.h"

namespace zk::render {

class CairoPainter : public VectorPagePainter {
public:
    // The context's user space is the page (origin top left, page units); its state is left as
    // it was when the painter is destroyed.
    explicit CairoPainter(cairo_t* cr);
    ~CairoPainter() override;
    CairoPainter(const CairoPainter&) = delete;
    CairoPainter& operator=(const CairoPainter&) = delete;

    void moveTo(double x, double y) override { cairo_move_to(m_cr, x, y); }
    void lineTo(double x, double y) override { cairo_line_to(m_cr, x, y); }
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
        cairo_curve_to(m_cr, x1, y1, x2, y2, x3, y3);
    }
    void closePath() override { cairo_close_path(m_cr); }
    void stroke(Adesk::UInt32 rgb, double width, bool plainEnds) override;
    void fill(Adesk::UInt32 rgb, double alpha) override;
    void arc(const Affine& unitCircleToPage, double sweep) override;
    void showText(const zk::gi::TextLayout& layout, const Affine& textToPage, Adesk::UInt32 rgb) override;

private:
    void setSource(Adesk::UInt32 rgb, double alpha);
    cairo_t* m_cr;
};

}  // namespace zk::render
