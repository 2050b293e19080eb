// What a page back end paints with: paths in page units (origin top left, Y down), stroked or
// filled in a colour. The world draw does the rest (traits, clipping, chords, text layout), so
// every back end shows the same lines and texts.
#pragma once
#include "base/Adesk.h"
#include "gi/fonts/FontLibrary.h"

namespace zk::render {

// x' = xx * x + xy * y + x0, y' = yx * x + yy * y + y0.
struct Affine {
    double xx, yx, xy, yy, x0, y0;
};

class PagePainter {
public:
    virtual ~PagePainter() = default;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
    virtual void closePath() = 0;
    // Strokes the path in the colour (0xRRGGBB) and width, then clears it: plain ends and
    // bevel corners, or round ones.
    virtual void stroke(Adesk::UInt32 rgb, double width, bool plainEnds) = 0;
    // Fills the path under the non-zero winding rule, then clears it.
    virtual void fill(Adesk::UInt32 rgb, double alpha = 1.0) = 0;
};

// A painter for vector pages (SVG, PDF), which keep arcs as curves and texts as text.
class VectorPagePainter : public PagePainter {
public:
    // Adds, as a new sub-path, the arc of the unit circle from angle 0 to sweep (radians, either
    // way) mapped through the affine map.
    virtual void arc(const Affine& unitCircleToPage, double sweep) = 0;
    // Shows the layout's glyphs as text in the colour: textToPage maps the text's own space
    // (drawing units from the baseline-left corner, Y up) to the page.
    virtual void showText(const zk::gi::TextLayout& layout, const Affine& textToPage, Adesk::UInt32 rgb) = 0;
};

}  // namespace zk::render
