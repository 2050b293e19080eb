#include "render/ModelSpaceView.h"
#include <algorithm>
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/DbStub.h"

namespace zk::render {

std::vector<AcDbObjectId> entitiesInView(AcDbDatabase& db, const Window& w) {
    AcDbObjectIdArray found;
    db.entitiesInBox({w.minX, w.minY, w.maxX, w.maxY}, false, found);
    std::vector<AcDbObjectId> ids(found.begin(), found.end());
    std::sort(ids.begin(), ids.end(),
              [](const AcDbObjectId& a, const AcDbObjectId& b) { return a.stub()->order < b.stub()->order; });
    return ids;
}

void drawView(PageWorldDraw& draw, AcDbDatabase& db, const ViewTransform& view) {
    for (const AcDbObjectId& id : entitiesInView(db, view.window())) {
        zk::db::Stub* s = id.stub();
        if (s != nullptr && s->obj != nullptr && !s->erased) draw.drawEntity(AcDbEntity::cast(s->obj));
    }
    draw.flush();
}

}  // namespace zk::render
