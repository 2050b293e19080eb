// What a view of model space shows: the entities whose boxes meet its window, found through
// the spatial index and drawn in drawing order, so that a zoomed-in view of a large drawing
// costs what it shows.
#pragma once
#include <vector>
#include "db/AcDbObjectId.h"
#include "render/PageWorldDraw.h"
#include "render/ViewTransform.h"

class AcDbDatabase;

namespace zk::render {

// The model-space entities whose extents meet the window, in drawing order.
std::vector<AcDbObjectId> entitiesInView(AcDbDatabase& db, const Window& window);

// Draws the entities the view's window shows; those smaller than a pixel as dots.
void drawView(PageWorldDraw& draw, AcDbDatabase& db, const ViewTransform& view);

}  // namespace zk::render
