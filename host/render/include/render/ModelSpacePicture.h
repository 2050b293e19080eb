// A picture of a drawing's model space: the window it shows by default, and its entities
// painted in drawing order.
#pragma once
#include <cairo.h>
#include <cstdint>
#include <functional>
#include "render/PageUnits.h"
#include "render/ViewTransform.h"

class AcDbDatabase;

namespace zk::render {

// Called now and then with the entities drawn so far and their number.
using DrawProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// The extents of the entities a picture shows (visible, on layers neither off nor frozen),
// with a margin of 5% of their size on every side, grown to the page's aspect ratio (width /
// height); around the origin for a drawing with nothing to show.
Window defaultWindow(const AcDbDatabase& db, double pageAspect);

// Paints the model-space entities the view's window shows onto the context, whose user space
// is the page; nothing is painted outside the window.
void drawModelSpace(cairo_t* cr, AcDbDatabase& db, const ViewTransform& view, const PageUnits& units,
                    const DrawProgress& progress = {});

}  // namespace zk::render
