#include "module/frame/DrawingStyles.h"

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

// Looks at the entities' classes through their ids: opening a million entities one by one
// would cost a large drawing a good part of its load.
void noteKinds(AcDbObjectId blockId, HeldKinds& held) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return;
    for (const AcDbObjectId& id : block->entityIds()) {
        if (held.both()) break;
        const AcRxClass* cls = id.isErased() ? nullptr : id.objectClass();
        if (cls == nullptr) continue;
        held.coordinates = held.coordinates || cls->isDerivedFrom(AcDbCoordinate::desc());
        held.elevations = held.elevations || cls->isDerivedFrom(AcDbElevation::desc());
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
