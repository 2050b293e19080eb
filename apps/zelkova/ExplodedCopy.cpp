#include "ExplodedCopy.h"

#include <vector>

#include "db/AcDbBlockTable.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DbStub.h"
#include "rx/AcRxClass.h"

namespace zk::app {
namespace {

bool isCustom(AcDbObjectId id) {
    const zk::db::Stub* s = id.stub();
    return s != nullptr && s->obj != nullptr && !s->erased && !s->obj->isA()->isHostClass();
}

// The pieces go into the block after the entity is erased; false when it has none.
bool explodeInto(AcDbObjectId blockId, AcDbObjectId entityId) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, entityId, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbVoidPtrArray pieces;
    if (ent->explode(pieces) != Acad::eOk || pieces.isEmpty()) {
        for (void* p : pieces) delete static_cast<AcDbEntity*>(p);
        ent->close();
        return false;
    }
    ent->erase();
    ent->close();
    AcDbBlockTableRecord* block = nullptr;
    const bool open = acdbOpenObject(block, blockId, AcDb::kForWrite) == Acad::eOk;
    for (void* p : pieces) {
        auto* piece = static_cast<AcDbEntity*>(p);
        if (open && block->appendAcDbEntity(piece) == Acad::eOk) piece->close();
        else delete piece;
    }
    if (open) block->close();
    return true;
}

}  // namespace

ExplodeResult explodeCustomEntities(AcDbDatabase& db, const std::function<void(std::uint64_t, std::uint64_t)>& progress) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> targets;  // block, entity
    if (const auto* table = AcDbSymbolTable::cast(db.blockTableId().stub()->obj)) {
        for (const auto& blockId : table->recordIds()) {
            const auto* block = blockId.stub()->obj ? AcDbBlockTableRecord::cast(blockId.stub()->obj) : nullptr;
            if (block == nullptr) continue;
            for (const auto& id : block->entityIds())
                if (isCustom(id)) targets.emplace_back(blockId, id);
        }
    }
    ExplodeResult result;
    for (const auto& [blockId, entityId] : targets) {
        if (explodeInto(blockId, entityId)) ++result.exploded;
        else ++result.refused;
        if (progress) progress(result.exploded + result.refused, targets.size());
    }
    return result;
}

}  // namespace zk::app
