#include "module/frame/DrawingStyles.h"

#include <memory>

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "module/entities/AcDbCoordinate.h"
#include "module/entities/AcDbElevation.h"
#include "module/frame/AnnotationSettings.h"
#include "module/frame/TextStyles.h"

namespace {

struct HeldKinds {
    bool coordinates = false;
    bool elevations = false;
    bool both() const { return coordinates && elevations; }
};

void noteKinds(AcDbObjectId blockId, HeldKinds& held) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecordIterator* raw = nullptr;
    block->newIterator(raw);
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    for (; it && !it->done() && !held.both(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        held.coordinates = held.coordinates || entity->isKindOf(AcDbCoordinate::desc());
        held.elevations = held.elevations || entity->isKindOf(AcDbElevation::desc());
        entity->close();
    }
    block->close();
}

// A style made for annotations already drawn has no fixed height: each keeps drawing at its own.
void makeStyleWithoutFixedHeight(AcDbDatabase* db, const CString& name) {
    AcDbObjectId styleId;
    if (findTextStyle(db, name, styleId) || !ensureTextStyle(name, styleId)) return;
    setTextStyleHeight(styleId, 0.0);
}

}  // namespace

void makeMissingAnnotationStyles() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> blocks = table->recordIds();
    table->close();
    HeldKinds held;
    for (size_t i = 0; i < blocks.size() && !held.both(); ++i) noteKinds(blocks[i], held);
    if (held.coordinates) makeStyleWithoutFixedHeight(db, kAnnotationStyleName);
    if (held.elevations) makeStyleWithoutFixedHeight(db, kElevationStyleName);
}
