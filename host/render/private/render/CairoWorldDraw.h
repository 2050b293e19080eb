// The world draw on a cairo context (see PageWorldDraw): the context's user space is the page
// (origin top left, page units); its state is left as it was when the world draw is destroyed.
#pragma once
#include <cairo.h>
#include "render/CairoPainter.h"
#include "render/PageWorldDraw.h"

namespace zk::render {

namespace detail {
// Holds the painter so that it is made before, and outlives, the world draw that paints with it.
struct CairoPainterHolder {
    explicit CairoPainterHolder(cairo_t* cr) : painter(cr) {}
    CairoPainter painter;
};
}  // namespace detail

class CairoWorldDraw : private detail::CairoPainterHolder, public PageWorldDraw {
public:
    CairoWorldDraw(cairo_t* cr, const ViewTransform& view, const PageUnits& units, AcDbDatabase* db = nullptr)
        : CairoPainterHolder(cr), PageWorldDraw(painter, view, units, db) {}
};

}  // namespace zk::render
