/*
 * Replaces custom entities by the pieces of their own explosion in two passes: the block table is
 * first searched for targets, then each target is exploded, erased and its pieces appended to its
 * block. Model space needs extra care, because an explosion may add entities there directly; its
 * length before the explosion tells which ones are new. Objects are opened for write one step at a
 * time and closed again before the next step needs them.
 */
#include "ExplodedCopy.h"

#include <vector>

#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/LiveObjects.h"
#include "rx/AcRxClass.h"

namespace zk::app {
namespace {

// An id without a live object counts as not custom, so erased entities are not gathered.
bool isCustom(AcDbObjectId id) {
    const AcDbObject* obj = zk::db::liveObject(id);
    return obj != nullptr && !obj->isA()->isHostClass();
}

// Taken before an explosion, this count is also the index at which entities added by it will
// begin: with 12 before and 14 after, those at 12 and 13 are new.
std::size_t entityCount(AcDbObjectId blockId) {
    const auto* block = AcDbBlockTableRecord::cast(zk::db::slotObject(blockId));
    return block != nullptr ? block->entityIds().size() : 0;
}

// Entities an explosion put into model space itself (an elevation mark's fill) belong to the
// block of the exploded entity: copies of them go there, and they are erased.
void moveMadeEntities(AcDbObjectId modelSpaceId, std::size_t from, std::vector<AcDbEntity*>& into) {
    const auto* space = AcDbBlockTableRecord::cast(zk::db::slotObject(modelSpaceId));
    if (space == nullptr) return;
    // The new ids are copied out first, so the loop does not depend on the block's own list while
    // entities are being erased.
    const std::vector<AcDbObjectId> made(space->entityIds().begin() + static_cast<std::ptrdiff_t>(from),
                                         space->entityIds().end());
    for (const auto& id : made) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenAcDbEntity(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
        // The original is erased only once a copy exists; if cloning gives nothing, it stays in
        // model space.
        if (auto* copy = AcDbEntity::cast(ent->clone())) {
            into.push_back(copy);
            ent->erase();
        }
        ent->close();
    }
}

// The pieces go into the block after the entity is erased; false when it has none.
bool explodeInto(AcDbObjectId modelSpaceId, AcDbObjectId blockId, AcDbObjectId entityId) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, entityId, AcDb::kForWrite) != Acad::eOk) return false;
    const std::size_t before = entityCount(modelSpaceId);
    AcDbVoidPtrArray pieces;
    if (ent->explode(pieces) != Acad::eOk || pieces.isEmpty()) {
        // Pieces handed back by a refused explosion belong to this function and are deleted here.
        for (void* p : pieces) delete static_cast<AcDbEntity*>(p);
        ent->close();
        return false;
    }
    ent->erase();
    ent->close();
    std::vector<AcDbEntity*> all;
    for (void* p : pieces) all.push_back(static_cast<AcDbEntity*>(p));
    // When the entity was in model space itself, the added entities are already in the right block
    // and stay there.
    if (blockId != modelSpaceId) moveMadeEntities(modelSpaceId, before, all);
    AcDbBlockTableRecord* block = nullptr;
    const bool open = acdbOpenObject(block, blockId, AcDb::kForWrite) == Acad::eOk;
    for (AcDbEntity* piece : all) {
        // An appended piece belongs to the drawing and is only closed; one that was not appended
        // has no other owner and is deleted.
        if (open && block->appendAcDbEntity(piece) == Acad::eOk) piece->close();
        else delete piece;
    }
    if (open) block->close();
    return true;
}

}  // namespace

ExplodeResult explodeCustomEntities(AcDbDatabase& db, const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // Gathered before anything is exploded, since appending pieces changes the lists being walked.
    // It also means that pieces are not exploded in their turn.
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> targets;  // block, entity
    if (const auto* table = AcDbSymbolTable::cast(zk::db::slotObject(db.blockTableId()))) {
        for (const auto& blockId : table->recordIds()) {
            const auto* block = AcDbBlockTableRecord::cast(zk::db::slotObject(blockId));
            if (block == nullptr) continue;
            for (const auto& id : block->entityIds())
                if (isCustom(id)) targets.emplace_back(blockId, id);
        }
    }
    ExplodeResult result;
    for (const auto& [blockId, entityId] : targets) {
        if (explodeInto(db.modelSpaceId(), blockId, entityId)) ++result.exploded;
        else ++result.refused;
        // Refused entities count as done too, so the last call reports the full total.
        if (progress) progress(result.exploded + result.refused, targets.size());
    }
    return result;
}

}  // namespace zk::app
