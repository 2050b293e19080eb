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

// The kinds of annotation among the classes the drawing has held: a kind it never held needs
// no walk.
HeldKinds kindsEverHeld(const AcDbDatabase* db) {
    HeldKinds held;
    for (const AcRxClass* cls : db->heldClasses()) {
        held.coordinates = held.coordinates || cls->isDerivedFrom(AcDbCoordinate::desc());
        held.elevations = held.elevations || cls->isDerivedFrom(AcDbElevation::desc());
    }
    return held;
}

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
void makeStyleWithoutFixedHeight(const CString& name) {
    AcDbObjectId styleId;
    if (ensureTextStyle(name, styleId)) setTextStyleHeight(styleId, 0.0);
}

}  // namespace

void makeMissingAnnotationStyles() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return;
    // Only a kind the drawing may hold and whose style is missing needs looking for: most
    // drawings are not walked at all.
    const HeldKinds mayHold = kindsEverHeld(db);
    AcDbObjectId styleId;
    const bool coordinateStyleMissing = mayHold.coordinates && !findTextStyle(db, kAnnotationStyleName, styleId);
    const bool elevationStyleMissing = mayHold.elevations && !findTextStyle(db, kElevationStyleName, styleId);
    if (!coordinateStyleMissing && !elevationStyleMissing) return;
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    const std::vector<AcDbObjectId> blocks = table->recordIds();
    table->close();
    // A kind that needs no style counts as found, so the walk ends at the first of the other.
    HeldKinds held{!coordinateStyleMissing, !elevationStyleMissing};
    for (size_t i = 0; i < blocks.size() && !held.both(); ++i) noteKinds(blocks[i], held);
    if (coordinateStyleMissing && held.coordinates) makeStyleWithoutFixedHeight(kAnnotationStyleName);
    if (elevationStyleMissing && held.elevations) makeStyleWithoutFixedHeight(kElevationStyleName);
}
