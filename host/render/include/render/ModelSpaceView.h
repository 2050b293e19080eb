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

// An entity a view shows: a dot at `at` where its box is smaller than a pixel each way.
struct ViewItem {
    AcDbEntity* entity;
    bool dot;
    AcGePoint3d at;
};
// The entity's item in a view of `pixel` drawing units a pixel; no entity for an id erased.
ViewItem viewItem(AcDbObjectId id, double pixel);

// Draws the entities the view's window shows; those smaller than a pixel as dots. On a raster
// page, many entities are drawn on several threads (threads 0: as many as the machine has, at
// most eight), in parts painted through the world draw in drawing order: what is painted is
// the same as on one thread.
void drawView(PageWorldDraw& draw, AcDbDatabase& db, const ViewTransform& view, unsigned threads = 0);

}  // namespace zk::render
